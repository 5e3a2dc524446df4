#pragma once
// The state of play: the one player, the loaded world's room manager, play time, the player's
// death, the moves between rooms and the restart from scratch, and whether an interstitial is
// shown when a popup closes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "game/core/Datas/GameConfigsQXNew.h"
#include "game/core/Datas/ItemDataQXNew.h"
#include "game/core/Datas/RoomDataQXNew.h"
#include "game/core/Datas/VehicleDataQXNew.h"
#include "game/core/GamePlay/Map/CheckPointManagerQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "modules/zem/Common/CooldownTimer.h"
#include "modules/zem/Extensions/Singleton.h"

class GameplayManagerQXNew : public ZemExtension::Singleton<GameplayManagerQXNew> {
public:
    static constexpr const char* PlayTimeKey = "play_time";
    static constexpr const char* ShowTutEggKey = "ShowTutEgg";
    static constexpr const char* ShowWarningKey = "ShowWarning";
    static constexpr float DeathScreenDelaySeconds = 2;  // real time: also while paused

    engine::Ref<PlayerQXNew> player;
    std::shared_ptr<GameConfigsQXNew> configs;
    std::vector<std::shared_ptr<VehicleDataQXNew>> vehicles;  // the debug keys use the first
    std::vector<std::shared_ptr<ItemDataQXNew>> items;        // the debug keys use the first four
    std::shared_ptr<engine::Material> skyboxMaterial;         // applied after every world load
    ZemExtension::FixedCooldownTimer showInterTimer;          // interstitial cooldown, game time
    engine::Ref<CheckPointManagerQXNew> RoomManager;          // of the loaded world
    float playTime = 0;  // game seconds since this manager started; not saved

    static engine::Event<float>& OnUpdatePlayTime();  // the saved play time
    static engine::Event<CheckPointManagerQXNew&>& OnInitMap();
    static engine::Event<>& OnReplay();   // after the player is alive again
    static engine::Event<>& OnRestart();  // after the saves were deleted

    PlayerQXNew* Player() const { return player.Get(); }
    const GameConfigsQXNew& Configs() const { return *configs; }

    void InitMap(CheckPointManagerQXNew& roomManager);
    const ViewConfigs& GetViewConfig(bool isTPS) const;
    // Under this manager the player survives the scene change.
    void ResetPlayerParent();
    // Without a room manager these log an error and leave the player where it is.
    void GoToLastRoom();
    void FindRoomToGo(const RoomDataQXNew& room);
    // In the loaded world at once, otherwise after loading the room's world.
    void Go(const std::shared_ptr<RoomDataQXNew>& room);
    void ReviveNew();
    void Replay();
    void NextRoom();
    void RestartGame();
    void UseVehicle(const std::shared_ptr<VehicleDataQXNew>& vehicle, const std::string& placement);

    bool CanShowInter() const;
    // Calls finish exactly once, after the interstitial when one is asked for.
    void ShowInter(const std::string& location, std::function<void()> finish);
    // The cooldown starts again from now, with the remote delay.
    void OnFetchedData();

    int PlayTime() const;
    void SetPlayTime(int seconds);
    bool HasShownTutorial() const;
    void SetHasShownTutorial(bool value);
    bool HasShownWarning() const;
    void SetHasShownWarning(bool value);

    void CheckShowSelectView();
    void SetTheme();
    void UpdateTimePlay();

    void Start() override;
    void Update() override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("player", player);
        v.Field("configs", configs);
        v.Field("vehicles", vehicles);
        v.Field("items", items);
        v.Field("skyboxMaterial", skyboxMaterial);
    }

private:
    void OnPlayerDie(bool canRevive);
    engine::Routine IECountPlayTime();
    engine::Routine IEOpenDeathScreen(bool canRevive);
    void ReadDebugKeys();
    bool HasRoomManager() const;
};
