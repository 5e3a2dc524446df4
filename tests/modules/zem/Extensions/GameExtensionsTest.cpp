#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/services/UrlOpener.h"
#include "modules/zem/Extensions/GameExtensions.h"
#include "modules/zem/Prefs/PlayerDatas.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class RecordingOpener : public engine::UrlOpener, public engine::EngineSystem {
public:
    void OpenUrl(const std::string& url) override { urls.push_back(url); }
    void OpenStorePage() override { ++storePages; }
    void Step(engine::FrameStage) override {}
    std::vector<std::string> urls;
    int storePages = 0;
};

class GameExtensionsTest : public engine::testing::EngineFixture {
protected:
    GameExtensionsTest() {
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
    }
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
    const Case cases[] = {
        {"one second after midnight", evening, DateTime(2026, 3, 5, 0, 0, 1, DateTimeKind::Local), true},
        {"same day", evening, DateTime(2026, 3, 4, 23, 59, 59, DateTimeKind::Local), false},
        {"new year", DateTime(2025, 12, 31, 23, 59, 0, DateTimeKind::Local),
         DateTime(2026, 1, 1, 0, 1, 0, DateTimeKind::Local), true},
        {"saved start in the future", DateTime(2027, 1, 1, 0, 0, 0, DateTimeKind::Local), evening, false},
    };
    for (const Case& c : cases) {
        PlayerDatas::SetLastTimeLogin(c.previous);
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

TEST_F(GameExtensionsTest, RateWindowOpensOnTheFirstAndFifthRequestUntilTheStorePageOpened) {
    auto& opener = engine.AddSystem<RecordingOpener>({});
    std::vector<int> shownOn;
    std::function<void()> close;
    GameExtensions::SetRateWindowOpener([&](std::function<void()> onClose) {
        shownOn.push_back(PlayerDatas::RateCount());
        close = std::move(onClose);
        return true;
    });
    std::vector<int> finishedAtOnce;
    for (int request = 1; request <= 6; ++request) {
        bool finished = false;
        GameExtensions::RateApp([&] { finished = true; });
        if (finished) finishedAtOnce.push_back(request);
    }
    EXPECT_EQ(shownOn, (std::vector<int>{1, 5}));
    EXPECT_EQ(finishedAtOnce, (std::vector<int>{2, 3, 4, 6}));
    int closed = 0;
    GameExtensions::RateApp([&] { ++closed; });
    EXPECT_EQ(closed, 1);

    engine::Prefs::DeleteAll();
    GameExtensions::OpenGoogleStore();
    EXPECT_EQ(opener.storePages, 1);
    EXPECT_TRUE(PlayerDatas::IsRatedApp());
    shownOn.clear();
    for (int request = 1; request <= 6; ++request)
        GameExtensions::RateApp();
    EXPECT_TRUE(shownOn.empty());
}

TEST_F(GameExtensionsTest, MissingRateWindowStillFinishes) {
    int finished = 0;
    GameExtensions::RateApp([&] { ++finished; });
    GameExtensions::SetRateWindowOpener([](std::function<void()>) { return false; });
    engine::Prefs::DeleteAll();
    GameExtensions::RateApp([&] { ++finished; });
    EXPECT_EQ(finished, 2);
}

TEST_F(GameExtensionsTest, StartHookRunsOnceAfterTheFirstScene) {
    engine.Scenes().Register("Boot", [](engine::Scene&) {});
    engine::Screen::SetRefreshRate(90);
    GameExtensions::Install(engine);
    engine::LogCapture log;
    ASSERT_TRUE(engine.Scenes().LoadScene("Boot"));
    ASSERT_TRUE(engine.Scenes().LoadScene("Boot"));
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 1);
    EXPECT_TRUE(log.Contains("<color=#00FF00>ZemExtension init game</color>"));
    EXPECT_EQ(engine::Time::TargetFrameRate(), 90);
    EXPECT_EQ(engine::Screen::SleepTimeout(), engine::Screen::NeverSleep);
    EXPECT_EQ(PlayerDatas::DayLogin(), 1);
    engine::Screen::SetRefreshRate(60);
    engine::Screen::SetSleepTimeout(engine::Screen::SystemSetting);
}

TEST(GameExtensionsNames, SmallHelpers) {
    EXPECT_EQ(GameExtensions::ProductNameSimplified("Parkour Run 3D"), "parkour_run_3d");
    EXPECT_EQ(GameExtensions::GetTotalSquareMagnitude({{0, 0}, {3, 4}, {3, 5}}), 26);
    EXPECT_EQ(GameExtensions::GetTotalSquareMagnitude({{1, 1}}), 0);
}

}  // namespace
}  // namespace ZemExtension
