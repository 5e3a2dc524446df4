#pragma once
// The player's kinematic motor over the object's capsule controller. The player sets the input
// fields (moveMagnitude, IsFlying, DisableSpecialAction), then calls Check and UpdateMovement
// once a frame, in that order: ladder, ground and ledge checks, then environment decay, gravity
// and one capsule move by Velocity. A ledge climb moves the body by tweens alone.
//
// Settings that would move the player wrongly (see IsValid of the settings, and normalHeight
// above crouchHeight) are logged at creation and leave the motor still.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/Tween.h"
#include "game/player/SimpleCharacterController/SCharacterControllerConfigNew.h"

class IEnvForceGround;

namespace SCharacter {

class SimpleCharacterControllerNew : public engine::Behaviour {
public:
    bool drawGizmos = false;  // the editor's scene view only
    std::shared_ptr<SCharacterControllerConfigNew> configs;
    engine::Ref<engine::Transform> graphic;  // its facing aims the ladder ray and the ledge probes
    engine::Ref<engine::Transform> root;     // parent to return to before a ledge climb
    float normalHeight = 2;
    float crouchHeight = 1;
    bool CanClimb = false;  // ledge climbing

    // Written by the player before Check.
    float moveMagnitude = 0;
    bool IsFlying = false;
    bool DisableSpecialAction = false;  // no ladder, no ledge

    engine::Event<const engine::RaycastHit&, float> OnEnterGround;  // the ground hit, minFallVelocity
    engine::Event<> OnStartClimb;
    engine::Event<> OnFinishClimb;
    engine::Event<> OnExitPosition;  // the capsule is about to leave its place

    void Fields(engine::FieldVisitor& v) {
        v.Field("drawGizmos", drawGizmos);
        v.Field("configs", configs);
        v.Field("graphic", graphic);
        v.Field("root", root);
        v.Field("normalHeight", normalHeight);
        v.Field("crouchHeight", crouchHeight);
        v.Field("CanClimb", CanClimb);
    }

    void Awake() override;

    void Check();
    void UpdateMovement();

    void UpdateMoveVelocity(engine::Vector3 velocity);  // x and z taken
    void Jump(float force);
    void SetCrouch(bool crouch);
    void SetRadius(float radius);
    void SetPosition(engine::Vector3 position, engine::Quaternion rotation);
    void Deactive();
    void Active();
    void StopMove() { charVelocity.x = charVelocity.z = 0; }
    void ResetVelocity() { charVelocity = {0, 0, 0}; }
    void ResetFallVelocity() { charVelocity.y = 0; }
    void RemoveGravity() { charVelocity.y = 0; }
    void SetFallVelocity(float velocity) { charVelocity.y = velocity; }
    void AddEnvForce(engine::Vector3 force) { envForce += force; }
    void BackToRoot();
    void EnterGround(const engine::RaycastHit& hit);

    bool IsClimbing() const { return isClimbing_; }
    bool isMoving() const { return isMoving_; }
    bool isGrounded() const { return isGrounded_; }
    bool IsClimbingLadder() const { return isClimbingLadder_; }
    bool IsJumping() const { return isJumping_; }
    engine::Collider* StandingGroundCollider() const { return standingGroundCollider_.Get(); }
    engine::CharacterController* Controller() const { return controller_.Get(); }
    float MinFallVelocity() const { return minFallVelocity_; }
    engine::Vector3 EnvForce() const { return envForce; }
    engine::Vector3 ClimbingPoint() const { return climbingPoint_; }

    engine::Vector3 envVelocity() const;
    engine::Vector3 Velocity() const { return charVelocity + envForce + envVelocity(); }
    engine::Vector3 GroundCastOffset() const { return {0, Radius() + 0.01f, 0}; }
    float GroundCastRadius() const { return Radius() - 0.01f; }
    float GroundCastDistance() const { return configs->GroundCast.Distance; }

private:
    bool Running() const;
    float Radius() const { return controller_->Radius(); }
    void CheckLadder();
    void CheckGround();
    void UpdateEdgeFall(engine::Vector3 hitPoint);
    void CheckClimb();
    bool ClimbRaycast(engine::Vector3 origin, engine::Vector3& point) const;
    bool CheckOverlapse(engine::Vector3 ledge) const;
    void Climb();
    engine::Vector3 GetStartClimbPoint() const;
    // A climb cut short by a teleport or a switch-off ends as one that finished.
    void EndClimb();
    void UpdateEnvForce();
    void UpdateCharacterMovement();

    engine::Ref<engine::CharacterController> controller_;
    bool settingsValid_ = false;
    engine::Vector3 charVelocity{0, 0, 0};
    engine::Vector3 envForce{0, 0, 0};
    engine::Vector3 climbingPoint_{0, 0, 0};
    float minFallVelocity_ = 0;
    engine::Ref<engine::Component> standingForceGround_;  // implements IEnvForceGround
    engine::Ref<engine::Collider> standingGroundCollider_;
    engine::Tween climbTween_;
    bool isClimbing_ = false;
    bool isMoving_ = false;
    bool isGrounded_ = true;
    bool isClimbingLadder_ = false;
    bool isJumping_ = false;
};

}  // namespace SCharacter
