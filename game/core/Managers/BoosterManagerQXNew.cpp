/*
 * Reacts to events from the player, the checkpoints and the world loader, and turns them into gift
 * windows, timed boosts and a count of fall-help moments. Start makes the subscriptions, and
 * Update polls for falling. Both ShowAds overloads open the same gift window and share
 * isShowingAds, which holds back the random gift and the fall count until the window's close
 * callback clears it. The death counter and isGetShield together decide whether CheckShowShield
 * makes an offer. Singletons are looked up again at each use, and most lookups allow for a null
 * result.
 */
#include "game/core/Managers/BoosterManagerQXNew.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/GamePlay/LevelNew.h"
#include "game/core/GamePlay/Map/CheckPointQXNew.h"
#include "game/core/Managers/AppRemoteDatasQXNew.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "game/core/Managers/GameplayManagerQXNew.h"
#include "game/core/Managers/RewardManagerNew.h"
#include "game/core/Managers/WorldLoaderQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "game/screens/GiftGUIQXNew.h"
#include "game/screens/JetpackGUINew.h"
#include "modules/publisher/Ads/AdManager.h"
#include "modules/zem/GUI/GUIController.h"

namespace {

// Falls back to a default-built set of values when no instance exists. That set is static, so the
// returned reference stays valid after the call.
const AppRemoteDatasQXNew& Remote() {
    static const AppRemoteDatasQXNew defaults;
    const AppRemoteDatasQXNew* remote = AppRemoteDatasQXNew::Ins();
    return remote ? *remote : defaults;
}

PlayerQXNew* Player() {
    GameplayManagerQXNew* gameplay = GameplayManagerQXNew::Ins();
    return gameplay ? gameplay->Player() : nullptr;
}

}  // namespace

engine::Event<BoosterQXNew&, bool>& BoosterManagerQXNew::OnUpdateBoosterState() {
    static engine::Event<BoosterQXNew&, bool> event;
    return event;
}

void BoosterManagerQXNew::Start() {
    CheckPointQXNew::OnReachRoom().Subscribe(
        *this, [this](const std::shared_ptr<RoomDataQXNew>& room) { OnReachRoom(room); });
    PlayerQXNew::OnMove().Subscribe(*this, [this] { OnPlayerMoving(); });
    // The starting delay. CountFallHelp lengthens it and ResetFallHelp puts it back.
    fallHelpCaller.SetTimeDelay(Remote().TimeDelayShowFlyVehicle);
    WorldLoaderQXNew::OnLoadedNewWorld().Subscribe(*this, [this] { ResetBlockCount(); });
    PlayerQXNew::OnHitTrapGround().Subscribe(*this, [this] { FallHelp(); });
    PlayerQXNew::OnDead().Subscribe(*this, [this] { OnPlayerDie(); });
    StartRoutine(IEWaitForCurrentRoom());
}

engine::Routine BoosterManagerQXNew::IEWaitForCurrentRoom() {
    // The world list is assigned partway through an asynchronous load, so it is read only after
    // IsLoaded turns true.
    co_await engine::WaitUntil{[] {
        const DataManagerQXNew* data = DataManagerQXNew::Ins();
        return data && data->IsLoaded;
    }};
    currentRoom = DataManagerQXNew::Ins()->Worlds->GetLastUnlockedRoom();
}

void BoosterManagerQXNew::Update() {
    CheckFallHelp();
}

void BoosterManagerQXNew::UseBooster(const std::shared_ptr<BoosterQXNew>& booster, const std::string&) {
    if (booster) StartRoutine(IEUseBooster(booster));
}

