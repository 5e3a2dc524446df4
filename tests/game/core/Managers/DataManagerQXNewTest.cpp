/*
 * Tests the data manager in its main roles: loading the content lists one by one, keeping settings
 * and coins in the preferences, and reporting play time, ad revenue and skin changes. The fixture
 * writes a small set of assets to the data folder, and a test creates the manager and steps frames
 * where it needs the loaded lists. StartAnalytics comes before the manager in tests that read sent
 * events, which Sent then takes from the local analytics file. Events are collected into vectors,
 * so their order and number are checked as well as their values.
 */
#include "game/core/Managers/DataManagerQXNew.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/data/Resources.h"
#include "game/core/GameCoreTypes.h"
#include "modules/publisher/Ads/AdManager.h"
#include "modules/publisher/Analytics/FirebaseLogger.h"
#include "modules/publisher/RemoteConfig/RemoteConfigManager.h"
#include "tests/modules/publisher/PublisherFixture.h"

namespace {

class DataManagerTest : public Publisher::testing::PublisherFixture {
protected:
    DataManagerTest() {
        // The path and the types come first, as the lists are later found under the one and built
        // through the other.
        engine::Application::SetContentPath(dataFolder);
        RegisterGameCoreTypes();
        WriteAsset("Datas/_List/Skins", "ListShopDataQXNew",
                   R"({"ID": "skins", "Datas": ["Datas/Skins/Red", "Datas/Skins/Gold"]})");
        WriteAsset("Datas/Skins/Red", "SkinDataQXNew", R"({"ID": "red", "Manager": "Datas/_List/Skins"})");
        WriteAsset("Datas/Skins/Gold", "SkinDataQXNew", R"({"ID": "gold", "Manager": "Datas/_List/Skins"})");
        WriteAsset("Datas/_List/Items", "ListItemDataQXNew", R"({"ID": "items"})");
        WriteAsset("Datas/_List/Worlds", "ListWorldDataQXNew",
                   R"({"ID": "worlds", "Datas": ["Datas/Worlds/City"]})");
        WriteAsset(
            "Datas/Worlds/City", "WorldDataQXNew",
            R"({"ID": "city", "Name": "City", "Datas": ["Datas/Rooms/City1", "Datas/Rooms/City2"], "DefaultUnlock": true})");
        WriteAsset("Datas/Rooms/City1", "RoomDataQXNew", R"({"ID": "city_1", "World": "Datas/Worlds/City"})");
        WriteAsset("Datas/Rooms/City2", "RoomDataQXNew", R"({"ID": "city_2", "World": "Datas/Worlds/City"})");
        WriteAsset("Datas/_List/GrabHands", "ListGrabHandDataNew", R"({"ID": "hands"})");
    }
    ~DataManagerTest() override {
        // Drops the cached assets along with the path, so the next test reads its own files
        // instead of this test's objects.
        engine::Resources::UnloadAll();
        engine::Application::SetContentPath({});
    }

    void WriteAsset(const std::string& path, const std::string& type, const std::string& fields) const {
        const std::filesystem::path file = dataFolder / "Resources" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << R"({"type": ")" << type << R"(", "fields": )" << fields << "}";
    }

    // Analytics that send at once.
    void StartAnalytics() {
        // Must be set before AddServices. The half second stepped at the end gives the remote
        // set-up time to finish, so events raised later are sent straight away.
        settings.remoteConfig.fetchSeconds = 0;
        AddServices();
        Create<Publisher::RemoteConfigManager>();
        Create<Publisher::FirebaseLogger>();
        StepSeconds(0.5);
    }

    DataManagerQXNew& PlaceLoaded() {
        DataManagerQXNew& data = Create<DataManagerQXNew>();
        // The lists take several frames to load. The limit of 20 stops a load that hangs, and the
        // check after the loop turns that into a failure, though the caller still receives the
        // manager.
        for (int frame = 0; frame < 20 && !data.IsLoaded; ++frame)
            Step();
        EXPECT_TRUE(data.IsLoaded);
        return data;
    }

