/*
 * Runs the session around the player: moves between rooms and worlds, death and revival, full
 * restart, interstitial pacing and play-time counting. Room moves depend on RoomManager, which is
 * supplied through InitMap; Go moves the player directly within the current world and otherwise
 * asks the loader for the right one first. A death is reported and, after a delay, leads to a
 * revive or final screen. Interstitials are governed by the saved level and a cooldown timer that
 * CanShowInter and ShowInter share.
 */
#include "game/core/Managers/GameplayManagerQXNew.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "game/core/Datas/ListLevelDataQXNew.h"
#include "game/core/GamePlay/LevelNew.h"
#include "game/core/GamePlay/MoneyNew.h"
#include "game/core/Managers/AppManagerQXNew.h"
#include "game/core/Managers/AppRemoteDatasQXNew.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "game/core/Managers/WorldLoaderQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "game/screens/PlayGUIQXNew.h"
#include "game/screens/ReviveGUIQXNew.h"
#include "game/screens/RipGUIQXNew.h"
#include "game/screens/SelectViewGUIQXNew.h"
#include "modules/publisher/Ads/AdManager.h"
#include "modules/publisher/Analytics/FirebaseLogger.h"
#include "modules/zem/GUI/GUIController.h"

namespace {

// There is no fallback here, so the remote values' instance must exist before Start runs.
const AppRemoteDatasQXNew& Remote() {
    return *AppRemoteDatasQXNew::Ins();
}

// The level table reads the saved level on every access.
int PlayerLevel() {
    return engine::Prefs::GetInt("player_level", 1);
}

// The list is assigned by the data manager's load, so callers must run after that load has
// finished.
ListWorldDataQXNew& Worlds() {
    return *DataManagerQXNew::Ins()->Worlds;
}

}  // namespace

engine::Event<float>& GameplayManagerQXNew::OnUpdatePlayTime() {
    static engine::Event<float> event;
    return event;
}
engine::Event<CheckPointManagerQXNew&>& GameplayManagerQXNew::OnInitMap() {
    static engine::Event<CheckPointManagerQXNew&> event;
    return event;
}
engine::Event<>& GameplayManagerQXNew::OnReplay() {
    static engine::Event<> event;
    return event;
}
engine::Event<>& GameplayManagerQXNew::OnRestart() {
    static engine::Event<> event;
    return event;
}

void GameplayManagerQXNew::Start() {
    StartRoutine(IECountPlayTime());
    player->OnDie.Subscribe(*this, [this](bool canRevive) { OnPlayerDie(canRevive); });
    OnFetchedData();
}

void GameplayManagerQXNew::Update() {
    ReadDebugKeys();
    UpdateTimePlay();
}

// Loops for as long as the routine lives. Each pass writes the new total to the preferences, so
// the count carries over between sessions.
engine::Routine GameplayManagerQXNew::IECountPlayTime() {
    while (true) {
        co_await engine::WaitForSeconds{1};
        SetPlayTime(PlayTime() + 1);
    }
}

void GameplayManagerQXNew::InitMap(CheckPointManagerQXNew& roomManager) {
    // Stored before the event is raised, so listeners can already use the room methods. The
    // pointer does not own the manager.
    RoomManager = &roomManager;
    OnInitMap().Raise(roomManager);
}

const ViewConfigs& GameplayManagerQXNew::GetViewConfig(bool isTPS) const {
    return isTPS ? configs->TPSConfigs : configs->FPSConfigs;
}

void GameplayManagerQXNew::ResetPlayerParent() {
    player->transform().SetParent(&transform());
}

// The room moves check this before they dereference RoomManager, so a world without one logs an
// error and the player is not moved.
bool GameplayManagerQXNew::HasRoomManager() const {
    if (RoomManager) return true;
    engine::Log::Error(
        "GameplayManagerQXNew: the loaded world has no room manager; the player stays where it is");
    return false;
}

void GameplayManagerQXNew::GoToLastRoom() {
    if (HasRoomManager()) player->SetPosition(*RoomManager->GetCurrentRoom().StartPoint, true);
}

void GameplayManagerQXNew::FindRoomToGo(const RoomDataQXNew& room) {
    if (HasRoomManager()) player->SetPosition(*RoomManager->GetRoom(room).StartPoint, true);
}

