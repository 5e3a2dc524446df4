/*
 * Dresses a pooled skin with its vehicle: data picks a slot list, one pooled vehicle model is
 * spawned into each slot, and the animator is told the vehicle type. RemoveVehicle undoes all of
 * that and runs before a new vehicle and on recycling.
 */
#include "game/player/Character/CharacterModelQXNew.h"

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "modules/zem/Pool/PoolObjects.h"

void CharacterModelQXNew::SetVehicle(const std::shared_ptr<VehicleDataQXNew>& vehicle) {
    RemoveVehicle();
    if (!vehicle) return;
    currentVehicle = vehicle;
    // Done before the model check, so a vehicle without a pooled model still changes the animation
    // and counts as current.
    if (animator) animator->ChangeVehicle(vehicle->Type);
    auto* prefab =
        vehicle->Model ? vehicle->Model->Root().GetComponent<ZemExtension::RecyclableObject>() : nullptr;
    if (!prefab) {
        engine::Log::Error(vehicle->ID + ": field \"Model\": not a pooled object");
        return;
    }
    for (const engine::Ref<engine::Transform>& slot : GetVehicleSlots(vehicle->Slot)) {
        if (!slot) continue;
        ZemExtension::RecyclableObject* model = ZemExtension::PoolObjects::Ins()->Spawn(*prefab, slot.Get());
        model->transform().SetLocalScale(engine::Vec3::one);
        vehicleModels.emplace_back(model);
    }
}

// Also works with no vehicle on: the list is then empty and the animator is simply set to Foot.
void CharacterModelQXNew::RemoveVehicle() {
    currentVehicle.reset();
    for (const engine::Ref<ZemExtension::RecyclableObject>& model : vehicleModels) {
        if (model) model->Recycle();
    }
    vehicleModels.clear();
    if (animator) animator->ChangeVehicle(VehicleType::Foot);
    if (debug) engine::Log::Info("Remove vehicle");
}

void CharacterModelQXNew::ActiveVehicle(bool value) {
    if (!currentVehicle) return;
    const bool active = value || currentVehicle->AlwayTurnOn;
    // Repeated calls with the same result must not restart the scale-in.
    if (active == vehicleActive) return;
    vehicleActive = active;
    // A scale tween still running from the last switch would compete with the new one.
    engine::Tweens::Kill(vehicleTweenID);
    for (const engine::Ref<engine::Transform>& slot : GetVehicleSlots(currentVehicle->Slot)) {
        if (!slot) continue;
        slot->gameObject().SetActive(active);
        if (!active) continue;
        // Starts from nothing and grows to 1 in 0.3 s; OutBack goes slightly past 1 before
        // settling.
        slot->SetLocalScale(engine::Vec3::zero);
        engine::Tweens::Scale(*slot, 1.f, 0.3f).SetEase(engine::Ease::OutBack).SetId(vehicleTweenID);
    }
}

const std::vector<engine::Ref<engine::Transform>>& CharacterModelQXNew::GetVehicleSlots(
    VehicleSlot slot) const {
    switch (slot) {
        case VehicleSlot::HoverBike:
            return hoverBikeSlots;
        case VehicleSlot::Jetpack:
            return jetpackSlots;
        default:
            // Any slot other than the two above falls back to the foot slots.
            return footSlots;
    }
}

void CharacterModelQXNew::ToggleGraphic(bool show) {
    for (const engine::Ref<engine::GameObject>& graphic : graphics) {
        if (!graphic) {
            engine::Log::Warning("Toggle graphic: " + Name());
            continue;
        }
        graphic->SetActive(show);
    }
}

void CharacterModelQXNew::OnSpawn() {
    RecyclableObject::OnSpawn();
    // The pooled animator facade may still hold the state of its last use.
    if (animator) animator->SetState(AnimationState::Idle);
}

void CharacterModelQXNew::OnRecycled() {
    RecyclableObject::OnRecycled();
    // Returns the vehicle models to their own pool, so the next user of this skin does not inherit
    // them.
    RemoveVehicle();
}
