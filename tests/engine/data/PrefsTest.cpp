/*
 * Exercises a static preference store against real files. Each test gets a folder of its own and
 * reopens the same path whenever it wants answers that depend on the file and not on the values
 * just set. As the store is shared by the whole process, the fixture switches it to memory before
 * the folder is removed. Two tests fork a child, one to kill a writer midway and one to compete
 * for an open file, and in both the fork comes before the parent opens the store. Another test
 * mounts a tiny file system in order to run out of space.
 */
#include "engine/data/Prefs.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {

class PrefsTest : public ::testing::Test {
protected:
    PrefsTest() {
        // The process id and test name keep apart the folders of tests that run at the same time.
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("prefs-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "prefs.sqlite";
    }
    ~PrefsTest() override {
        // The static store outlives the fixture, so it is moved off the file before the folder
        // goes.
        Prefs::UseInMemoryStore();
        std::filesystem::remove_all(folder);
    }
    // Opening the same path again makes later reads depend on what was stored. A failed ASSERT in
    // here ends only this helper, and the calling test runs on.
    void Reopen() { ASSERT_TRUE(Prefs::OpenFile(file)); }

    std::filesystem::path folder;
    std::filesystem::path file;
};

TEST_F(PrefsTest, ValuesSurviveReopening) {
    Reopen();
    struct IntCase {
        const char* key;
        int value;
    };
    const IntCase ints[] = {{"zero", 0}, {"min", INT_MIN}, {"max", INT_MAX}, {"negative", -8585}};
    struct FloatCase {
        const char* key;
        float value;
    };
    // These are compared exactly. 0.1f has no finite binary form, so a trip through shortened
    // decimal text could change it, and the smallest denormal would turn into zero if it were
    // rounded away.
    const FloatCase floats[] = {{"tenth", 0.1f},
                                {"big", std::numeric_limits<float>::max()},
                                {"tiny", std::numeric_limits<float>::denorm_min()},
                                {"negative", -1234.5678f},
                                {"infinite", -std::numeric_limits<float>::infinity()}};
    struct TextCase {
        const char* key;
        const char* value;
    };
    // The last key holds a quote and SQL text. It has to come back verbatim, which pasting it into
    // a statement would break.
    const TextCase texts[] = {
        {"empty", ""}, {"unicode", "Grüße, 世界"}, {"quote'); DROP TABLE prefs; --", "it's \"quoted\""}};
    for (const IntCase& c : ints)
        Prefs::SetInt(std::string("int.") + c.key, c.value);
    for (const FloatCase& c : floats)
        Prefs::SetFloat(std::string("float.") + c.key, c.value);
    for (const TextCase& c : texts)
        Prefs::SetString(std::string("text.") + c.key, c.value);
    // NaN is unequal to itself, so it can't sit in the table above and is checked with isnan.
    Prefs::SetFloat("float.nan", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetInt("int.zero", 7);  // overwrite keeps the last value
    Prefs::SetInt("int.zero", 0);

    // Pass 0 reads the values set in this session. The Reopen at the end of the loop body makes
    // pass 1 read what the file gave back.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "mirror" : "reopened");
        for (const IntCase& c : ints)
            EXPECT_EQ(Prefs::GetInt(std::string("int.") + c.key, 99), c.value) << c.key;
        for (const FloatCase& c : floats)
            EXPECT_EQ(Prefs::GetFloat(std::string("float.") + c.key, 99.0f), c.value) << c.key;
        for (const TextCase& c : texts)
            EXPECT_EQ(Prefs::GetString(std::string("text.") + c.key, "default"), c.value) << c.key;
        EXPECT_TRUE(std::isnan(Prefs::GetFloat("float.nan", 99.0f)));
        Reopen();
    }
}

TEST_F(PrefsTest, ReadingAsAnotherTypeGivesTheDefault) {
    Reopen();
    Prefs::SetInt("int", 5);
    Prefs::SetFloat("float", 2.5f);
    Prefs::SetString("text", "5");
    // Values aren't converted: the text "5" read as an int gives -1, not 5. The second pass checks
    // that the type is stored along with the value.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(Prefs::GetFloat("int", -1.0f), -1.0f);
        EXPECT_EQ(Prefs::GetString("int", "d"), "d");
        EXPECT_EQ(Prefs::GetInt("float", -1), -1);
        EXPECT_EQ(Prefs::GetString("float", "d"), "d");
        EXPECT_EQ(Prefs::GetInt("text", -1), -1);
        EXPECT_EQ(Prefs::GetFloat("text", -1.0f), -1.0f);
        EXPECT_EQ(Prefs::GetInt("missing", -1), -1);
        EXPECT_TRUE(Prefs::HasKey("int") && Prefs::HasKey("float") && Prefs::HasKey("text"));
        Reopen();
    }
}