    // The parameters of each sent event of that name, as JSON text.
    std::vector<std::string> Sent(const std::string& name) const {
        std::vector<std::string> sent;
        for (const auto& line : ReadJsonLines(engine::LocalAnalytics::FileName)) {
            // dump keeps the parameters in the order they were written, which the ad revenue test
            // depends on. A line without an "event" key reads as empty text and is passed over.
            if (line.value("event", "") == name) sent.push_back(line["parameters"].dump());
        }
        return sent;
    }
};

// Which lists are set, in load order: S(kins), I(tems), W(orlds), G(rab hands).
std::string LoadedLists(const DataManagerQXNew& data) {
    // The letters stand in a fixed order whatever the load did, so a gap shows which list is
    // missing: "SWG" means no items. The load order can be seen only by comparing successive
    // frames.
    return std::string(data.ShopSkins ? "S" : "") + (data.Items ? "I" : "") + (data.Worlds ? "W" : "") +
           (data.GrabHands ? "G" : "");
}

TEST_F(DataManagerTest, LoadsTheFourListsOneAfterAnotherAndThenReportsLoaded) {
    engine::LogCapture log;
    DataManagerQXNew& data = Create<DataManagerQXNew>();
    // Starts with the state before the first frame, which must be empty: creating the manager
    // loads no list by itself.
    std::vector<std::string> seen{LoadedLists(data)};
    for (int frame = 0; frame < 20 && !data.IsLoaded; ++frame) {
        Step();
        // Only changes are added, so a list that needs several frames gives one entry. Two lists
        // arriving in the same frame would skip a step such as "SI" and fail the comparison.
        if (LoadedLists(data) != seen.back()) seen.push_back(LoadedLists(data));
        // Checked in both directions on each frame: IsLoaded may not come before the fourth list,
        // nor stay false once it is there.
        EXPECT_EQ(data.IsLoaded, LoadedLists(data) == "SIWG") << "frame " << frame;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "S", "SI", "SIW", "SIWG"}));
    ASSERT_TRUE(data.IsLoaded);
    EXPECT_EQ(data.ShopSkins->ID, "skins");
    EXPECT_EQ(data.Worlds->ID, "worlds");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "LoadedData"));
}

TEST_F(DataManagerTest, AMissingOrMistypedListStaysEmptyAndTheLoadStillCompletes) {
    struct Case {
        const char* name;
        const char* list;  // under Datas/_List
        const char* type;  // null: no file
        std::string loaded;
    };
    const Case cases[] = {
        {"no item list", "Items", nullptr, "SWG"},
        {"the world list is an item list", "Worlds", "ListItemDataQXNew", "SIG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file =
            dataFolder / "Resources/Datas/_List" / (std::string(c.list) + ".json");
        // The original text is kept so the file can be put back after the case. The stream closes
        // when the lambda returns, before the file is removed.
        const std::string kept = [&] {
            std::ifstream in(file);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        std::filesystem::remove(file);
        // The file is valid JSON but names another list type, so this tests the type check and not
        // the parser.
        if (c.type) WriteAsset(std::string("Datas/_List/") + c.list, c.type, "{}");
        // Without this a list cached by the previous case would be handed out again, and the
        // changed file would go unnoticed.
        engine::Resources::UnloadAll();
        engine::LogCapture log;

        DataManagerQXNew& data = PlaceLoaded();
        EXPECT_EQ(LoadedLists(data), c.loaded);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("Datas/_List/") + c.list));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "LoadedData"));

        engine::Destroy(&data.gameObject());
        Step();
        // The second case expects "SIG", so the item list removed by the first has to be back
        // before it loads.
        std::ofstream(file) << kept;
    }
}

