/*
 * Drives a LevelNew against a five-level table and checks what a gain, a reset or a raised event
 * leaves in the level, the bar, the saved values, the analytics file and the level-up screen. The
 * fixture fills the table and subscribes to the game's shared events, each of which appends a line
 * of text to one list, so comparing that list checks order as well as content. Place writes the
 * saved level and experience first and only then builds and starts the component. Tests that loop
 * over cases clear the saves, the table's progress and the analytics file before each case,
 * because all three outlive a single LevelNew.
 */
#include "game/core/GamePlay/LevelNew.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ContentTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/data/Resources.h"
#include "game/core/GamePlay/ConvertNumber.h"
#include "game/core/Managers/AppRemoteDatasQXNew.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "game/screens/LevelUpGUIQXNew.h"
#include "game/screens/PlayGUIQXNew.h"
#include "game/screens/SkinCollectionNew.h"
#include "modules/publisher/Analytics/FirebaseLogger.h"
#include "modules/publisher/RemoteConfig/RemoteConfigManager.h"
#include "modules/zem/Extensions/GameExtensions.h"
#include "modules/zem/GUI/GUIController.h"
#include "modules/zem/Pool/RecyclableObject.h"
#include "tests/game/core/GamePlay/BigMoneyPrinting.h"
#include "tests/modules/publisher/PublisherFixture.h"

namespace {

// Number of rows the fixture puts in the table; by its rule level 5 needs 500 experience, which is
// where the bar stops filling.
constexpr int kTopLevel = 5;

// Holds the table, the recorded events and the subscriptions that one test shares; LevelNew itself
// is made per test or per case, so a saved state can be written before it starts.
class LevelNewTest : public Publisher::testing::PublisherFixture {
protected:
    // Service values are set before anything uses them, then the table is filled, and the
    // listeners come last, so nothing raised during the setup gets into the list.
    LevelNewTest() {
        // Four steps up from this source's folder is the root of the tree, so the content is found
        // whatever directory the tests are started from.
        engine::Application::SetContentPath(std::filesystem::path(__FILE__).parent_path() /
                                            "../../../../content");
        RegisterContentTypes();
        // Made before the remote configuration, so that its fetches leave these values alone.
        remote = &Create<AppRemoteDatasQXNew>();
        // Off by default, so that a level up goes straight on to its screen; the rate test turns
        // it on case by case.
        remote->UseRate = false;
        remote->PlayerExpDecrease = false;
        settings.remoteConfig.fetchSeconds = 0;
        AddServices();
        Create<Publisher::RemoteConfigManager>();
        Create<Publisher::FirebaseLogger>();
        StepSeconds(0.5);  // analytics send at once from here

        // Level n needs n × 100 and gives damage n × 10, health n K and the skin "skin_n".
        for (int level = 1; level <= kTopLevel; ++level) {
            // Every row gets its own objects: level 3, for example, needs 300, gives 30 damage and
            // 3K health and carries skin_3.
            auto row = std::make_shared<LevelDataQXNew>();
            row->level = level;
            row->requiredExp = std::to_string(level * 100);
            row->damage = std::to_string(level * 10);
            row->maxHealth = std::to_string(level) + "K";
            row->skinData = std::make_shared<SkinDataQXNew>();
            row->skinData->ID = "skin_" + std::to_string(level);
            row->skinData->NameSprite = std::make_shared<engine::Sprite>();
            // A separate sprite per row, because SkinOf tells skins apart by the address of their
            // avatar alone.
            row->skinData->Avatar = std::make_shared<engine::Sprite>();
            table->Datas.push_back(row);
        }

        Listen(LevelNew::OnLevelUp(),
               [this](int level) { events.push_back("level " + std::to_string(level)); });
        Listen(PlayerQXNew::OnChangeStats(), [this](const BigMoneyNew& hp, const BigMoneyNew& damage) {
            events.push_back("stats " + hp.ToString() + " " + damage.ToString());
        });
        Listen(PlayerQXNew::OnBoostEXP(),
               [this](bool on) { events.push_back("boost " + engine::ToText(on)); });
        Listen(DataManagerQXNew::OnChangeUsingSkin(), [this](const std::shared_ptr<SkinDataQXNew>& skin) {
            // A null skin is recorded as text instead of being dereferenced, so an unexpected one
            // shows up as a failed comparison and not as a crash.
            events.push_back("wear " + (skin ? skin->ID : "(none)"));
        });
        Listen(PlayGUIQXNew::OnChangeIconChar(), [this](const std::shared_ptr<engine::Sprite>& avatar) {
            events.push_back("icon " + SkinOf(avatar));
        });
        Listen(SkinCollectionNew::OnUnlockSkin(),
               [this](int level) { events.push_back("unlock " + std::to_string(level)); });
    }
    // The handlers capture this fixture while the events belong to the game's classes, so they are
    // removed here, before the members they write to are destroyed. The rate opener is dropped
    // too, since the rate test installs one that refers to a local variable of its own.
    ~LevelNewTest() override {
        for (const auto& unsubscribe : unsubscribes)
            unsubscribe();
        ZemExtension::GameExtensions::SetRateWindowOpener({});
        engine::Resources::UnloadAll();
        engine::Application::SetContentPath({});
    }

