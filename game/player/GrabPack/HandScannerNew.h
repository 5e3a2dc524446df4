#pragma once
// A scanner the hand must touch for timeScan seconds while its bar fills; then it opens its
// togglers and takes no more hands. It may wait for a power source to be powered first.
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "game/core/GamePlay/Map/ProgressBarQXNew.h"
#include "game/core/Toggler/TogglerGroupNew.h"
#include "game/core/Toggler/TogglerNew.h"
#include "game/player/GrabPack/HandColliderNew.h"
#include "game/player/GrabPack/PowerSourceNew.h"

class HandScannerNew : public HandColliderNew {
public:
    float timeScan = 1;  // seconds of game time
    engine::Ref<ProgressBarQXNew> bar;
    engine::Ref<TogglerGroupNew> toggler;
    engine::Ref<PowerSourceNew> requirePowerSource;  // empty: powered from the start
    engine::Ref<TogglerNew> powerToggler;            // the look of the power
    bool isPowerOn = false;

    bool CanInteract(GrabArmNew&) override { return isPowerOn; }
    engine::Routine IEOnInteract(GrabArmNew& arm, engine::RaycastHit hit) override;

    void Start() override;
    void PowerOn();

    void Fields(engine::FieldVisitor& v) {
        HandColliderNew::Fields(v);
        v.Field("timeScan", timeScan);
        v.Field("bar", bar);
        v.Field("toggler", toggler);
        v.Field("requirePowerSource", requirePowerSource);
        v.Field("powerToggler", powerToggler);
        v.Field("isPowerOn", isPowerOn);
    }
};