// The booster is taken by value, so the routine holds a share of it and it outlives the wait even
// if the caller lets go of its own pointer.
engine::Routine BoosterManagerQXNew::IEUseBooster(std::shared_ptr<BoosterQXNew> booster) {
    // A second use while the first runs ends with the first: the set holds the ID once.
    usingBoosterIDs.insert(booster->ID);
    if (PlayerQXNew* player = Player()) booster->Boost(*player);
    OnUpdateBoosterState().Raise(*booster, true);
    co_await engine::WaitForSeconds{static_cast<float>(booster->TimeUse)};
    // Listeners are told before the boost is removed and the ID erased, so IsBoosting still
    // answers true while they run.
    OnUpdateBoosterState().Raise(*booster, false);
    // The player is looked up again because the pointer from before the wait may no longer be
    // valid.
    if (PlayerQXNew* player = Player()) booster->RemoveBoost(*player);
    usingBoosterIDs.erase(booster->ID);
}

// The death count must equal an entry exactly. With entries 3 and 5, the third and fifth deaths in
// a room qualify and the fourth does not.
bool BoosterManagerQXNew::CanShowShield() const {
    if (isGetShield) return false;
    return std::ranges::find(numDieToShowShield, numPlayerDieInRoom) != numDieToShowShield.end();
}

void BoosterManagerQXNew::CheckShowShield(std::function<void(bool)> finish) {
    if (!CanShowShield()) {
        if (finish) finish(false);
        return;
    }
    // This runs as the close callback, so the flag is set whether or not the booster was taken. It
    // blocks a second offer for the same death; the next death or room clears it.
    ShowGetBooster(shieldBooster, [this, finish = std::move(finish)] {
        isGetShield = true;
        if (finish) finish(true);
    });
}

// The boost goes in as the reward callback and finish as the close callback, so finish does not
// depend on the reward being taken.
void BoosterManagerQXNew::ShowGetBooster(const std::shared_ptr<BoosterQXNew>& booster,
                                         std::function<void()> finish) {
    ShowAds(
        booster->ID, booster->Name, booster->Description, booster->Price, booster->Avatar,
        [this, booster] { UseBooster(booster, "gift"); }, std::move(finish));
}

// Here sucess runs inside the reward callback, after the vehicle is handed over, and no close
// callback is passed. A window closed without the reward therefore never calls it, and ShowVehicle
// leaves the fall-help delay as it was.
void BoosterManagerQXNew::ShowGetVehicle(const std::shared_ptr<VehicleDataQXNew>& vehicle,
                                         std::function<void()> sucess) {
    ShowAds(vehicle->ID, vehicle->Name, vehicle->Description, vehicle->Price, vehicle->Avatar,
            [vehicle, sucess = std::move(sucess)] {
                if (GameplayManagerQXNew* gameplay = GameplayManagerQXNew::Ins())
                    gameplay->UseVehicle(vehicle, "gift");
                if (sucess) sucess();
            },
            {});
}

void BoosterManagerQXNew::ShowVehicle(const std::shared_ptr<VehicleDataQXNew>& vehicle) {
    ShowGetVehicle(vehicle, [this] { ResetFallHelp(); });
}

void BoosterManagerQXNew::ShowGetSkin(const std::shared_ptr<SkinDataQXNew>& skin) {
    ShowAds(skin->ID, skin->Name, skin->Description, skin->Price, skin->Avatar, [skin] { skin->Own(""); },
            {});
}

void BoosterManagerQXNew::ShowJetpackPopup() {
    if (JetpackGUINew* popup = ZemExtension::GUIController::Ins()->Open<JetpackGUINew>())
        popup->OnClose([this] { ResetFallHelp(); });
}

// Each newly loaded world starts unblocked, whatever count the previous one left behind.
void BoosterManagerQXNew::ResetBlockCount() {
    blockCount = 0;
    engine::Log::Info("Reset block count");
}

void BoosterManagerQXNew::OnReachRoom(const std::shared_ptr<RoomDataQXNew>& room) {
    currentRoom = room;
    numPlayerDieInRoom = 0;
    isGetShield = false;
}

// Clearing the flag lets the next listed count offer again. With entries 2 and 4, an offer made at
// death 2 is followed by none at 3 and another at 4.
void BoosterManagerQXNew::OnPlayerDie() {
    ++numPlayerDieInRoom;
    isGetShield = false;
}

