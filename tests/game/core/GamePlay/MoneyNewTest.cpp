/*
 * Checks that a money component reads its amount from the preference store at start, shows it as
 * text, and writes it back on each change, on disable and on quit. PlaceMoney builds the component
 * and runs a frame, so a test has to put the saved value in the store before calling it. The saved
 * text is a number and a power of a thousand: "1.5|1" is 1500, shown as 1.50K. The last test uses
 * a real file and a killed child process to check that finished adds survive.
 */
#include "game/core/GamePlay/MoneyNew.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "game/core/Managers/TutorialNew.h"
#include "tests/game/core/GamePlay/BigMoneyPrinting.h"
#include "tests/support/EngineFixture.h"

namespace {

class MoneyNewTest : public engine::testing::EngineFixture {
protected:
    MoneyNewTest() {
        // The switch comes first so that DeleteAll empties the in-memory store and not a file.
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
    }
    // The kill test opens a file store, and a failed ASSERT can leave it early, so the in-memory
    // store is put back here for the next test.
    ~MoneyNewTest() override { engine::Prefs::UseInMemoryStore(); }

    // A started money component with its text and glow.
    MoneyNew& PlaceMoney() {
        engine::GameObject* go = engine::GameObject::Create("Money");
        MoneyNew& money = go->AddComponent<MoneyNew>();
        // Text and glow are linked before the Step because the start already writes the amount
        // into the text.
        money.moneyText = &engine::GameObject::Create("MoneyText")->AddComponent<engine::Text>();
        money.glow = &engine::GameObject::Create("Glow")->AddComponent<engine::Image>();
        Step();
        return money;
    }
};

TEST_F(MoneyNewTest, StartShowsTheSavedMoneyAndEveryAddSavesIt) {
    engine::Prefs::SetString("Money", "1.5|1");
    MoneyNew& money = PlaceMoney();
    EXPECT_EQ(MoneyNew::Ins(), &money);
    EXPECT_EQ(money.Moneyy(), BigMoneyNew(1.5, 1));
    EXPECT_EQ(money.moneyText->GetText(), "1.50K");

    // 1500 plus 500 is 2000, shown as 2K and saved as "2|1".
    money.AddMoney(BigMoneyNew(500));
    EXPECT_EQ(money.moneyText->GetText(), "2K");
    EXPECT_EQ(engine::Prefs::GetString("Money"), "2|1");
}

TEST_F(MoneyNewTest, SpendingNeedsEnoughMoneyAndHidesTheGlowWhileSomeIsLeft) {
    struct Case {
        double money;
        double price;
        bool spent;
        double left;
        bool glowShown;
    };
    // Too little, more than enough, and exactly enough: equal money does buy. The glow is hidden
    // only when a purchase leaves something, so it stays shown after the refusal and after 10 -
    // 10.
    const Case cases[] = {{5, 10, false, 5, true}, {15, 10, true, 5, false}, {10, 10, true, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.money) + " - " + std::to_string(c.price));
        // Clears what the round before may have saved, or the new component would start with it.
        engine::Prefs::DeleteAll();
        MoneyNew& money = PlaceMoney();
        money.AddMoney(BigMoneyNew(c.money));
        engine::Prefs::DeleteKey("Money");  // to see whether spending saves

        EXPECT_EQ(money.SpendMoney(BigMoneyNew(c.price)), c.spent);
        EXPECT_EQ(money.Moneyy(), BigMoneyNew(c.left));
        EXPECT_EQ(money.moneyText->GetText(), BigMoneyNew(c.left).ToString());
        EXPECT_EQ(engine::Prefs::HasKey("Money"), c.spent);
        EXPECT_EQ(money.glow->gameObject().ActiveSelf(), c.glowShown);
        engine::Destroy(&money.gameObject());
        Step();
    }
}

