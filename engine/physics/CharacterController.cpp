#include "engine/physics/CharacterController.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
constexpr int kMaxSlides = 4;
constexpr float kTinyMove = 1e-5f;
}  // namespace

struct CharacterController::Slide {
    CollisionFlags flags = CollisionFlags::None;
    bool steepLanding = false;  // a downward sweep ended on a slope too steep to stand on
};

void CharacterController::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CharacterController::BuildShape(Vector3) const {
    return std::make_unique<btCapsuleShape>(radius_, std::max(0.f, height_ - 2 * radius_));
}

bool CharacterController::Walkable(Vector3 normal) const {
    return normal.y >= std::cos(slopeLimit_ * Mathf::Deg2Rad) - 1e-4f;
}

// Landing on the rim of a ledge gives a steep normal from the capsule's round bottom; the
// ground just past the rim tells whether it can be stood on.
bool CharacterController::OnWalkableEdge(const RaycastHit& hit, Vector3 position) const {
    Vector3 outward = Vec3::Normalized(Vector3{hit.point.x - position.x, 0, hit.point.z - position.z});
    Vector3 probe = hit.point + outward * 0.02f + Vector3{0, 0.05f, 0};
    RaycastHit ground;
    QueryFilter filter{Engine::System<PhysicsWorld>().CollisionMaskOf(gameObject().Layer()),
                       QueryTriggerInteraction::Ignore, &transform()};
    return Engine::System<PhysicsWorld>().Raycast(probe, Vec3::down, ground, 0.1f, filter) &&
           Walkable(ground.normal);
}

// Sweeps the capsule (centred at position) along motion, stopping a skin width short of
// what it hits and sliding the rest along the surface. Vertical moves stop on ground and
// ceilings and slide only down slopes too steep to stand on; horizontal moves climb
// walkable slopes and slide along walls without climbing them. A hit above wallAbove
// (world height) is a wall whatever its normal: the rim of a ledge too tall to step on.
Vector3 CharacterController::SlideAlong(Vector3 position, Vector3 motion, bool vertical, float wallAbove,
                                        Slide& slide) const {
    PhysicsWorld& world = Engine::System<PhysicsWorld>();
    QueryFilter filter{world.CollisionMaskOf(gameObject().Layer()), QueryTriggerInteraction::Ignore,
                       &transform()};
    float half = std::max(0.f, height_ * 0.5f - radius_);
    for (int i = 0; i < kMaxSlides; ++i) {
        float distance = Vec3::Magnitude(motion);
        if (distance < kTinyMove) break;
        Vector3 direction = motion / distance;
        RaycastHit hit;
        Vector3 axis{0, half, 0};
        if (!world.CapsuleCast(position + axis, position - axis, radius_, direction, hit,
                               distance + skinWidth_, filter)) {
            return position + motion;
        }
        Vector3 n = hit.normal;
        // Keep the skin across the surface, not along the motion, so glancing moves keep it too.
        float approach = std::max(-glm::dot(direction, n), 0.1f);
        float travel = std::clamp(hit.distance - skinWidth_ / approach, 0.f, distance);
        position += direction * travel;
        Vector3 rest = direction * (distance - travel);
        bool belowWall = hit.point.y <= wallAbove;
        bool walkable = vertical
                            ? Walkable(n) || (direction.y < 0 && belowWall && OnWalkableEdge(hit, position))
                            : Walkable(n) && belowWall;
        if (walkable)
            slide.flags = slide.flags | CollisionFlags::Below;
        else if (n.y < -0.01f)
            slide.flags = slide.flags | CollisionFlags::Above;
        else
            slide.flags = slide.flags | CollisionFlags::Sides;
        if (vertical) {
            if (walkable || n.y < 0) break;
            if (direction.y < 0) slide.steepLanding = true;
            motion = Vec3::ProjectOnPlane(rest, n);
        } else if (walkable) {
            motion = Vec3::ProjectOnPlane(rest, n);
        } else {
            Vector3 flat = Vec3::Normalized({n.x, 0, n.z});
            if (flat == Vec3::zero) break;
            motion = rest - flat * glm::dot(rest, flat);
        }
    }
    return position;
}

CollisionFlags CharacterController::Move(Vector3 delta) {
    if (!IsActiveAndEnabled() || Vec3::Magnitude(delta) < minMoveDistance_) return CollisionFlags::None;
    Vector3 start = transform().Position() + Center();
    Vector3 horizontal{delta.x, 0, delta.z};
    float rise = std::max(delta.y, 0.f);
    float fall = std::max(-delta.y, 0.f);
    bool canStep = stepOffset_ > 0 && IsGrounded() && Vec3::Magnitude(horizontal) > kTinyMove;

    float feet = start.y - std::max(height_ * 0.5f, radius_);
    float slopeRise = radius_ * (1 - std::cos(slopeLimit_ * Mathf::Deg2Rad));
    float wallAbove = feet + std::max(stepOffset_, slopeRise) + skinWidth_;

    auto attempt = [&](float stepUp, Slide& slide) {
        Vector3 p = SlideAlong(start, {0, rise + stepUp, 0}, true, wallAbove, slide);
        float stepped = std::clamp(p.y - start.y - rise, 0.f, stepUp);
        p = SlideAlong(p, horizontal, false, wallAbove, slide);
        return SlideAlong(p, {0, -(fall + stepped), 0}, true, wallAbove, slide);
    };
    auto progress = [&](Vector3 end) {
        return Vec3::Magnitude(Vector3{end.x - start.x, 0, end.z - start.z});
    };
    Slide slide;
    Vector3 end = attempt(0, slide);
    // Blocked sideways: try stepping up. The step must end higher and further, on walkable
    // ground (or it would climb steep slopes step by step).
    if (canStep && HasFlag(slide.flags, CollisionFlags::Sides)) {
        Slide stepped;
        Vector3 alternative = attempt(stepOffset_, stepped);
        if (!stepped.steepLanding && alternative.y > end.y + kTinyMove &&
            progress(alternative) > progress(end) + kTinyMove) {
            end = alternative;
            slide = stepped;
        }
    }
    transform().SetPosition(end - Center());
    collisionFlags_ = slide.flags;
    float dt = Time::DeltaTime();
    velocity_ = dt > 0 ? (end - start) / dt : Vec3::zero;
    return collisionFlags_;
}

}  // namespace engine