// The room must not be null, as its ID is read at once. Worlds are compared by ID, not by pointer.
void GameplayManagerQXNew::Go(const std::shared_ptr<RoomDataQXNew>& room) {
    WorldLoaderQXNew& loader = *WorldLoaderQXNew::Ins();
    std::shared_ptr<WorldDataQXNew> world = Worlds().FindWorld(room->ID);
    if (world && loader.currentWorld && world->ID == loader.currentWorld->ID) {
        FindRoomToGo(*room);
        return;
    }
    // The callback holds a share of the room, so it is still there when loading ends, and looks
    // the manager up again instead of capturing this.
    loader.LoadWorld(world, [room] { GameplayManagerQXNew::Ins()->FindRoomToGo(*room); });
}

// The target is the last unlocked room of the last unlocked world, which may differ from the
// loaded one. In that case the move happens only when loading ends, after the revive call has been
// made.
void GameplayManagerQXNew::ReviveNew() {
    std::shared_ptr<WorldDataQXNew> world = Worlds().GetLastUnlockedWorld();
    std::shared_ptr<RoomDataQXNew> room = world->GetStage(world->GetLastUnlockedRoomIndex());
    player->ReviveNew();
    Go(room);
}

// Unlike ReviveNew, this uses the loaded world's current room and never loads a world. Listeners
// hear of the replay once the move and the revival have been requested.
void GameplayManagerQXNew::Replay() {
    GoToLastRoom();
    player->ReviveNew();
    OnReplay().Raise();
}

void GameplayManagerQXNew::NextRoom() {
    std::shared_ptr<WorldDataQXNew> world = Worlds().GetLastUnlockedWorld();
    // Asks for the stage after the last unlocked one: if that index is 4, stage 5 is requested.
    Go(world->GetStage(world->GetLastUnlockedRoomIndex() + 1));
    player->ReviveNew();
}

void GameplayManagerQXNew::RestartGame() {
    // The owned skins must be collected before DeleteAll wipes the saved values. The loop then
    // unlocks and owns each again, so skins survive a restart while other saved progress does not.
    std::vector<std::shared_ptr<ShopDataQXNew>> ownedSkins = DataManagerQXNew::Ins()->ShopSkins->OwnedSkins();
    engine::Prefs::DeleteAll();
    for (const auto& skin : ownedSkins) {
        skin->Unlock();
        skin->Own("");
    }
    // A clean run: the money and the level amounts held in memory would otherwise be written
    // back on their next save.
    if (MoneyNew* money = MoneyNew::Ins()) {
        money->LoadMoney();
        money->UpdateMoneyText();
    }
    if (LevelNew* level = LevelNew::Ins(); level && level->levelDataList) level->ResetProgress();
    // Raised after the wipe and the in-memory resets, so listeners that read money, levels or
    // preferences see the fresh state.
    OnRestart().Raise();
    AppManagerQXNew::Ins()->FirstPlay();
    ZemExtension::GUIController::Ins()->Close<PlayGUIQXNew>();
    player->UpdateData();
    player->grabPack->UnEquipAll();
}

void GameplayManagerQXNew::UseVehicle(const std::shared_ptr<VehicleDataQXNew>& vehicle,
                                      const std::string& /*placement*/) {
    player->graphic->SetVehicle(vehicle);
}

// Splits levels into three bands. With LevelShowInter at 3 and LevelRemoteInter at 10, levels up
// to 3 get no ads, 4 to 10 wait for the cooldown, and 11 onwards ignore it.
bool GameplayManagerQXNew::CanShowInter() const {
    const int level = PlayerLevel();
    if (level <= Remote().LevelShowInter) return false;
    if (level > Remote().LevelRemoteInter) return true;
    return showInterTimer.CanCall();
}

// Uses the same bands as CanShowInter. When no ad is due finish runs immediately; otherwise it is
// handed on to ShowFull, so callers can put their next step in it either way.
void GameplayManagerQXNew::ShowInter(const std::string& location, std::function<void()> finish) {
    const int level = PlayerLevel();
    Publisher::AdManager* ads = Publisher::AdManager::Ins();
    if (level <= Remote().LevelShowInter || !ads) {
        if (finish) finish();
        return;
    }
    if (level > Remote().LevelRemoteInter) {
        engine::Log::Info("Run");
        ads->ShowFull(location, std::move(finish));
        return;
    }
    if (!showInterTimer.CanCall()) {
        engine::Log::Info("Finish");
        if (finish) finish();
        return;
    }
    // Remembered before the call, because readiness may have changed by the time the ad ends and
    // the callback has to know whether one was available.
    const bool canShowInter = ads->CanShowFull() && ads->IsInterReady();
    // Restarted here as well as at the end, so the cooldown is already running while the ad is on
    // screen.
    if (canShowInter) showInterTimer.ResetNextTime();
    engine::Log::Info("Run");
    // The cooldown of an interstitial that was shown runs from its end.
    ads->ShowFull(location, [this, canShowInter, finish = std::move(finish)] {
        if (finish) finish();
        if (canShowInter) showInterTimer.ResetNextTime();
    });
}