    template <class... Args, class F>
    void Listen(engine::Event<Args...>& event, F handler) {
        // The undo step keeps a reference to the event and a copy of the token, so the event has
        // to live until the fixture's destructor has run.
        const engine::EventToken token = event.Subscribe(handler);
        unsubscribes.push_back([&event, token] { event.Unsubscribe(token); });
    }

    // Turns an avatar back into its skin's ID by pointer identity; a sprite from outside the table
    // gives "(unknown)", which matches no expected text.
    std::string SkinOf(const std::shared_ptr<engine::Sprite>& avatar) const {
        for (const auto& row : table->Datas) {
            if (row->skinData->Avatar == avatar) return row->skinData->ID;
        }
        return "(unknown)";
    }

    // Started, at the saved level and experience.
    LevelNew& Place(int level = 1, double exp = 0) {
        // Saved before the component exists, because it takes its level and experience from these
        // keys when it comes up. The experience goes through BigMoneyNew, whose saved text looks
        // like "0|0", and not through a plain number.
        engine::Prefs::SetInt("player_level", level);
        MoneyNew::ConvertNumber::FromDouble(exp).Save("player_exp");
        // The callback wires up the references a scene would normally supply; the step below then
        // lets the component start with all of them in place.
        LevelNew& levels = Create<LevelNew>([&](LevelNew& l) {
            l.levelDataList = table;
            l.expBar = &engine::GameObject::Create("Bar")->AddComponent<ExpBarNew>();
            l.expBar->expText = &engine::GameObject::Create("BarText")->AddComponent<engine::Text>();
            l.levelText = &engine::GameObject::Create("LevelText")->AddComponent<engine::Text>();
            l.player = &engine::GameObject::Create("Player")->AddComponent<PlayerQXNew>();
            // Away from the origin, so that an effect left at the default position could not pass
            // for one placed at the player.
            l.player->transform().SetPosition({4, 0, 2});
            engine::GameObject* effect = engine::GameObject::Create("LevelUpEffect");
            // Kept inactive so that a search for active effects finds the shown copies and not
            // this template.
            effect->SetActive(false);
            l.levelupEffect = &effect->AddComponent<ZemExtension::RecyclableObject>();
        });
        Step();
        return levels;
    }

    // Makes the screen when there is none, so whether it is shown has to be asked through
    // ScreenShown before this is called.
    LevelUpGUIQXNew* Screen() { return ZemExtension::GUIController::Ins()->GetGUI<LevelUpGUIQXNew>(); }
    // Without making the screen, as Screen() would.
    bool ScreenShown() { return engine::GameObject::FindObjectOfType<LevelUpGUIQXNew>() != nullptr; }
    // Reads the whole analytics file and keeps the level of each "level_up" line in the order
    // written. The file grows over a test, so a case that wants only its own lines removes it
    // first.
    std::vector<std::string> LevelUpsSent() const {
        std::vector<std::string> sent;
        for (const auto& line : ReadJsonLines(engine::LocalAnalytics::FileName)) {
            if (line.value("event", "") == "level_up") sent.push_back(line["parameters"]["level"]);
        }
        return sent;
    }
    static double Amount(const BigMoneyNew& value) { return MoneyNew::ConvertNumber::ToDouble(value); }

