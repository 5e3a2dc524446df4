#pragma once
// A grab hand the player can unlock and fit to one arm.
#include <memory>

#include "engine/data/Template.h"
#include "game/core/Datas/HandSide.h"
#include "game/core/Datas/TutorialDataNew.h"
#include "modules/zem/Datas/LockedFeatureData.h"

class GrabHandDataQXNew : public ZemExtension::LockedFeatureData {
public:
    HandSide Side = HandSide::Left;
    std::shared_ptr<engine::Template> Prefab;      // the hand
    std::shared_ptr<TutorialDataNew> TutorialNew;  // its tutorial pages

    void Fields(engine::FieldVisitor& v) override {
        LockedFeatureData::Fields(v);
        v.Field("Side", Side);
        v.Field("Prefab", Prefab);
        v.Field("TutorialNew", TutorialNew);
    }
};
