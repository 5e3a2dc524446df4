#pragma once
// Runs boosters for their time on the player, offers the shield after deaths in a room and a
// random gift while the player runs, offers boosters, vehicles and skins as gifts, and counts
// the fall-help moments while the player falls. Offers wait while a blocking area holds the
// player and while one of these offers is open.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/core/Datas/BoosterQXNew.h"
#include "game/core/Datas/RoomDataQXNew.h"
#include "game/core/Datas/SkinDataQXNew.h"
#include "game/core/Datas/VehicleDataQXNew.h"
#include "modules/zem/Common/DelayCaller.h"
#include "modules/zem/Extensions/Singleton.h"

class BoosterManagerQXNew : public ZemExtension::Singleton<BoosterManagerQXNew> {
public:
    std::shared_ptr<BoosterQXNew> shieldBooster;
    ZemExtension::DelayCaller fallHelpCaller;  // delay from the remote values
    float fallVelocityHelp = 0;                // a vertical speed below it counts as falling
    std::vector<int> numDieToShowShield;       // deaths in a room at which the shield is offered
    ZemExtension::DelayCaller caller;          // spaces the gift offers

    static engine::Event<BoosterQXNew&, bool>& OnUpdateBoosterState();

    // The placement is not used.
    void UseBooster(const std::shared_ptr<BoosterQXNew>& booster, const std::string& placement);
    bool IsBoosting(const BoosterQXNew& booster) const { return usingBoosterIDs.contains(booster.ID); }
    // finish(true) once the shield offer closes, or finish(false) at once when none is due.
    void CheckShowShield(std::function<void(bool)> finish);
    bool CanShowShield() const;
    void ShowGetBooster(const std::shared_ptr<BoosterQXNew>& booster, std::function<void()> finish);
    void ShowGetVehicle(const std::shared_ptr<VehicleDataQXNew>& vehicle, std::function<void()> sucess);
    void ShowVehicle(const std::shared_ptr<VehicleDataQXNew>& vehicle);
    void ShowGetSkin(const std::shared_ptr<SkinDataQXNew>& skin);
    void ShowJetpackPopup();
    void ResetBlockCount();
    void TriggerShowBooster(const BoosterQXNew&) {}

    int BlockCount() const { return blockCount; }
    void SetBlockCount(int value) { blockCount = value; }
    bool IsShowingAds() const { return isShowingAds; }
    int TimeShowFly() const { return timeShowFly; }
    int NumPlayerDieInRoom() const { return numPlayerDieInRoom; }
    const std::shared_ptr<RoomDataQXNew>& CurrentRoom() const { return currentRoom; }

    // The checkpoint's room-reached announcement.
    void OnReachRoom(const std::shared_ptr<RoomDataQXNew>& room);

    void Start() override;
    void Update() override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("shieldBooster", shieldBooster);
        v.Field("fallHelpCaller", fallHelpCaller);
        v.Field("fallVelocityHelp", fallVelocityHelp);
        v.Field("numDieToShowShield", numDieToShowShield);
        v.Field("caller", caller);
    }

private:
    engine::Routine IEUseBooster(std::shared_ptr<BoosterQXNew> booster);
    engine::Routine IEWaitForCurrentRoom();
    void OnPlayerMoving();
    void OnPlayerDie();
    void ShowAds();
    void ShowAds(const std::string& id, const std::string& name, const std::string& desc, int price,
                 const std::shared_ptr<engine::Sprite>& avatar, std::function<void()> sucess,
                 std::function<void()> finish);
    void CheckFallHelp();
    void FallHelp();
    void CountFallHelp();
    void ResetFallHelp();

    int blockCount = 0;
    std::set<std::string> usingBoosterIDs;
    bool isShowingAds = false;
    bool isGetShield = false;
    int timeShowFly = 0;
    int numPlayerDieInRoom = 0;
    std::shared_ptr<RoomDataQXNew> currentRoom;
};
