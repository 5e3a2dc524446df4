/*
 * Checks where the remote settings get their values: built-in defaults, copies saved by an earlier
 * run, or a fetch that completes during the run. Each case prepares the preferences and the local
 * server file, boots the values with or without the remote manager, and compares a full snapshot
 * before the first frame and again after the fetch chain. Read turns the object into a map by
 * member name, so one comparison covers the whole set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Instantiate.h"
#include "game/core/Managers/AppRemoteDatasQXNew.h"
#include "modules/publisher/RemoteConfig/RemoteConfigManager.h"
#include "tests/modules/publisher/PublisherFixture.h"

namespace {

// Every member by its own name, so a key bound to the wrong member shows.
using Values = std::map<std::string, double>;

// Flags and numbers share the double type, so true reads as 1 and false as 0: "use_rate_new":
// false shows up as UseRate 0.
Values Read(const AppRemoteDatasQXNew& d) {
    return {
        {"UseRate", d.UseRate},
        {"ObjectReview", d.ObjectReview},
        {"LevelShowRate", d.LevelShowRate},
        {"LevelShowInter", d.LevelShowInter},
        {"TimeDelayShowFlyVehicle", d.TimeDelayShowFlyVehicle},
        {"TimeDelayShowFlyVehicleIncrease", d.TimeDelayShowFlyVehicleIncrease},
        {"CanPlayInter", d.CanPlayInter},
        {"AutoAttack", d.AutoAttack},
        {"TimeBooster", d.TimeBooster},
        {"PlayerExpDecrease", d.PlayerExpDecrease},
        {"IsResetExpOnDie", d.IsResetExpOnDie},
        {"LevelShowPopUpGift", d.LevelShowPopUpGift},
        {"IsAutoRecover", d.IsAutoRecover},
        {"LevelRemoteInter", d.LevelRemoteInter},
        {"CustomTimeShowInter", d.CustomTimeShowInter},
    };
}

const Values kDefaults = {
    {"UseRate", 1},
    {"ObjectReview", 0},
    {"LevelShowRate", 3},
    {"LevelShowInter", 1},
    {"TimeDelayShowFlyVehicle", 30},
    {"TimeDelayShowFlyVehicleIncrease", 30},
    {"CanPlayInter", 1},
    {"AutoAttack", 1},
    {"TimeBooster", 60},
    {"PlayerExpDecrease", 1},
    {"IsResetExpOnDie", 1},
    {"LevelShowPopUpGift", 3},
    {"IsAutoRecover", 1},
    {"LevelRemoteInter", 4},
    {"CustomTimeShowInter", 45},
};

// The server's answer: every key unlike its default and unlike the others.
const nlohmann::json kServer = {
    {"use_rate_new", false},
    {"object_review", true},
    {"level_show_rate", 5},
    {"level_show_inter", 2},
    {"time_delay_show_fly_vehicle", 12.5},
    {"time_delay_show_fly_vehicle_increase", 7.25},
    {"can_play_inter", false},
    {"auto_attack", false},
    {"time_booster", 90},
    {"player_exp_decrease", false},
    {"is_reset_exp_on_die", false},
    {"level_show_popup_gift", 6},
    {"is_auto_recover", false},
    {"level_remote_inter", 8},
    {"custome_time_show_inter", 30},
};

// The answer in kServer as it should look once bound to members, so the two tables have to change
// together. For example, "custome_time_show_inter": 30 must arrive in CustomTimeShowInter in place
// of the default 45.
const Values kFetched = {
    {"UseRate", 0},
    {"ObjectReview", 1},
    {"LevelShowRate", 5},
    {"LevelShowInter", 2},
    {"TimeDelayShowFlyVehicle", 12.5},
    {"TimeDelayShowFlyVehicleIncrease", 7.25},
    {"CanPlayInter", 0},
    {"AutoAttack", 0},
    {"TimeBooster", 90},
    {"PlayerExpDecrease", 0},
    {"IsResetExpOnDie", 0},
    {"LevelShowPopUpGift", 6},
    {"IsAutoRecover", 0},
    {"LevelRemoteInter", 8},
    {"CustomTimeShowInter", 30},
};

class AppRemoteDatasQXNewTest : public Publisher::testing::PublisherFixture {
protected:
    AppRemoteDatasQXNewTest() { AddServices(); }

    // The dependency check, the defaults, the fetch and the activation.
    void RunChain() { StepSeconds(settings.remoteConfig.fetchSeconds + 0.5); }

    // A run of the boot scene: the manager (when placed) before the values.
    AppRemoteDatasQXNew& Boot(bool withManager) {
        if (withManager) manager = &Create<Publisher::RemoteConfigManager>();
        return Create<AppRemoteDatasQXNew>();
    }
    void EndRun(AppRemoteDatasQXNew& values) {
        engine::Destroy(&values.gameObject());
        if (manager) engine::Destroy(&manager->gameObject());
        // Cleared so that a following Boot(false) leaves no old pointer behind for the next EndRun
        // to destroy again. The Step after it lets the destroyed objects go before another run
        // creates its own.
        manager = nullptr;
        Step();
    }

    Publisher::RemoteConfigManager* manager = nullptr;
};

TEST_F(AppRemoteDatasQXNewTest, ValuesComeFromDefaultsSavedCopiesOrTheFetchAsTheRunFindsThem) {
    struct Case {
        const char* name;
        bool fetchedLastRun;  // a previous run fetched kServer and saved its copies
        bool serverAnswers;   // this run's fetch reaches the server
        bool withManager;
        const Values& atSetUp;
        const Values& afterFetch;
    };
    const Case cases[] = {
        {"first launch offline", false, false, true, kDefaults, kDefaults},
        {"offline after a fetched run", true, false, true, kFetched, kFetched},
        {"fetch completes mid-run", false, true, true, kDefaults, kFetched},
        {"no remote manager in the scene", true, true, false, kDefaults, kDefaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The saved copies live in the preferences, so this makes the case a first launch unless
        // the earlier run below fills them again.
        engine::Prefs::DeleteAll();
        if (c.fetchedLastRun) {
            SetServerValues(kServer);
            AppRemoteDatasQXNew& earlier = Boot(true);
            RunChain();
            ASSERT_EQ(Read(earlier), kFetched);
            EndRun(earlier);
        }
        // Takes away the server's answer but leaves the preferences alone. In "offline after a
        // fetched run" the values can then come from nowhere but the saved copies, such as
        // LevelShowRate 5 instead of 3. The file is written again when this run is meant to reach
        // the server.
        std::filesystem::remove(dataFolder / engine::LocalRemoteConfig::FileName);
        if (c.serverAnswers) SetServerValues(kServer);

        AppRemoteDatasQXNew& values = Boot(c.withManager);
        EXPECT_EQ(AppRemoteDatasQXNew::Ins(), &values);
        EXPECT_EQ(Read(values), c.atSetUp) << "before the first frame";
        // Run even without a manager: in that case both a saved copy and a server answer exist,
        // yet the values must still be the defaults afterwards.
        RunChain();
        EXPECT_EQ(Read(values), c.afterFetch);
        EndRun(values);
    }
}

}  // namespace
