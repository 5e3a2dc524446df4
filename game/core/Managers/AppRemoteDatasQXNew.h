#pragma once
// The game's tuning values that the remote configuration may change without a new build.
// Readers read a field when they need it, so a fetch that lands mid-run counts from the next
// read on; the game never writes them.
#include <vector>

#include "modules/publisher/RemoteConfig/RemoteValue.h"
#include "modules/zem/Extensions/Singleton.h"

class AppRemoteDatasQXNew : public ZemExtension::Singleton<AppRemoteDatasQXNew>,
                            public Publisher::RemoteBindable {
public:
    bool UseRate = true;
    bool ObjectReview = false;
    int LevelShowRate = 3;
    int LevelShowInter = 1;
    float TimeDelayShowFlyVehicle = 30;          // seconds
    float TimeDelayShowFlyVehicleIncrease = 30;  // seconds added per offer made
    bool CanPlayInter = true;
    bool AutoAttack = true;
    int TimeBooster = 60;  // seconds
    bool PlayerExpDecrease = true;
    bool IsResetExpOnDie = true;
    int LevelShowPopUpGift = 3;
    bool IsAutoRecover = true;
    int LevelRemoteInter = 4;
    int CustomTimeShowInter = 45;  // seconds of game time

    std::vector<Publisher::RemoteValue> RemoteValues() override {
        return {
            {"use_rate_new", &UseRate},
            {"object_review", &ObjectReview},
            {"level_show_rate", &LevelShowRate},
            {"level_show_inter", &LevelShowInter},
            {"time_delay_show_fly_vehicle", &TimeDelayShowFlyVehicle},
            {"time_delay_show_fly_vehicle_increase", &TimeDelayShowFlyVehicleIncrease},
            {"can_play_inter", &CanPlayInter},
            {"auto_attack", &AutoAttack},
            {"time_booster", &TimeBooster},
            {"player_exp_decrease", &PlayerExpDecrease},
            {"is_reset_exp_on_die", &IsResetExpOnDie},
            {"level_show_popup_gift", &LevelShowPopUpGift},
            {"is_auto_recover", &IsAutoRecover},
            {"level_remote_inter", &LevelRemoteInter},
            {"custome_time_show_inter", &CustomTimeShowInter},  // the live key is spelled so
        };
    }

    // Binds to the scene's remote configuration manager when there is one; without it the
    // values above stay.
    void SetUp() override;
};
