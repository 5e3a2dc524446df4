/*
 * Checks the daily session count, the start hook and the flow that asks the player for a rating.
 * Session tests save an earlier start, run the check for a given or simulated time and read back
 * the flag, the day count and the saved start. Rating tests load the window from its template,
 * press its buttons and step frames, then compare the reported stars, the finish callbacks and the
 * store pages found in the log. Much of this state is global, so the fixtures and some tests put
 * it back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/data/Resources.h"
#include "engine/render/Screen.h"
#include "engine/services/DesktopUrlOpener.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiTypes.h"
#include "modules/zem/Extensions/GameExtensions.h"
#include "modules/zem/GUI/GUIController.h"
#include "modules/zem/GUI/RateGUI.h"
#include "modules/zem/GUI/ScreenKitTypes.h"
#include "modules/zem/Prefs/PlayerDatas.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class GameExtensionsTest : public engine::testing::EngineFixture {
protected:
    // Day count, last start and rating flag live in preferences, so each test starts from an empty
    // store held in memory.
    GameExtensionsTest() {
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
    }
    // The opener is global. Clearing it keeps a window registered by one test from appearing in
    // the next.
    ~GameExtensionsTest() override { GameExtensions::SetRateWindowOpener({}); }
};

TEST_F(GameExtensionsTest, FirstStartOfADayCountsOnlyLaterCalendarDays) {
    struct Case {
        const char* name;
        DateTime previous;
        DateTime now;
        bool firstOfDay;
    };
    const DateTime evening(2026, 3, 4, 22, 0, 0, DateTimeKind::Local);
    // A start counts when its calendar date is later than the saved one, however little time has
    // passed. A saved start in the future does not count, but it is still replaced by now.
    const Case cases[] = {
        {"one second after midnight", evening, DateTime(2026, 3, 5, 0, 0, 1, DateTimeKind::Local), true},
        {"same day", evening, DateTime(2026, 3, 4, 23, 59, 59, DateTimeKind::Local), false},
        {"new year", DateTime(2025, 12, 31, 23, 59, 0, DateTimeKind::Local),
         DateTime(2026, 1, 1, 0, 1, 0, DateTimeKind::Local), true},
        {"saved start in the future", DateTime(2027, 1, 1, 0, 0, 0, DateTimeKind::Local), evening, false},
    };
    for (const Case& c : cases) {
        PlayerDatas::SetLastTimeLogin(c.previous);
        // Starts from a count other than 0, so a correct step from 4 to 5 cannot be confused with
        // a reset to 1.
        PlayerDatas::SetDayLogin(4);
        GameExtensions::CheckFirstSession(c.now);
        EXPECT_EQ(GameExtensions::IsFirstSessionInDay(), c.firstOfDay) << c.name;
        EXPECT_EQ(PlayerDatas::DayLogin(), c.firstOfDay ? 5 : 4) << c.name;
        EXPECT_EQ(PlayerDatas::LastTimeLogin(), c.now) << c.name << ": the saved start becomes now";
    }
}

TEST_F(GameExtensionsTest, FirstLaunchAndADamagedSavedStartCountAsFirstOfDay) {
    const DateTime now(2026, 6, 1, 9, 0, 0, DateTimeKind::Local);
    GameExtensions::CheckFirstSession(now);
    EXPECT_TRUE(GameExtensions::IsFirstSessionInDay());
    EXPECT_EQ(PlayerDatas::DayLogin(), 1);
    engine::LogCapture log;
    // A text cut off in the middle cannot be read as a date. It must be treated like a missing
    // start instead of stopping the check.
    engine::Prefs::SetString("last_time_login", "{\"value\":");
    GameExtensions::CheckFirstSession(now);
    EXPECT_TRUE(GameExtensions::IsFirstSessionInDay());
    EXPECT_EQ(PlayerDatas::LastTimeLogin(), now);
}

TEST_F(GameExtensionsTest, StartsOnTheManualClockCountADayOnlyPastLocalMidnight) {
    engine.Manual()->SetDate(DateTime(2026, 3, 4, 23, 59, 50, DateTimeKind::Local));
    struct Start {
        double secondsLater;
        bool firstOfDay;
        int dayLogin;
    };
    // Each offset counts from the previous start. The clock reads 23:59:50, 23:59:55, 00:00:05,
    // 01:00:05 and 01:00:05 a day later, so the day count rises at the first, third and fifth
    // starts.
    const Start starts[] = {{0, true, 1}, {5, false, 1}, {10, true, 2}, {3600, false, 2}, {86400, true, 3}};
    for (const Start& start : starts) {
        Step(1, start.secondsLater);
        GameExtensions::CheckFirstSession();
        const std::string at = DateTime::Now().ToIsoString();
        EXPECT_EQ(GameExtensions::IsFirstSessionInDay(), start.firstOfDay) << at;
        EXPECT_EQ(PlayerDatas::DayLogin(), start.dayLogin) << at;
        EXPECT_EQ(PlayerDatas::LastTimeLogin(), DateTime::Now()) << at;
    }
}

// The rate flow as the app runs it: the screen kit's registration lets RateApp open the
// window from the game's own template through the screen controller.
class RateFlowTest : public GameExtensionsTest {
protected:
    RateFlowTest() {
        // Four levels up from this test's folder, so the templates are found whatever the working
        // directory is.
        engine::Application::SetContentPath(std::filesystem::path(__FILE__).parent_path() /
                                            "../../../../content");
        engine::RegisterUiTypes();
        RegisterScreenKitTypes();
        engine.AddSystem<engine::TweenSystem>();
        engine.AddSystem<engine::DesktopUrlOpener>(
            engine::ServiceSettings::Urls{"xdg-open", "https", "store.test"}, engine::DisplayMode::Headless);
        rateToken = RateGUI::OnRate().Subscribe([this](int star) { rates.push_back(star); });
    }
    // The base destructor runs after this one and clears the window opener, so everything set up
    // here is undone between tests.
    ~RateFlowTest() override {
        RateGUI::OnRate().Unsubscribe(rateToken);
        engine::Resources::UnloadAll();
        engine::Application::SetContentPath({});
    }
    RateGUI* Window() { return GUIController::Ins()->GetGUI<RateGUI>(); }
    bool Shown() { return Window()->gameObject().ActiveSelf(); }
    // Stars are numbered from 1, while the list starts at 0; number must lie between 1 and the
    // number of stars.
    void PressStar(int number) {
        Window()->stars[number - 1]->gameObject().GetComponent<engine::Button>()->Press();
    }
    // Counts the log entries that hold the full store address with this application's identifier.
    // Each match adds 1, so a page opened twice would show as 2.
    int StorePagesOpened() const {
        int opened = 0;
        for (const auto& entry : log.Entries())
            opened += entry.text.find("Open URL: https://store.test/store/apps/details?id=" +
                                      engine::Application::Identifier()) != std::string::npos;
        return opened;
    }

    // As a member it is built before the constructor body runs, so it also records what the setup
    // logs.
    engine::LogCapture log;
    std::vector<int> rates;
    engine::EventToken rateToken;
};

TEST_F(RateFlowTest, WindowOpensOnTheFirstAndFifthRequestAndItsCloseFinishesTheFlow) {
    std::vector<int> finishedAtOnce;
    for (int request = 1; request <= 6; ++request) {
        SCOPED_TRACE(request);
        // A fresh counter for each request; the callback holds a reference to it, so the flow has
        // to finish within the same round.
        int finished = 0;
        GameExtensions::RateApp([&] { ++finished; });
        const bool opens = request == 1 || request == 5;
        ASSERT_EQ(Shown(), opens);
        // A count above zero right after the call means that no window was opened and the flow
        // ended at once.
        if (finished) finishedAtOnce.push_back(request);
        if (!opens) continue;
        Window()->closeButton->Press();
        EXPECT_EQ(finished, 1) << "the close finishes the flow";
        // The finish callback comes with the button press, but the window needs some frames to
        // close before it reads as hidden.
        Step(30);
        EXPECT_FALSE(Shown());
    }
    EXPECT_EQ(finishedAtOnce, (std::vector<int>{2, 3, 4, 6}));
    // Closing without a pick reports 0 stars, once for each of the two windows.
    EXPECT_EQ(rates, (std::vector<int>{0, 0}));
    EXPECT_EQ(StorePagesOpened(), 0);
}

TEST_F(RateFlowTest, AHighPickOpensTheStorePageOnceAndTheWindowNeverAgain) {
    int finished = 0;
    GameExtensions::RateApp([&] { ++finished; });
    PressStar(5);
    EXPECT_EQ(rates, std::vector<int>{5});
    // The pick is reported at once, while the store page, the rated flag and the closing are
    // checked after these frames.
    Step(60);
    EXPECT_EQ(StorePagesOpened(), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(PlayerDatas::IsRatedApp());

    // With the request count back at 0 the next request would normally open the window, so only
    // the rated flag can be keeping it shut.
    engine::Prefs::SetInt("rate_count", 0);
    for (int request = 1; request <= 6; ++request)
        GameExtensions::RateApp([&] { ++finished; });
    // One finish from the first window plus six from the later requests.
    EXPECT_EQ(finished, 7) << "every later request finishes at once";
    EXPECT_FALSE(Shown());
}

TEST_F(RateFlowTest, APickThenTheCloseButtonClosesOnce) {
    // The count is shared by all popups, so the test compares it with its starting value instead
    // of 0. A window closed twice would leave it too low.
    const int openPopups = BasePopupGUI::OpeningCount;
    int finished = 0;
    GameExtensions::RateApp([&] { ++finished; });
    PressStar(5);
    // Pressed before any frame runs, so the pick's delayed part has not happened yet. Closing
    // drops it, and the app stays unrated because the flag is not set by the pick itself.
    Window()->closeButton->Press();
    Step(60);
    EXPECT_EQ(rates, std::vector<int>{5}) << "no second report";
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(StorePagesOpened(), 0) << "the pick's delayed store page went with the window";
    EXPECT_FALSE(PlayerDatas::IsRatedApp());
    EXPECT_EQ(BasePopupGUI::OpeningCount, openPopups);
}

TEST_F(GameExtensionsTest, WithoutTheRateWindowTheFlowFinishesAtOnce) {
    int finished = 0;
    GameExtensions::RateApp([&] { ++finished; });
    // The first request above ran without an opener. From here on there is one, so the next
    // request gets as far as looking for the window's template.
    RegisterScreenKitTypes();
    const auto empty = std::filesystem::temp_directory_path() / "no-screens";
    std::filesystem::create_directories(empty);
    engine::Application::SetContentPath(empty);  // the window's template is missing
    // Clears the request count, so the next call is a first request again and really tries to open
    // the window instead of finishing because of its number.
    engine::Prefs::DeleteAll();
    engine::LogCapture log;
    GameExtensions::RateApp([&] { ++finished; });
    engine::Application::SetContentPath({});
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cant find RateGUI"));
}

TEST_F(GameExtensionsTest, StartHookRunsOnceAfterTheFirstScene) {
    engine.Scenes().Register("Boot", [](engine::Scene&) {});
    // Uses a rate other than the 60 restored at the end, so the target frame rate must really have
    // been taken from the screen.
    engine::Screen::SetRefreshRate(90);
    GameExtensions::Install(engine);
    engine::LogCapture log;
    ASSERT_TRUE(engine.Scenes().LoadScene("Boot"));
    // Loading the scene a second time must not run the hook again, which the single log entry
    // below confirms.
    ASSERT_TRUE(engine.Scenes().LoadScene("Boot"));
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 1);
    EXPECT_TRUE(log.Contains("<color=#00FF00>ZemExtension init game</color>"));
    EXPECT_EQ(engine::Time::TargetFrameRate(), 90);
    EXPECT_EQ(engine::Screen::SleepTimeout(), engine::Screen::NeverSleep);
    // The hook also performs the session check, so an empty store ends up with a day count of 1.
    EXPECT_EQ(PlayerDatas::DayLogin(), 1);
    // Screen settings are global and not reset by the fixture, so they are put back here for the
    // tests that follow.
    engine::Screen::SetRefreshRate(60);
    engine::Screen::SetSleepTimeout(engine::Screen::SystemSetting);
}

TEST(GameExtensionsNames, SmallHelpers) {
    EXPECT_EQ(GameExtensions::ProductNameSimplified("Parkour Run 3D"), "parkour_run_3d");
    // Adds the squares of the separate segments, 25 + 1 = 26, not the square of the total length,
    // which would be 36. A single point has no segment and gives 0.
    EXPECT_EQ(GameExtensions::GetTotalSquareMagnitude({{0, 0}, {3, 4}, {3, 5}}), 26);
    EXPECT_EQ(GameExtensions::GetTotalSquareMagnitude({{1, 1}}), 0);
}

}  // namespace
}  // namespace ZemExtension
