/*
 * Runs the built world generator as a separate process and judges it by its exit code, its output
 * and the files it leaves. Each test works in a temporary folder that is removed afterwards, and
 * output folders are compared as maps from path to bytes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// Every file under a folder, by relative path, with its bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    // The iterator would throw on a folder that does not exist, and a run that fails early may
    // never create one.
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().lexically_relative(folder).generic_string()] =
            std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

class WorldgenProgram : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }

    struct Result {
        int exitCode;
        std::string output;
    };
    Result Run(const std::string& out, const std::string& descriptions) {
        const fs::path log = folder / "log.txt";
        // timeout ends a hanging program after 60 seconds with exit code 124, so the test fails
        // instead of waiting. The shell splits the descriptions at spaces, which lets one string
        // carry several paths.
        const std::string command = std::string("timeout 60 ") + WORLDGEN_EXECUTABLE + " " +
                                    (folder / out).string() + " " + descriptions + " >" + log.string() +
                                    " 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(log);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                std::string(std::istreambuf_iterator<char>(in), {})};
    }
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the program runs.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    // The process ID keeps test processes that run at the same time out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / ("worldgen_program_" + std::to_string(getpid()));
    const std::string world1 = std::string(CONTENT_DIR) + "/src/world1.json";
};

TEST_F(WorldgenProgram, TwoRunsOfOneDescriptionWriteTheSameBytes) {
    ASSERT_EQ(Run("first", world1).exitCode, 0);
    ASSERT_EQ(Run("second", world1).exitCode, 0);
    const auto first = Files(folder / "first");
    EXPECT_TRUE(first.count("Scenes/World1.json"));
    EXPECT_TRUE(first.count("Resources/Datas/_List/Worlds.json"));
    EXPECT_TRUE(first == Files(folder / "second"));
}

TEST_F(WorldgenProgram, WritesNothingWhenAnyDescriptionIsMalformed) {
    Write("second.json", R"({"id": "w2", "name": "World2", "width": 3, "wallHeight": 5,
  "rooms": 4})");
    // The sound description comes first, so writing each world as soon as it is read would leave
    // files behind.
    const Result result = Run("out", world1 + " " + (folder / "second.json").string());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("second.json:2: field \"rooms\": expected a list"), std::string::npos)
        << result.output;
    EXPECT_TRUE(Files(folder / "out").empty());
}

}  // namespace
