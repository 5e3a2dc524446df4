/*
 * Keeps the character's look apart from any one skin model. Setters store the wanted value here
 * and pass it to the current model if there is one, and ChangeModel replays move speed, vehicle,
 * clock mode and view onto the next model.
 */
#include "game/player/Character/CharacterGraphicQXNew.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "modules/zem/Pool/PoolObjects.h"

void CharacterGraphicQXNew::Awake() {
    grounderIk_ = GetComponentInChildren<engine::GrounderIK>(true);
    model_ = GetComponentInChildren<CharacterModelQXNew>(true);
}

void CharacterGraphicQXNew::ChangeModel(const SkinDataQXNew& skin) {
    // Checked before the old model is touched, so a bad skin leaves the character as it was.
    auto* prefab = skin.ModelPrefab ? skin.ModelPrefab->Root().GetComponent<CharacterModelQXNew>() : nullptr;
    if (!prefab) {
        engine::Log::Error(skin.ID + ": field \"ModelPrefab\": not a character model");
        return;
    }
    if (CharacterModelQXNew* old = model_.Get()) {
        // Off the old model first: recycling deactivates it, which would stop the pack's arms.
        if (grabPack) grabPack->SetParent(&transform(), true);
        old->Recycle();
        OnDestroyOldModel.Raise();
    }
    CharacterModelQXNew* model = ZemExtension::PoolObjects::Ins()->Spawn(*prefab, main.Get());
    model->transform().SetLocalScale(engine::Vec3::one);
    model_ = model;
    if (model->animator) model->animator->SetMoveSpeed(moveSpeed_);
    // Goes straight to the model, so a skin change raises neither OnEquipVehicle nor OnToggleFly.
    if (currentVehicle_) model->SetVehicle(currentVehicle_);
    if (grabPack && model->BackPackSlot) {
        grabPack->SetParent(model->BackPackSlot.Get(), false);
        grabPack->SetLocalPosition(engine::Vec3::zero);
        grabPack->SetLocalRotation(engine::Quat::identity);
    }
    if (model->animator) model->animator->SetUnscale(unscaleAnimation);
    model->ToggleGraphic(isTps_);
    // Raised last, so listeners receive a model that already has its vehicle, pack and view.
    OnChangeModel.Raise(*model);
}

void CharacterGraphicQXNew::SetRotation(engine::Quaternion rotation) {
    // The target moves too; otherwise the next UpdateRotation would turn back towards the old one.
    targetRotation_ = rotation;
    transform().SetRotation(rotation);
}

void CharacterGraphicQXNew::UpdateRotation() {
    // With rotationSpeed 10 and a 0.02 s frame, each step covers 0.2 of the remaining turn, so it
    // slows near the target.
    transform().SetRotation(engine::Quat::Lerp(transform().Rotation(), targetRotation_,
                                               rotationSpeed * engine::Time::DeltaTime()));
}

void CharacterGraphicQXNew::RotateTo(engine::Quaternion rotation) {
    targetRotation_ = rotation;
    // Two tweens on one transform would overwrite each other's rotation.
    rotateTween_.Kill();
    rotateTween_ = engine::Tweens::Rotate(transform(), rotation, 0.5f);
}

void CharacterGraphicQXNew::SetVehicle(const std::shared_ptr<VehicleDataQXNew>& vehicle) {
    if (!vehicle) {
        RemoveVehicle();
        return;
    }
    // Raised before the swap, so during this event CurrentVehicle() still returns the previous
    // vehicle.
    OnEquipVehicle.Raise(vehicle);
    // This also raises OnToggleFly(false), so mounting a flying vehicle sends false and then true.
    RemoveVehicle();
    currentVehicle_ = vehicle;
    if (model_) model_->SetVehicle(vehicle);
    OnToggleFly.Raise(vehicle->IsFly);
}

void CharacterGraphicQXNew::RemoveVehicle() {
    currentVehicle_.reset();
    if (model_) model_->RemoveVehicle();
    OnToggleFly.Raise(false);
}

void CharacterGraphicQXNew::ToggleView(bool isTps) {
    isTps_ = isTps;
    if (model_) model_->ToggleGraphic(isTps);
}

void CharacterGraphicQXNew::SetAnimatorSpeed(float speed) {
    animatorSpeed_ = speed;
    if (model_ && model_->animator) model_->animator->SetSpeed(speed);
}

void CharacterGraphicQXNew::SetMoveSpeed(float speed) {
    moveSpeed_ = speed;
    if (model_ && model_->animator) model_->animator->SetMoveSpeed(speed);
}