    std::shared_ptr<ListLevelDataQXNew> table = std::make_shared<ListLevelDataQXNew>();
    AppRemoteDatasQXNew* remote = nullptr;
    // One list for all listeners, which is what makes the order between different events
    // comparable. Place adds the start's own entries, so tests that look only at later events
    // clear it afterwards.
    std::vector<std::string> events;
    std::vector<std::function<void()>> unsubscribes;
};

// Coming up at a saved level is not a level up: the stats and the skin are announced, but no
// "level", "icon" or "unlock" entry appears.
TEST_F(LevelNewTest, StartShowsTheSavedLevelAndItsBarAndTellsThePlayerAndTheSkin) {
    // The second number is the unit step, so 2 with unit 1 reads as 2K; together with the damage
    // of 20 this agrees with row 2 of the table.
    BigMoneyNew(2, 1).Save("player_maxhealth");
    BigMoneyNew(20).Save("player_damage");
    LevelNew& levels = Place(2, 50);
    EXPECT_EQ(levels.levelText->GetText(), "LEVEL 2");
    EXPECT_EQ(levels.expBar->expText->GetText(), "50 / 200 (25%)");
    EXPECT_EQ(events, (std::vector<std::string>{"stats 2K 20", "wear skin_2"}));
}

TEST_F(LevelNewTest, WithoutATableStartLogsTheErrorAndGainsAreRefusedSafely) {
    engine::LogCapture log;
    // Created without Place, so the list, the bar, the label and the player all stay unset.
    LevelNew& levels = Create<LevelNew>();
    Step();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "LevelManager: levelDataList chưa được gán trong Inspector!"));
    // The component still listens after the failed start, so the gain arrives and must end in a
    // logged error, with no event raised.
    LevelNew::OnAddExp().Raise(BigMoneyNew(10));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no levelDataList"));
    EXPECT_FALSE(levels.isBoost);
    EXPECT_TRUE(events.empty());
}