TEST_F(PrefsTest, DeletionsArePersistent) {
    Reopen();
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("a");
    // Deleting a key that doesn't exist must leave the others alone, as the check of "b" shows.
    Prefs::DeleteKey("never-written");
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("b"), 2);
    Prefs::DeleteAll();
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("b"));
    Prefs::SetInt("c", 3);  // the store still takes writes after a full wipe
    Reopen();
    EXPECT_EQ(Prefs::GetInt("c"), 3);
}

// The child sends number i only after SetInt for it has returned, so each number the parent reads
// stands for a write that must be found later. SIGKILL can't be caught, so the child gets no
// chance to flush or close anything.
TEST_F(PrefsTest, EveryReturnedWriteSurvivesAKill) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        // The child leaves through _exit because a normal return would run the fixture's
        // destructor and remove the folder the parent still needs.
        if (!Prefs::OpenFile(file)) _exit(1);
        for (int i = 0;; ++i) {
            Prefs::SetInt("key" + std::to_string(i), i);
            if (write(pipeEnds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    // Without closing its own write end the parent would never see end of file, and the draining
    // loop below would block for good once the child is dead.
    close(pipeEnds[1]);
    int lastReturned = -1;
    // Numbers start at 0, so reaching 300 means at least 301 finished writes before the kill.
    for (int i; lastReturned < 300 && read(pipeEnds[0], &i, sizeof i) == sizeof i;)
        lastReturned = i;
    kill(child, SIGKILL);
    // Writes that returned after our last read count too; drain them.
    for (int i; read(pipeEnds[0], &i, sizeof i) == sizeof i;)
        lastReturned = i;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that gave up through _exit(1) counts as exited, not signaled, so a failed open or
    // write is told apart from the intended kill.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped before it was killed";
    ASSERT_GE(lastReturned, 300);

    Reopen();
    for (int i = 0; i <= lastReturned; ++i)
        ASSERT_EQ(Prefs::GetInt("key" + std::to_string(i), -1), i) << "lost write " << i;
}

TEST_F(PrefsTest, DamagedStoreIsKeptAsideAndAFreshOneStarts) {
    const std::string garbage = "this is not a database, but someone's data all the same";
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // OpenFile looks at it.
    std::ofstream(file, std::ios::binary) << garbage;
    // SQLite looks for a journal under the database's name plus "-wal", so a leftover one must not
    // get in the way of the fresh store.
    std::ofstream(file.string() + "-wal", std::ios::binary) << "stale journal";

    LogCapture log;
    ASSERT_TRUE(Prefs::OpenFile(file));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
    EXPECT_FALSE(Prefs::HasKey("anything"));
    Prefs::SetInt("fresh", 1);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);

    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        // The journal may be set aside under a similar name. It is skipped so that just the main
        // file is compared and counted.
        if (name.find(".damaged-") == std::string::npos || name.ends_with("-wal")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(content, garbage);
        ++kept;
    }
    EXPECT_EQ(kept, 1);
}

TEST_F(PrefsTest, UnopenableStoreFailsAndKeepsValuesInMemory) {
    std::ofstream(folder / "plain-file") << "x";
    LogCapture log;
    // The path uses a plain file as if it were a folder, so opening fails even for root, which a
    // permission check would not ensure.
    EXPECT_FALSE(Prefs::OpenFile(folder / "plain-file" / "prefs.sqlite"));
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    Prefs::SetString("name", "kept");
    EXPECT_EQ(Prefs::GetString("name"), "kept");
}

// Switching to memory drops the values read from the file but leaves the file as it was, and
// values set in memory don't leak into it on the next open.
TEST_F(PrefsTest, InMemoryStoreStartsEmptyAndTouchesNoFile) {
    Reopen();
    Prefs::SetInt("on-disk", 1);
    Prefs::UseInMemoryStore();
    EXPECT_FALSE(Prefs::HasKey("on-disk"));
    Prefs::SetInt("in-memory", 2);
    EXPECT_EQ(Prefs::GetInt("in-memory"), 2);
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("in-memory"));
    EXPECT_EQ(Prefs::GetInt("on-disk"), 1);
}

