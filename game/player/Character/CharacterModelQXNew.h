#pragma once
// One skin of a humanoid, pooled (one template per skin): the animator facade, the slots its
// vehicle models sit in, the hand and backpack slots, the objects hidden in first person and
// the death sound. A recycled model loses its vehicle.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Datas/VehicleDataQXNew.h"
#include "game/player/Character/CharacterAnimatorQXNew.h"
#include "modules/zem/Pool/RecyclableObject.h"

class CharacterModelQXNew : public ZemExtension::RecyclableObject {
public:
    static constexpr const char* vehicleTweenID = "vehicle_scale";

    engine::Ref<CharacterAnimatorQXNew> animator;
    std::vector<engine::Ref<engine::Transform>> jetpackSlots;
    std::vector<engine::Ref<engine::Transform>> footSlots;
    std::vector<engine::Ref<engine::Transform>> hoverBikeSlots;
    std::vector<engine::Ref<engine::GameObject>> graphics;  // shown in third person only
    bool debug = false;                                     // log vehicle removal
    std::shared_ptr<engine::AudioClip> DieSound;
    engine::Ref<engine::Transform> BackPackSlot;
    engine::Ref<engine::Transform> HandSlot;

    const std::shared_ptr<VehicleDataQXNew>& CurrentVehicle() const { return currentVehicle; }
    const std::vector<engine::Ref<ZemExtension::RecyclableObject>>& VehicleModels() const {
        return vehicleModels;
    }

    void SetVehicle(const std::shared_ptr<VehicleDataQXNew>& vehicle);
    void RemoveVehicle();
    // Shows or hides the vehicle's slots (always shown for an always-on vehicle); a slot shown
    // scales in.
    void ActiveVehicle(bool value);
    const std::vector<engine::Ref<engine::Transform>>& GetVehicleSlots(VehicleSlot slot) const;
    void ToggleGraphic(bool show);

    void OnSpawn() override;
    void OnRecycled() override;

    void Fields(engine::FieldVisitor& v) {
        RecyclableObject::Fields(v);
        v.Field("animator", animator);
        v.Field("jetpackSlots", jetpackSlots);
        v.Field("footSlots", footSlots);
        v.Field("hoverBikeSlots", hoverBikeSlots);
        v.Field("graphics", graphics);
        v.Field("debug", debug);
        v.Field("DieSound", DieSound);
        v.Field("BackPackSlot", BackPackSlot);
        v.Field("HandSlot", HandSlot);
    }

private:
    std::vector<engine::Ref<ZemExtension::RecyclableObject>> vehicleModels;
    bool vehicleActive = false;  // lives with the pooled model: never reset
    std::shared_ptr<VehicleDataQXNew> currentVehicle;
};