TEST_F(DataManagerTest, SettingsReadTheirKeysWithDefaultsAndSettersRaiseTheirEvents) {
    DataManagerQXNew& data = Create<DataManagerQXNew>();
    EXPECT_EQ(data.Coin(), 0);
    EXPECT_FLOAT_EQ(data.FOVSeting(), 0.5f);
    EXPECT_FLOAT_EQ(data.SensitiveSeting(), 0.5f);
    EXPECT_TRUE(data.IsTPS());
    EXPECT_FALSE(data.IsSelectedView());
    EXPECT_FALSE(data.IsGameStarted());
    EXPECT_EQ(data.CheckPointCount(), 0);

    std::vector<std::string> events;
    DataManagerQXNew::OnChangeCoin().Subscribe(data,
                                               [&](int v) { events.push_back("coin " + std::to_string(v)); });
    DataManagerQXNew::OnGetCoin().Subscribe(data,
                                            [&](int v) { events.push_back("got " + std::to_string(v)); });
    DataManagerQXNew::OnChangeFOV().Subscribe(data,
                                              [&](float v) { events.push_back("fov " + engine::ToText(v)); });
    DataManagerQXNew::OnChangeSensitive().Subscribe(
        data, [&](float v) { events.push_back("sensitive " + engine::ToText(v)); });
    DataManagerQXNew::OnChangeView().Subscribe(data,
                                               [&](bool v) { events.push_back("tps " + engine::ToText(v)); });

    data.SetCoin(40);
    // The first number is added to the balance, 40 + 25 = 65, while the second is just passed on
    // to OnGetCoin as 5. The change of balance is announced before the gain.
    data.GetCoin(25, 5);
    data.SetFOVSeting(0.25f);
    data.SetSensitiveSeting(0.75f);
    data.SetIsTPS(false);
    // This setter and the two after it add nothing to the expected events; their effect is checked
    // through the stored keys alone.
    data.SetIsSelectedView(true);
    data.SetIsGameStarted(true);
    data.SetCheckPointCount(3);
    EXPECT_EQ(events, (std::vector<std::string>{"coin 40", "coin 65", "got 5", "fov 0.25", "sensitive 0.75",
                                                "tps False"}));
    EXPECT_EQ(engine::Prefs::GetInt("coin"), 65);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("fov_seting"), 0.25f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("sensitive_seting"), 0.75f);
    // The default of -1 tells a stored false from a missing key, which matters here because the
    // view is third person when nothing is stored.
    EXPECT_EQ(engine::Prefs::GetInt("is_tps", -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt("is_selected_view"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("is_game_started"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("check_point_count"), 3);
}

TEST_F(DataManagerTest, SpendingNeedsEnoughCoinsAndRefusesANegativePrice) {
    struct Case {
        int coins;
        int price;
        bool spent;
        int left;
    };
    // A price equal to the balance is allowed and leaves 0. The negative price has its own case
    // because 40 - (-10) would otherwise raise the balance to 50.
    const Case cases[] = {{40, 50, false, 40}, {40, 40, true, 0}, {40, 15, true, 25}, {40, -10, false, 40}};
    DataManagerQXNew& data = Create<DataManagerQXNew>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " - " + std::to_string(c.price));
        data.SetCoin(c.coins);
        std::vector<int> raised;
        // Subscribed after SetCoin, so the event raised by the set-up is not counted as part of
        // the spending.
        const engine::EventToken token =
            DataManagerQXNew::OnChangeCoin().Subscribe([&](int v) { raised.push_back(v); });
        EXPECT_EQ(data.SpendCoin(c.price), c.spent);
        EXPECT_EQ(data.Coin(), c.left);
        EXPECT_EQ(raised, c.spent ? std::vector<int>{c.left} : std::vector<int>{});
        // The handler refers to a vector that ends with this pass of the loop, while the event is
        // static and lives on, so it must be removed here.
        DataManagerQXNew::OnChangeCoin().Unsubscribe(token);
    }
}

TEST_F(DataManagerTest, ToggleViewFromTheDefaultSwitchesToFirstPersonAndReportsIt) {
    StartAnalytics();
    DataManagerQXNew& data = Create<DataManagerQXNew>();
    std::vector<bool> views;
    DataManagerQXNew::OnChangeView().Subscribe(data, [&](bool tps) { views.push_back(tps); });
    data.ToggleView();
    EXPECT_EQ(engine::Prefs::GetInt("is_tps", -1), 0);
    EXPECT_EQ(data.CurrentViewName(), "fps");
    data.ToggleView();
    // The default is third person, so the first toggle reports false for "fps" and the second
    // returns to true for "tps".
    EXPECT_EQ(views, (std::vector<bool>{false, true}));
    EXPECT_EQ(Sent("select_view"), (std::vector<std::string>{R"({"view":"fps"})", R"({"view":"tps"})"}));
}