TEST_F(MoneyNewTest, DamagedSavedMoneyIsLoggedAndReadsZeroUntilTheNextSave) {
    // Text that is no number, a number beyond the range of a double, and a negative power.
    for (const char* damaged : {"lots", "1e400|0", "3.2|-1"}) {
        SCOPED_TRACE(damaged);
        engine::Prefs::SetString("Money", damaged);
        // The capture has to exist before PlaceMoney, because the error is logged while the
        // component starts.
        engine::LogCapture log;
        MoneyNew& money = PlaceMoney();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Money'"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, damaged));
        EXPECT_TRUE(money.Moneyy().IsZero());
        EXPECT_EQ(money.moneyText->GetText(), "0");
        EXPECT_EQ(engine::Prefs::GetString("Money"), damaged) << "kept until money changes";

        money.AddMoney(BigMoneyNew(3));
        EXPECT_EQ(engine::Prefs::GetString("Money"), "3|0");
        engine::Destroy(&money.gameObject());
        Step();
    }
}

TEST_F(MoneyNewTest, ReachingTenMoneyShowsTheGuideLineOnce) {
    MoneyNew& money = PlaceMoney();
    money.AddMoney(BigMoneyNew(9));  // no tutorial manager yet: nothing to ask
    engine::GameObject* line = engine::GameObject::Create("EggLine");
    line->SetActive(false);
    TutorialNew& tutorial = engine::GameObject::Create("Tutorial")->AddComponent<TutorialNew>();
    tutorial.line = line;
    Step();

    money.AddMoney(BigMoneyNew(0.5));
    EXPECT_FALSE(line->ActiveSelf()) << "9.5 is short of 10";
    // 9 + 0.5 + 0.5 is exactly 10, so the limit itself is enough.
    money.AddMoney(BigMoneyNew(0.5));
    EXPECT_TRUE(line->ActiveSelf());
    EXPECT_EQ(engine::Prefs::GetInt("TutorialShown"), 1);

    tutorial.OffLine();  // an egg hatched
    money.AddMoney(BigMoneyNew(100));
    EXPECT_FALSE(line->ActiveSelf()) << "the line is asked for only the first time";
}

TEST_F(MoneyNewTest, DisablingAndQuittingSave) {
    MoneyNew& money = PlaceMoney();
    money.AddMoney(BigMoneyNew(42));
    // AddMoney has already written 42, so the key is removed to prove that disabling writes it
    // again; the quit check below does the same.
    engine::Prefs::DeleteKey("Money");
    money.SetEnabled(false);
    EXPECT_EQ(engine::Prefs::GetString("Money"), "42|0");

    money.SetEnabled(true);
    engine::Prefs::DeleteKey("Money");
    engine.Quit();
    EXPECT_EQ(engine::Prefs::GetString("Money"), "42|0");
}

TEST_F(MoneyNewTest, MoneyAddedBeforeAKillIsThereOnTheNextStart) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("money-kill-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "prefs.sqlite";

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // The file store is opened separately on each side, and by the parent only after the child is
    // dead, so no open store is carried across the fork.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        // The child leaves through _exit, which skips the exit handlers and test reporting it
        // inherited from the parent.
        if (!engine::Prefs::OpenFile(file)) _exit(1);
        MoneyNew& money = PlaceMoney();
        for (int added = 1;; ++added) {
            money.AddMoney(BigMoneyNew(1));
            // A number is sent only after its AddMoney has returned, so each number the parent
            // reads stands for a finished add.
            if (write(pipeEnds[1], &added, sizeof added) != sizeof added) _exit(1);
        }
    }
    // While the parent held its own copy of the write end, read would never report the end of the
    // pipe after the child's death.
    close(pipeEnds[1]);
    int lastAdded = 0;
    for (int added; lastAdded < 100 && read(pipeEnds[0], &added, sizeof added) == sizeof added;)
        lastAdded = added;
    kill(child, SIGKILL);
    // Numbers written before the kill stay in the pipe; draining them makes lastAdded the child's
    // last report.
    for (int added; read(pipeEnds[0], &added, sizeof added) == sizeof added;)
        lastAdded = added;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped before it was killed";
    ASSERT_GE(lastAdded, 100);

    ASSERT_TRUE(engine::Prefs::OpenFile(file));
    MoneyNew& money = PlaceMoney();
    // The add in flight when the kill came may have reached the store too.
    EXPECT_GE(money.Moneyy(), BigMoneyNew(lastAdded));
    // If 137 was the last report, add 138 may have been saved without its number being sent, so
    // 137 and 138 both pass.
    EXPECT_LE(money.Moneyy(), BigMoneyNew(lastAdded + 1));
    engine::Prefs::UseInMemoryStore();
    std::filesystem::remove_all(folder);
}

}  // namespace