void BoosterManagerQXNew::OnPlayerMoving() {
    // The timer is asked first, so moves it turns down skip all the lookups below.
    if (!caller.Call()) return;
    const LevelNew* level = LevelNew::Ins();
    if (!level || !level->levelDataList || level->CurrentLevel() < Remote().LevelShowPopUpGift) return;
    Publisher::AdManager* ads = Publisher::AdManager::Ins();
    if (!ads || !ads->IsInterReady() || !ads->CanShowFull() || isShowingAds) return;
    const GameplayManagerQXNew* gameplay = GameplayManagerQXNew::Ins();
    // The random gift appears only at moments when an interstitial would also be allowed.
    // CanShowInter just asks and does not restart that cooldown.
    if (gameplay && gameplay->CanShowInter()) ShowAds();
}

void BoosterManagerQXNew::ShowAds() {
    isShowingAds = true;
    RewardManagerNew* rewards = RewardManagerNew::Ins();
    const std::optional<RewardInfo> reward = rewards ? rewards->GetRandomReward() : std::nullopt;
    // A reward can only have come from a non-null rewards, so the pointer needs no second check
    // here.
    RewardManagerNew::Action callback = reward ? rewards->GetRewardCallback(reward->key) : nullptr;
    if (!callback) engine::Log::Info("null");
    // Without a reward there is nothing to offer; the flag must not stay set, or gifts and the
    // fall help would stop for the run.
    if (!reward) {
        isShowingAds = false;
        return;
    }
    GiftGUIQXNew* gift = ZemExtension::GUIController::Ins()->Open<GiftGUIQXNew>();
    if (!gift) {
        isShowingAds = false;
        return;
    }
    gift->Init(reward->key, reward->icon, std::move(callback));
    gift->OnClose([this] { isShowingAds = false; });
}

// When the window cannot open, finish still runs at once so that a waiting caller carries on, but
// sucess does not. The flag is set only once there is a window whose closing will clear it.
void BoosterManagerQXNew::ShowAds(const std::string& id, const std::string& name, const std::string& desc,
                                  int price, const std::shared_ptr<engine::Sprite>& avatar,
                                  std::function<void()> sucess, std::function<void()> finish) {
    GiftGUIQXNew* gift = ZemExtension::GUIController::Ins()->Open<GiftGUIQXNew>();
    if (!gift) {
        if (finish) finish();
        return;
    }
    isShowingAds = true;
    gift->Init(id, name, desc, price, avatar, false, std::move(sucess));
    gift->OnClose([this, finish = std::move(finish)] {
        isShowingAds = false;
        if (finish) finish();
    });
}

void BoosterManagerQXNew::CheckFallHelp() {
    if (blockCount != 0 || isShowingAds) return;
    const PlayerQXNew* player = Player();
    if (!player || !player->IsAlive || !player->mover) return;
    // The speed is compared before the timer is asked, so the timer is consulted only during a
    // real fall. With a threshold of -10, a vertical speed of -12 counts and -8 does not.
    if (player->mover->Velocity().y < fallVelocityHelp && fallHelpCaller.Call()) CountFallHelp();
}

void BoosterManagerQXNew::FallHelp() {
    if (!isShowingAds && fallHelpCaller.Call()) CountFallHelp();
}

// Each counted moment pushes the next one further away. With a base delay of 30 and an increase of
// 10, the first count sets 40 and the second 50. The new delay is set before the restart so that
// the restart uses it.
void BoosterManagerQXNew::CountFallHelp() {
    ++timeShowFly;
    fallHelpCaller.SetTimeDelay(Remote().TimeDelayShowFlyVehicle +
                                Remote().TimeDelayShowFlyVehicleIncrease * static_cast<float>(timeShowFly));
    fallHelpCaller.ResetNextTime();
}

void BoosterManagerQXNew::ResetFallHelp() {
    timeShowFly = 0;
    fallHelpCaller.SetTimeDelay(Remote().TimeDelayShowFlyVehicle);
    fallHelpCaller.ResetNextTime();
}