// The cooldown length is copied from the remote value, so a later change takes effect only when
// this runs again. The restart makes the first ad of the middle band wait a full cooldown after
// Start.
void GameplayManagerQXNew::OnFetchedData() {
    showInterTimer = ZemExtension::FixedCooldownTimer(static_cast<float>(Remote().CustomTimeShowInter));
    showInterTimer.ResetNextTime();
}

int GameplayManagerQXNew::PlayTime() const {
    return engine::Prefs::GetInt(PlayTimeKey, 0);
}

void GameplayManagerQXNew::SetPlayTime(int seconds) {
    engine::Prefs::SetInt(PlayTimeKey, seconds);
    OnUpdatePlayTime().Raise(static_cast<float>(seconds));
}

bool GameplayManagerQXNew::HasShownTutorial() const {
    return engine::Prefs::GetInt(ShowTutEggKey, 0) != 0;
}
void GameplayManagerQXNew::SetHasShownTutorial(bool value) {
    engine::Prefs::SetInt(ShowTutEggKey, value ? 1 : 0);
}
bool GameplayManagerQXNew::HasShownWarning() const {
    return engine::Prefs::GetInt(ShowWarningKey, 0) != 0;
}
void GameplayManagerQXNew::SetHasShownWarning(bool value) {
    engine::Prefs::SetInt(ShowWarningKey, value ? 1 : 0);
}

// The choice is offered again on each call until SetIsSelectedView(true) has been saved.
void GameplayManagerQXNew::CheckShowSelectView() {
    if (!DataManagerQXNew::Ins()->IsSelectedView())
        ZemExtension::GUIController::Ins()->Open<SelectViewGUIQXNew>();
}

void GameplayManagerQXNew::SetTheme() {
    engine::RenderSettings::SetSkybox(skyboxMaterial);
}

void GameplayManagerQXNew::UpdateTimePlay() {
    // A per-frame sum held in memory, separate from the saved whole seconds behind PlayTime().
    playTime += engine::Time::DeltaTime();
}

void GameplayManagerQXNew::OnPlayerDie(bool canRevive) {
    std::vector<engine::AnalyticsParameter> parameters;
    // Without a room manager the event is still sent, just without the room parameter.
    if (HasRoomManager()) parameters.push_back(RoomManager->CurrentRoomParameter());
    parameters.push_back(DataManagerQXNew::Ins()->ViewParam());
    Publisher::FirebaseLogger::Ins()->LogEvent("player_die", parameters);
    StartRoutine(IEOpenDeathScreen(canRevive));
}

engine::Routine GameplayManagerQXNew::IEOpenDeathScreen(bool canRevive) {
    // Real time keeps the delay the same length at any time scale. At a scale of 0.1, one second
    // of game time would take ten real seconds.
    co_await engine::WaitForSecondsRealtime{DeathScreenDelaySeconds};
    if (canRevive)
        ZemExtension::GUIController::Ins()->Open<ReviveGUIQXNew>();
    else
        ZemExtension::GUIController::Ins()->Open<RipGUIQXNew>();
}

// A letter is held while a number is pressed. V with 1 mounts the first vehicle and V with 2
// removes it; F with 1, 2 or 3 sets the time scale to 0.1, 1 or 5; G with 1 to 4 collects that
// item at the player's position.
void GameplayManagerQXNew::ReadDebugKeys() {
    using engine::Input;
    using engine::KeyCode;
    static constexpr KeyCode numbers[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4};
    if (Input::GetKey(KeyCode::V)) {
        if (Input::GetKeyDown(KeyCode::Alpha1) && !vehicles.empty()) UseVehicle(vehicles[0], "");
        if (Input::GetKeyDown(KeyCode::Alpha2)) player->graphic->RemoveVehicle();
    }
    if (Input::GetKey(KeyCode::F)) {
        static constexpr float scales[] = {0.1f, 1, 5};
        for (int i = 0; i < 3; ++i) {
            if (Input::GetKeyDown(numbers[i])) engine::Time::SetTimeScale(scales[i]);
        }
    }
    if (Input::GetKey(KeyCode::G)) {
        // Bounded by the four number keys as well as the list, so items beyond the fourth have no
        // key and a shorter list is not overrun.
        for (size_t i = 0; i < 4 && i < items.size(); ++i) {
            if (Input::GetKeyDown(numbers[i])) items[i]->Collect(player->transform().Position(), 2);
        }
    }
}
