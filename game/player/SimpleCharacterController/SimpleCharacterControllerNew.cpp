/*
 * Turns three velocities into one capsule move: charVelocity (walking, jumping, gravity), envForce
 * (decaying pushes) and the force of the ground stood on. Check only reads the surroundings and
 * adjusts these and the state flags; UpdateMovement then moves the capsule. Being grounded depends
 * on a downward velocity, so several methods leave y at -1 rather than 0. While isClimbing_ is
 * set, two chained tweens own the position and the capsule move is skipped.
 */
#include "game/player/SimpleCharacterController/SimpleCharacterControllerNew.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GamePlay/Map/IEnvForceGround.h"
#include "modules/zem/Common/CastExtension.h"

namespace SCharacter {

using engine::Vector3;

namespace {

constexpr float kSnapDistance = 0.3f;  // ground this close below keeps the capsule pressed down
// Below 0 on purpose: CheckGround needs a downward velocity, so a resting capsule stays grounded
// from frame to frame.
constexpr float kSnapVelocity = -1;
constexpr float kClimbApproachSeconds = 0.1f;

Vector3 FlatNormalized(Vector3 v) {
    v.y = 0;
    const float length = engine::Vec3::Magnitude(v);
    return length > 1e-5f ? v / length : Vector3{0, 0, 0};
}

}  // namespace

void SimpleCharacterControllerNew::Awake() {
    controller_ = GetComponent<engine::CharacterController>();
    isGrounded_ = true;
    settingsValid_ = true;
    if (!configs) {
        engine::Log::Error(DebugName() + ": field \"configs\": missing");
        settingsValid_ = false;
    } else if (!configs->IsValid()) {
        settingsValid_ = false;
    }
    // Written as a negated comparison so that a NaN height is refused too.
    if (!(normalHeight > crouchHeight)) {
        engine::Log::Error(DebugName() + ": field \"normalHeight\": must be above crouchHeight");
        settingsValid_ = false;
    }
}

bool SimpleCharacterControllerNew::Running() const {
    const engine::CharacterController* controller = controller_.Get();
    return settingsValid_ && controller && controller->Enabled();
}

Vector3 SimpleCharacterControllerNew::envVelocity() const {
    const engine::Component* ground = standingForceGround_.Get();
    return ground ? dynamic_cast<const IEnvForceGround&>(*ground).Force() : Vector3{0, 0, 0};
}

// The order matters: the ladder sets the vertical velocity that the ground check reads, and the
// ledge check reads the fresh isGrounded_.
void SimpleCharacterControllerNew::Check() {
    if (!Running()) return;
    CheckLadder();
    CheckGround();
    CheckClimb();
}

// The decay also runs while the capsule is switched off; only the move itself tests Running.
void SimpleCharacterControllerNew::UpdateMovement() {
    if (!settingsValid_) return;
    UpdateEnvForce();
    UpdateCharacterMovement();
}

void SimpleCharacterControllerNew::CheckLadder() {
    if (!configs->CanClimbLadder || DisableSpecialAction) return;
    if (IsFlying) {
        isClimbingLadder_ = false;
        return;
    }
    const ZemExtension::CastConfig& cast = configs->LadderCast;
    isClimbingLadder_ = ZemExtension::CastExtension::RayCast(*graphic, cast.Direction, cast.StartOffset,
                                                             Radius() + cast.Distance, cast.Layer)
                            .IsHit;
    // Pushing the stick climbs, letting go holds still: no gravity on a ladder.
    if (isClimbingLadder_) charVelocity.y = moveMagnitude * configs->ClimbLadderUpSpeed;
}

void SimpleCharacterControllerNew::CheckGround() {
    if (IsFlying) {
        standingForceGround_.Reset();
        standingGroundCollider_.Reset();
        isJumping_ = false;
        // Flight counts as grounded, so touching ground on the first check after it raises no
        // OnEnterGround.
        isGrounded_ = true;
        minFallVelocity_ = 0;
        return;
    }
    const ZemExtension::CastConfig& cast = configs->GroundCast;
    // With radius 0.5 the sphere has radius 0.49 and starts 0.51 up, so its underside begins 0.02
    // above the object's position and does not start inside the floor.
    const ZemExtension::CastResultData& result =
        ZemExtension::CastExtension::SphereCast(transform(), cast.Direction, GroundCastOffset(),
                                                GroundCastRadius(), GroundCastDistance(), cast.Layer, true);
    // The shared result is overwritten by the next cast: keep copies.
    const engine::RaycastHit hit = result.Hit;
    // Rising (a jump) is never grounded, even with the ground still under the capsule.
    const bool grounded = result.IsHit && Velocity().y < 0;
    // Set before the grounded test, so a capsule rising off the ground can still report a collider
    // while isGrounded_ is false.
    standingGroundCollider_ = hit.collider;
    if (grounded) {
        // Cross-cast from the interface to the component, which a Ref can hold; envVelocity casts
        // back. Ground without the interface leaves it empty and adds no velocity.
        standingForceGround_ =
            dynamic_cast<engine::Component*>(hit.collider->GetComponent<IEnvForceGround>());
        isJumping_ = false;
        // Taken before the snap below overwrites y, so OnEnterGround receives the landing velocity
        // and not -1.
        minFallVelocity_ = Velocity().y;
        UpdateEdgeFall(hit.point);
        if (transform().Position().y - hit.point.y < kSnapDistance) charVelocity.y = kSnapVelocity;
        // isGrounded_ still holds the last check's answer here, which limits the event to the
        // moment of landing. Listeners therefore still read isGrounded() as false.
        if (!isGrounded_) EnterGround(hit);
    } else {
        standingForceGround_.Reset();
        minFallVelocity_ = std::min(minFallVelocity_, Velocity().y);
    }
    isGrounded_ = grounded;
}

void SimpleCharacterControllerNew::EnterGround(const engine::RaycastHit& hit) {
    StopMove();
    OnEnterGround.Raise(hit, minFallVelocity_);
}

// Only the horizontal distance counts. With NoSlipDistance 0.2, a hit 0.3 along +x, EdgeFallFactor
// 10 and a 0.02 s frame, push is 0.2 and envForce.x changes by -0.06, away from the contact.
void SimpleCharacterControllerNew::UpdateEdgeFall(Vector3 hitPoint) {
    const Vector3 position = transform().Position();
    const Vector3 centre = position + controller_->Center();
    const float dx = hitPoint.x - centre.x;
    const float dz = hitPoint.z - centre.z;
    if (std::sqrt(dx * dx + dz * dz) <= configs->NoSlipDistance) return;
    // A capsule resting on an edge with its centre off the ground slides off.
    const float push = engine::Time::DeltaTime() * configs->EdgeFallFactor;
    envForce.x += (position.x - hitPoint.x) * push;
    envForce.z += (position.z - hitPoint.z) * push;
}

void SimpleCharacterControllerNew::CheckClimb() {
    if (!CanClimb || isClimbing_) return;
    if (isGrounded_ && configs->OnlyClimbWhileFalling) return;
    if (DisableSpecialAction || IsFlying) return;
    const ClimbConfig& climb = configs->ClimbConfig;
    const Vector3 position = transform().Position();
    const Vector3 forward = FlatNormalized(graphic->Forward());
    const Vector3 centre =
        position + forward * (climb.RaycastZ + Radius()) + Vector3{0, climb.RaycastHeight, 0};
    // Both probes must find a ledge and only their midpoint is used, so it makes no difference
    // which side this vector points to.
    Vector3 side = glm::cross(graphic->Forward(), engine::Vec3::up);
    const float sideLength = engine::Vec3::Magnitude(side);
    side = sideLength > 1e-5f ? side / sideLength : Vector3{0, 0, 0};
    Vector3 left, right;
    if (!ClimbRaycast(centre + side * climb.HandDistance, right)) return;
    if (!ClimbRaycast(centre - side * climb.HandDistance, left)) return;
    const Vector3 ledge = (left + right) * 0.5f;
    // The end point lies further on in the direction from body to ledge: a ledge 0.6 ahead with
    // TargetOffset 0.3 gives 0.9 ahead, at the ledge's height.
    climbingPoint_ = ledge + FlatNormalized(ledge - position) * climb.TargetOffset;
    if (CheckOverlapse(ledge)) Climb();
}

bool SimpleCharacterControllerNew::ClimbRaycast(Vector3 origin, Vector3& point) const {
    const ClimbConfig& climb = configs->ClimbConfig;
    engine::RaycastHit hit;
    if (!engine::Engine::System<engine::PhysicsWorld>().SphereCast(
            origin, climb.RaycastRadius, engine::Vec3::down, hit, climb.RaycastDistance,
            {climb.Layer, engine::QueryTriggerInteraction::Ignore}))
        return false;
    // Written even when the slope is then refused, so callers may use the point only on true. The
    // limit is strict: at a threshold of 40, a slope of exactly 40 degrees fails.
    point = hit.point;
    return engine::Vec3::Angle(hit.normal, engine::Vec3::up) < climb.AngleThreshold;
}

bool SimpleCharacterControllerNew::CheckOverlapse(Vector3 ledge) const {
    const float radius = Radius();
    const float height = controller_->Height();
    const Vector3 bottom{ledge.x, ledge.y + radius + 0.1f, ledge.z};
    const Vector3 top{ledge.x, ledge.y + height - radius - 0.1f, ledge.z};
    return engine::Engine::System<engine::PhysicsWorld>()
        .OverlapCapsule(bottom, top, radius - 0.01f, {configs->ClimbConfig.Layer})
        .empty();
}

void SimpleCharacterControllerNew::Climb() {
    BackToRoot();
    isGrounded_ = false;
    isJumping_ = false;
    minFallVelocity_ = 0;
    isClimbing_ = true;
    // Drops the walking speed and leaves a slight fall, so the ground check can report ground once
    // the body is on top.
    charVelocity = {0, -1, 0};
    const Vector3 start = GetStartClimbPoint();
    engine::Log::Info(engine::ToText(engine::Vec3::Distance(start, climbingPoint_)));
    OnStartClimb.Raise();
    // The second stage replaces climbTween_ when the first completes, so EndClimb finds the
    // running stage in the same field.
    climbTween_ = engine::Tweens::Move(transform(), start, kClimbApproachSeconds)
                      .SetEase(engine::Ease::Linear)
                      .OnComplete([this] {
                          climbTween_ =
                              engine::Tweens::Move(transform(), climbingPoint_, configs->ClimbConfig.TimeDo)
                                  .SetEase(engine::Ease::Linear)
                                  .OnComplete([this] {
                                      // Cleared before the event, so listeners already see the
                                      // climb as over.
                                      isClimbing_ = false;
                                      OnFinishClimb.Raise();
                                  });
                      });
}

Vector3 SimpleCharacterControllerNew::GetStartClimbPoint() const {
    const Vector3 position = transform().Position();
    const Vector3 below{climbingPoint_.x, position.y, climbingPoint_.z};
    // Steps back from under the end point towards the body, at most as far as the body itself. An
    // end point 0.9 ahead with BeginOffset.z 0.4 starts the climb 0.5 ahead.
    const Vector3 start = engine::Vec3::MoveTowards(below, position, configs->ClimbConfig.BeginOffset.z);
    return {start.x, climbingPoint_.y - configs->ClimbConfig.BeginOffset.y - graphic->LocalPosition().y,
            start.z};
}

void SimpleCharacterControllerNew::EndClimb() {
    // Without a climb this does nothing, so callers need not check and no stray OnFinishClimb is
    // raised.
    if (!isClimbing_) return;
    climbTween_.Kill();
    isClimbing_ = false;
    OnFinishClimb.Raise();
}

void SimpleCharacterControllerNew::UpdateEnvForce() {
    // At EnvReduceSpeed 5 a 0.02 s frame removes a tenth: 10 becomes 9. Without the clamp a 0.5 s
    // frame would turn 10 into -15; with it the push ends at 0.
    const float fraction = engine::Mathf::Clamp01(engine::Time::DeltaTime() * configs->EnvReduceSpeed);
    envForce -= envForce * fraction;
}

void SimpleCharacterControllerNew::UpdateCharacterMovement() {
    if (isClimbing_ || !Running()) return;
    const float dt = engine::Time::DeltaTime();
    if (!IsFlying && !isClimbingLadder_) {
        charVelocity.y -= configs->Gravity * dt;
        // Limits charVelocity alone; environment velocities are added afterwards and can exceed
        // it.
        charVelocity.y = std::max(charVelocity.y, configs->MinFallVelocity);
    }
    controller_->Move(Velocity() * dt);
}

// isMoving_ follows the input magnitude, not this velocity, so moveMagnitude must be set first.
void SimpleCharacterControllerNew::UpdateMoveVelocity(Vector3 velocity) {
    charVelocity.x = velocity.x;
    charVelocity.z = velocity.z;
    isMoving_ = moveMagnitude > 0.01f;
}

void SimpleCharacterControllerNew::Jump(float force) {
    isJumping_ = true;
    // A rise is added to, a fall is discarded: with force 5, a velocity of 3 becomes 8 and -4
    // becomes 5.
    charVelocity.y = charVelocity.y > 0 ? charVelocity.y + force : force;
    // The jump frame moves twice: here and in the frame's UpdateMovement.
    UpdateCharacterMovement();
}

void SimpleCharacterControllerNew::SetCrouch(bool crouch) {
    const float height = crouch ? crouchHeight : normalHeight;
    controller_->SetHeight(height);
    // Half the height as centre keeps the capsule's bottom at the object's position when the
    // height changes.
    controller_->SetCenter({0, height * 0.5f, 0});
}

void SimpleCharacterControllerNew::SetRadius(float radius) {
    controller_->SetRadius(radius);
}

void SimpleCharacterControllerNew::SetPosition(Vector3 position, engine::Quaternion rotation) {
    EndClimb();
    // Raised before the transform changes, so listeners still find the body at its old place.
    OnExitPosition.Raise();
    charVelocity = {0, 0, 0};
    minFallVelocity_ = 0;
    controller_->SetEnabled(false);
    transform().SetPositionAndRotation(position, rotation);
    // Keeps only the turn about the vertical, so a tilted target rotation does not tip the
    // capsule.
    transform().SetLocalEulerAngles({0, transform().LocalEulerAngles().y, 0});
    // Also switches on a motor that Deactive had switched off.
    controller_->SetEnabled(true);
}

void SimpleCharacterControllerNew::Deactive() {
    EndClimb();
    isGrounded_ = false;
    isJumping_ = false;
    minFallVelocity_ = 0;
    controller_->SetEnabled(false);
    // Together with the cleared isGrounded_, this lets the first ground contact after Active count
    // as a landing.
    charVelocity.y = -1;
    OnExitPosition.Raise();
    StopMove();
}

void SimpleCharacterControllerNew::Active() {
    controller_->SetEnabled(true);
}

void SimpleCharacterControllerNew::BackToRoot() {
    transform().SetParent(root.Get(), true);
}

}  // namespace SCharacter