TEST_F(DataManagerTest, EngagementIsReportedPastEachMinuteOfGameTimeInEachView) {
    struct Phase {
        double seconds;  // of real time, in frames of 1/60 s unless one frame
        float timeScale = 1;
        bool oneFrame = false;
        bool toggleViewAfter = false;
    };
    struct Case {
        const char* name;
        std::vector<Phase> phases;
        std::vector<std::string> sent;  // view:minute
    };
    // The single long frame covers 1/3 s at 400 times speed, about 133 s of game time. That passes
    // the marks at 60 and 120, yet one is reported in that frame and the other in the next. In the
    // two-clock case third person gets 40 + 21 = 61 s and reports a minute, while first person
    // stops at 40 s and reports none.
    const Case cases[] = {
        {"59 s", {{59}}, {}},
        {"61 s", {{61}}, {"tps:1"}},
        {"paused", {{61, 0}}, {}},
        {"a frame past two marks passes one; the next frame the other",
         {{1.0 / 3, 400, true}, {1.0 / 60, 1, true}},
         {"tps:1", "tps:2"}},
        {"each view keeps its own clock", {{40, 1, false, true}, {40, 1, false, true}, {21}}, {"tps:1"}},
        {"the other view starts from nothing", {{61, 1, false, true}, {61}}, {"tps:1", "fps:1"}},
    };
    StartAnalytics();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The chosen view is stored, and a case can end in first person, so the next one must
        // begin from the default. The analytics file goes too, because Sent reads it from the
        // beginning.
        engine::Prefs::DeleteAll();
        std::filesystem::remove(dataFolder / engine::LocalAnalytics::FileName);
        DataManagerQXNew& data = Create<DataManagerQXNew>();
        Step();  // started
        engine::LogCapture log;
        for (const Phase& phase : c.phases) {
            engine::Time::SetTimeScale(phase.timeScale);
            if (phase.oneFrame)
                Step(1, phase.seconds);
            else
                StepSeconds(phase.seconds);
            // Back to normal speed before the toggle and the clean-up, so a pause or the 400 times
            // speed stays within its phase.
            engine::Time::SetTimeScale(1);
            if (phase.toggleViewAfter) data.ToggleView();
        }
        std::vector<std::string> sent;
        std::vector<std::string> logged;
        // Collects by view and not by time, so the expected lists name the "tps" marks before the
        // "fps" ones.
        for (const char* view : {"tps", "fps"}) {
            // Sent returns the parameters as text, so they are parsed again. The minute is itself
            // a string, and the result looks like "tps:1".
            for (const std::string& minute : Sent(std::string("engagement_per_session_") + view))
                sent.push_back(view + (":" + nlohmann::json::parse(minute)["minute"].get<std::string>()));
        }
        EXPECT_EQ(sent, c.sent);
        for (const std::string& mark : c.sent) {
            const size_t colon = mark.find(':');
            EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                                     "Track time " + mark.substr(0, colon) + ": " + mark.substr(colon + 1)));
        }
        engine::Destroy(&data.gameObject());
        Step();
    }
}

TEST_F(DataManagerTest, APaidAdIsReportedWithTheRoomReachedInNineParametersInOrder) {
    StartAnalytics();
    // The level in the report comes from the worlds list, so the lists must be loaded before the
    // first payment is raised.
    DataManagerQXNew& data = PlaceLoaded();
    const engine::AdInfo paid{"inter-unit", engine::AdFormat::Interstitial, "TestNet", "next_tps", 0.125};
    Publisher::AdManager::OnApplovinAdsRevenuePaid().Raise(paid);
    // The same payment is raised before and after this call, so the level is the one thing that
    // can differ: "city_1" first, then "city_2".
    data.Worlds->Datas[0]->Datas[1]->Reach();
    Publisher::AdManager::OnApplovinAdsRevenuePaid().Raise(paid);
    // The part that both reports share, placed after the level. The value 0.125 is exact in
    // binary, so it is printed without rounding digits.
    const std::string rest =
        R"("ad_platform":"ad_mediation","ad_source":"TestNet","ad_unit_name":"inter-unit",)"
        R"("currency":"USD","value":0.125,"placement":"next_tps","country_code":"US",)"
        R"("ad_format":"INTER"})";
    EXPECT_EQ(Sent("ad_impression_by_level"),
              (std::vector<std::string>{R"({"level":"city_1",)" + rest, R"({"level":"city_2",)" + rest}));
}

TEST_F(DataManagerTest, ASkinPutInUseIsAnnouncedAndOtherShopListsAreIgnored) {
    DataManagerQXNew& data = PlaceLoaded();
    std::vector<std::string> worn;
    DataManagerQXNew::OnChangeUsingSkin().Subscribe(data, [&](const std::shared_ptr<SkinDataQXNew>& skin) {
        // The skin can be null, so the handler records a marker for it instead of reading an ID.
        worn.push_back(skin ? skin->ID : "(none)");
    });
    data.ShopSkins->Datas[1]->Use();
    ListShopDataQXNew hats;
    hats.ID = "hats";
    ShopDataQXNew hat;
    hat.ID = "cap";
    hats.Use(hat);
    // Three uses lead to two announcements. The one in the "hats" list is ignored for its list,
    // while this one passes as the skin list's but yields a null skin, since a plain ShopDataQXNew
    // is not a SkinDataQXNew.
    data.ShopSkins->Use(hat);  // in the skin list's name but not a skin
    EXPECT_EQ(worn, (std::vector<std::string>{"gold", "(none)"}));
}

}  // namespace