// A file system of a few dozen pages, private to this process, in place of the test's folder.
class FullDiskTest : public PrefsTest {
protected:
    void SetUp() override {
        // The order matters: the process first gets its own mount namespace, then marks all mounts
        // private so that nothing spreads to the rest of the system, and only then covers the
        // folder with the small tmpfs. If a step fails, the test is skipped and mounted stays
        // false.
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0)
            GTEST_SKIP() << "cannot mount a small file system here (" << std::strerror(errno)
                         << "); the full-disk case needs root";
        mounted = true;
    }
    // Runs before the base destructor, whose remove_all couldn't delete a folder that is still a
    // mount point. MNT_DETACH takes the mount away even if something in it is still in use.
    void TearDown() override {
        Prefs::UseInMemoryStore();
        if (mounted) umount2(folder.c_str(), MNT_DETACH);
    }
    bool mounted = false;
};

TEST_F(FullDiskTest, NoWriteIsReportedAsSavedThatTheNextOpenDoesNotFind) {
    Reopen();
    const std::string filler(1000, 'x');
    std::map<std::string, std::string> saved;
    std::set<std::string> deleted;
    int refused = 0;
    LogCapture log;
    // With 1000 bytes of filler per value, 256 KiB can't hold more than 262 of them, so the limit
    // of 10000 rounds matters only if no write is ever refused.
    for (int i = 0; refused < 20 && i < 10000; ++i) {
        std::string key = "key" + std::to_string(i);
        if (Prefs::SetString(key, filler + key)) {
            saved[key] = filler + key;
        } else {
            ++refused;
            EXPECT_FALSE(Prefs::HasKey(key)) << "the mirror tells what the file holds";
            EXPECT_TRUE(refused > 1 || log.Contains(LogLevel::Error, "\"" + key + "\"")) << "names the key";
        }
        // Deletions on the full disk too.
        if (refused > 0 && !saved.empty()) {
            // From the first refusal on, each round also tries to delete the lowest saved key in
            // map order. A successful deletion may make room, so later writes can succeed again
            // between refusals. A refused deletion must leave the key readable, and it stays in
            // saved.
            const std::string earlier = saved.begin()->first;
            if (Prefs::DeleteKey(earlier)) {
                deleted.insert(earlier);
                saved.erase(earlier);
            } else {
                EXPECT_TRUE(Prefs::HasKey(earlier));
            }
        }
    }
    ASSERT_GT(saved.size(), 10u) << "the disk filled before anything was written";
    ASSERT_EQ(refused, 20) << "the disk never filled";

    // Only the file can answer now. Writes reported as done must be there in full, and deletions
    // reported as done must not be undone.
    Reopen();
    for (const auto& [key, value] : saved)
        EXPECT_EQ(Prefs::GetString(key, "lost"), value) << key;
    for (const std::string& key : deleted)
        EXPECT_FALSE(Prefs::HasKey(key)) << key << " came back";
}

TEST_F(PrefsTest, ASecondProcessIsRefusedAndTheFirstKeepsItsStore) {
    // The second process forks before the store opens: a connection must not cross a fork.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With this end closed, the read below returns 0 instead of blocking if the parent ends
        // without sending its byte.
        close(ready[1]);
        char go;
        if (read(ready[0], &go, 1) != 1) _exit(2);
        LogCapture log;
        bool refused = !Prefs::OpenFile(file) && log.Contains(LogLevel::Error, "in use by another process") &&
                       !Prefs::SetInt("first", 10) && !Prefs::SetInt("gone", 20);
        // Test failures recorded in the child would never reach the parent, so the verdict travels
        // in the exit status.
        _exit(refused ? 0 : 1);
    }
    close(ready[0]);
    Reopen();
    Prefs::SetInt("first", 1);
    Prefs::SetInt("gone", 2);
    EXPECT_TRUE(Prefs::DeleteKey("gone"));
    // The byte is sent only once the parent holds the store open and has written to it, so the
    // child is sure to meet a store in use.
    ASSERT_EQ(write(ready[1], "g", 1), 1);
    close(ready[1]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second process shared the store";
    // The parent's store must still take writes after the child's attempt. The reopened file then
    // shows 1 for "first", not the child's 10, and no "gone".
    Prefs::SetInt("after", 3);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("first"), 1);
    EXPECT_EQ(Prefs::GetInt("after"), 3);
    EXPECT_FALSE(Prefs::HasKey("gone")) << "a deleted key came back";
}

}  // namespace
}  // namespace engine