// Each case starts from a saved level and experience, makes one gain and compares everything it
// leaves behind. A gain over two levels must still give one log line, one analytics entry and one
// set of events, all for the level finally reached.
TEST_F(LevelNewTest, GainsLevelUpWithOnePresentationHoweverManyLevelsTheyCover) {
    // Selects the method a case calls: AddExp, LevelUpDirect or RewardExp. Only AddExp uses the
    // case's amount.
    enum class Gain { Add, Direct, Reward };
    struct Case {
        const char* name;
        int level;
        double exp;
        bool boost;
        Gain gain;
        double amount;
        int levelAfter;
        double expAfter;
    };
    // Two levels at once: 50 + 260 = 310, less 100 for level 1 and 200 for level 2, leaves 10 at
    // level 3. At the top, 5000 is cut to the need of 500. The reward at level 2 is a tenth of
    // 200, so 20. A direct level up from 250 of 200 adds 1 and carries 251 - 200 = 51 over.
    const Case cases[] = {
        {"one level", 1, 0, false, Gain::Add, 100, 2, 0},
        {"two levels at once", 1, 50, false, Gain::Add, 260, 3, 10},
        {"short of the need", 1, 0, false, Gain::Add, 99, 1, 99},
        {"the boost doubles a gain", 1, 0, true, Gain::Add, 10, 1, 20},
        {"the top level only fills the bar", kTopLevel, 0, false, Gain::Add, 5000, kTopLevel, 500},
        {"the boost does not apply at the top", kTopLevel, 0, true, Gain::Add, 100, kTopLevel, 100},
        {"a reward adds a tenth of the need", 2, 0, false, Gain::Reward, 0, 2, 20},
        {"level up at once", 1, 30, false, Gain::Direct, 0, 2, 0},
        {"level up at once above the need adds 1", 2, 250, false, Gain::Direct, 0, 3, 51},
        {"level up at once at the top does nothing", kTopLevel, 10, false, Gain::Direct, 0, kTopLevel, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Saves, table and analytics file are shared by the cases, so a level or a line from the
        // case before would otherwise be read as this one's.
        engine::Prefs::DeleteAll();
        table->ResetProgress();
        std::filesystem::remove(dataFolder / engine::LocalAnalytics::FileName);
        engine::LogCapture log;
        LevelNew& levels = Place(c.level, c.exp);
        // Set on the field and not through the event, so no "boost" entry is raised; the clear
        // after it removes the stats and skin entries of the start.
        levels.isBoost = c.boost;
        events.clear();

        if (c.gain == Gain::Add) levels.AddExp(BigMoneyNew(c.amount));
        if (c.gain == Gain::Direct) levels.LevelUpDirect();
        if (c.gain == Gain::Reward) levels.RewardExp();

        EXPECT_EQ(levels.CurrentLevel(), c.levelAfter);
        EXPECT_DOUBLE_EQ(Amount(levels.CurrentExp()), c.expAfter);
        EXPECT_EQ(engine::Prefs::GetInt("player_level"), c.levelAfter);
        // The bar is measured against the need of the level reached, not of the level the case
        // began at.
        const BigMoneyNew need(c.levelAfter * 100.0);
        // Compares only the part before the percentage, so 10 at level 3 is checked as "10 / 300".
        EXPECT_EQ(levels.expBar->expText->GetText().substr(0, levels.expBar->expText->GetText().find(" (")),
                  MoneyNew::ConvertNumber::FromDouble(c.expAfter).ToString() + " / " + need.ToString());
        const bool gained = c.levelAfter != c.level;
        // Exactly one entry even when two levels were gained: the case ending at level 3 sends "3"
        // and never "2".
        EXPECT_EQ(LevelUpsSent(), gained ? std::vector<std::string>{std::to_string(c.levelAfter)}
                                         : std::vector<std::string>{});
        EXPECT_EQ(
            log.Contains(engine::LogLevel::Info, "Level Up! New Level: " + std::to_string(c.levelAfter)),
            gained);
        EXPECT_EQ(ScreenShown(), gained);
        if (gained) {
            const std::string level = std::to_string(c.levelAfter);
            const std::string next = std::to_string(c.levelAfter + 1);
            // The order is part of the check. On reaching level 3 the icon already shows skin_4,
            // the one to come, while skin_3 is worn and unlocked. Gaining cases end at level 2 or
            // 3, so a next row always exists.
            EXPECT_EQ(events, (std::vector<std::string>{
                                  "level " + level, "stats " + level + "K " + level + "0",
                                  "icon skin_" + next, "wear skin_" + level, "unlock " + level}));
            EXPECT_EQ(levels.levelText->GetText(), "LEVEL " + level);
        } else {
            EXPECT_TRUE(events.empty());
        }

        // In a case without a level up this call makes the screen itself, so it must stay behind
        // the ScreenShown check above.
        if (Screen()) Screen()->Close();
        engine::Destroy(&levels.gameObject());
        // Disabling a level saves its experience, so the old component has to be gone before the
        // next case clears the saves; the frames also run out what the closed screen left behind.
        Step(60);
    }
}

TEST_F(LevelNewTest, TheLevelUpScreenShowsTheNewSkinAndStatsAndTheEffectShowsAtThePlayer) {
    LevelNew& levels = Place(1, 0);
    // Exactly the need of level 1, so level 2 is reached with nothing left over.
    levels.AddExp(BigMoneyNew(100));
    LevelUpGUIQXNew* screen = Screen();
    ASSERT_NE(screen, nullptr);
    // The list counts from zero, so index 1 is level 2, with damage 20 and health 2K.
    EXPECT_EQ(screen->imageChar->GetSprite(), table->Datas[1]->skinData->NameSprite);
    EXPECT_TRUE(screen->imageChar->PreserveAspect()) << "level 2 is below 15";
    EXPECT_EQ(screen->dmg->GetText(), "20");
    EXPECT_EQ(screen->hp->GetText(), "2K");
    std::vector<engine::Vector3> shown;  // the template stays inactive
    for (auto* effect : engine::GameObject::FindObjectsOfType<ZemExtension::RecyclableObject>())
        shown.push_back(effect->transform().Position());
    // Comparing the whole list also proves that only one effect is shown.
    EXPECT_EQ(shown, (std::vector<engine::Vector3>{{4, 0, 2}}));
}

// The rate window comes up only when rating is on and the level reached equals LevelShowRate.
// While it is open the screen and the analytics entry wait; closing it lets both through.
TEST_F(LevelNewTest, ReachingTheRateLevelPassesThroughTheRateFlowBeforeTheScreen) {
    struct Case {
        const char* name;
        bool useRate;
        int from;
        bool rated;
    };
    const Case cases[] = {
        {"to level 3 with rating on", true, 2, true},
        {"to level 3 with rating off", false, 2, false},
        {"to level 2", true, 1, false},
        {"to level 4", true, 3, false},
    };
    std::function<void()> closeRate;
    // Stands in for the window: it keeps the close callback without calling it, so the test
    // decides when the flow goes on.
    ZemExtension::GameExtensions::SetRateWindowOpener([&](std::function<void()> onClose) {
        closeRate = std::move(onClose);
        return true;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        table->ResetProgress();
        std::filesystem::remove(dataFolder / engine::LocalAnalytics::FileName);
        // Emptied per case, since a non-empty callback is how the test knows that the window was
        // asked for.
        closeRate = nullptr;
        remote->UseRate = c.useRate;
        remote->LevelShowRate = 3;
        LevelNew& levels = Place(c.from, 0);

        // The need of level n is n × 100, so this gains exactly one level, from 2 to 3 for
        // instance.
        levels.AddExp(BigMoneyNew(c.from * 100.0));
        EXPECT_EQ(closeRate != nullptr, c.rated);
        EXPECT_EQ(ScreenShown(), !c.rated);
        if (c.rated) {
            EXPECT_TRUE(LevelUpsSent().empty());
            closeRate();
            EXPECT_TRUE(ScreenShown());
        }
        // Holds for every case, rated or not: the detour through the window neither loses the
        // entry nor sends it twice.
        EXPECT_EQ(LevelUpsSent(), std::vector<std::string>{std::to_string(c.from + 1)});

        Screen()->Close();
        engine::Destroy(&levels.gameObject());
        Step(60);
    }
}

TEST_F(LevelNewTest, EventsDriveTheLevelWhileItIsEnabled) {
    LevelNew& levels = Place(1, 0);
    events.clear();
    LevelNew::OnRewardBoostExp().Raise(true);
    EXPECT_TRUE(levels.isBoost);
    // Doubled by the boost: 30 counts as 60.
    LevelNew::OnAddExp().Raise(BigMoneyNew(30));
    EXPECT_DOUBLE_EQ(Amount(levels.CurrentExp()), 60);
    LevelNew::OnRewardBoostExp().Raise(false);
    // With the boost off again, the reward adds a tenth of level 1's need of 100, taking 60 to 70.
    // That is still short of a level up, so only the boost entries are recorded.
    LevelNew::OnRewardExp().Raise();
    EXPECT_DOUBLE_EQ(Amount(levels.CurrentExp()), 70);
    EXPECT_EQ(events, (std::vector<std::string>{"boost True", "boost False"}));

    // Removed so that finding the key again can only mean that disabling wrote it.
    engine::Prefs::DeleteKey("player_exp");
    levels.SetEnabled(false);
    BigMoneyNew saved;
    EXPECT_TRUE(saved.Load("player_exp")) << "disabling saves";
    EXPECT_DOUBLE_EQ(Amount(saved), 70);
    // Raised after disabling, so it must not reach the component and the experience stays at 70.
    LevelNew::OnAddExp().Raise(BigMoneyNew(30));
    EXPECT_DOUBLE_EQ(Amount(levels.CurrentExp()), 70);
}

TEST_F(LevelNewTest, ResetsClearTheExperienceOrTheWholeProgress) {
    LevelNew& levels = Place(3, 120);
    levels.ResetCurrentExp();
    EXPECT_EQ(engine::Prefs::GetString("player_exp"), "0|0");
    EXPECT_EQ(levels.expBar->expText->GetText(), "0 / 300 (0%)");
    EXPECT_EQ(levels.CurrentLevel(), 3);

    // 250 of 300 stays within level 3, which leaves the full reset both a level and some
    // experience to clear.
    levels.AddExp(BigMoneyNew(250));
    levels.ResetProgress();
    EXPECT_EQ(levels.CurrentLevel(), 1);
    EXPECT_EQ(levels.CurrentDamage(), BigMoneyNew(10));
    EXPECT_EQ(levels.expBar->expText->GetText(), "0 / 100 (0%)");
    levels.SetEnabled(false);  // saves: nothing of the old progress comes back
    // Level 1's damage in the saved form, amount and unit step; a stale value of level 3 would be
    // "30|0".
    EXPECT_EQ(engine::Prefs::GetString("player_damage"), "10|0");
    EXPECT_EQ(engine::Prefs::GetInt("player_level"), 1);
}

}  // namespace
