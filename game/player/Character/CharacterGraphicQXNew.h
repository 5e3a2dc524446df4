#pragma once
// The visual root of a humanoid: owns the current skin model (pooled, swapped by ChangeModel),
// carries the vehicle onto each new model, turns towards a target rotation and shows the model
// in third or first person. The grab pack, when given, always sits on the current model's
// backpack slot.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/GrounderIK.h"
#include "engine/tween/Tween.h"
#include "game/core/Datas/SkinDataQXNew.h"
#include "game/core/Datas/VehicleDataQXNew.h"
#include "game/player/Character/CharacterModelQXNew.h"

class CharacterGraphicQXNew : public engine::Behaviour {
public:
    float rotationSpeed = 0;                  // turn rate towards the target rotation
    engine::Ref<engine::Transform> main;      // parent of the skin model
    engine::Ref<engine::Transform> grabPack;  // may be empty
    bool unscaleAnimation = false;            // animate in real time (paused screens)

    inline static engine::Event<bool> OnToggleFly;
    inline static engine::Event<const std::shared_ptr<VehicleDataQXNew>&> OnEquipVehicle;
    engine::Event<> OnDestroyOldModel;
    engine::Event<CharacterModelQXNew&> OnChangeModel;

    engine::GrounderIK* GrounderIk() const { return grounderIk_.Get(); }
    CharacterModelQXNew* Model() const { return model_.Get(); }
    const std::shared_ptr<VehicleDataQXNew>& CurrentVehicle() const { return currentVehicle_; }
    bool HasVehicle() const { return currentVehicle_ != nullptr; }
    bool IsTps() const { return isTps_; }
    float AnimatorSpeed() const { return animatorSpeed_; }

    void Awake() override;

    void ChangeModel(const SkinDataQXNew& skin);
    void SetRotation(engine::Quaternion rotation);
    void SetTargetRotation(engine::Quaternion rotation) { targetRotation_ = rotation; }
    // A step towards the target; the owner calls it every frame.
    void UpdateRotation();
    // Over 0.5 s, replacing a running turn.
    void RotateTo(engine::Quaternion rotation);
    // None takes the vehicle off.
    void SetVehicle(const std::shared_ptr<VehicleDataQXNew>& vehicle);
    void RemoveVehicle();
    void ToggleView(bool isTps);
    void SetAnimatorSpeed(float speed);
    void SetMoveSpeed(float speed);

    void Fields(engine::FieldVisitor& v) {
        v.Field("rotationSpeed", rotationSpeed);
        v.Field("main", main);
        v.Field("grabPack", grabPack);
        v.Field("unscaleAnimation", unscaleAnimation);
    }

private:
    engine::Tween rotateTween_;
    engine::Quaternion targetRotation_ = engine::Quat::identity;
    engine::Ref<engine::GrounderIK> grounderIk_;
    engine::Ref<CharacterModelQXNew> model_;
    std::shared_ptr<VehicleDataQXNew> currentVehicle_;
    float animatorSpeed_ = 1;
    float moveSpeed_ = 0;
    bool isTps_ = true;
};
