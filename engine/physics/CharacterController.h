#pragma once
// An upright capsule moved by Move with collide-and-slide against non-trigger colliders
// of the layers its own layer collides with (its own object's and children's left out). It follows direct
// writes to its transform, and it never pushes bodies. As a collider it gets trigger callbacks.
#include <cstdint>

#include "engine/core/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

enum class CollisionFlags : uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<uint32_t>(flags) & static_cast<uint32_t>(flag)) != 0;
}

class CharacterController : public Collider {
public:
    void Fields(FieldVisitor& v) {
        Collider::Fields(v);
        v.Field("radius", radius_);
        v.Field("height", height_);
        v.Field("slopeLimit", slopeLimit_);
        v.Field("stepOffset", stepOffset_);
        v.Field("skinWidth", skinWidth_);
        v.Field("minMoveDistance", minMoveDistance_);
    }

    // Moves by delta (world metres), sliding along what it hits; returns what it touched.
    // A move shorter than the minimum move distance is skipped.
    CollisionFlags Move(Vector3 delta);
    bool IsGrounded() const { return HasFlag(collisionFlags_, CollisionFlags::Below); }
    CollisionFlags Flags() const { return collisionFlags_; }
    // Displacement of the last Move over the last step length, metres per second.
    Vector3 Velocity() const { return velocity_; }

    float Radius() const { return radius_; }
    void SetRadius(float radius);  // metres, > 0
    float Height() const { return height_; }
    void SetHeight(float height);  // metres tip to tip, at least 2 * radius
    float SlopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }  // steepest walkable, 0..90
    float StepOffset() const { return stepOffset_; }
    void SetStepOffset(float metres) { stepOffset_ = metres; }  // tallest step climbed, >= 0
    float SkinWidth() const { return skinWidth_; }
    void SetSkinWidth(float metres) { skinWidth_ = metres; }  // gap kept to surfaces, > 0
    float MinMoveDistance() const { return minMoveDistance_; }
    void SetMinMoveDistance(float metres) { minMoveDistance_ = metres; }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;

private:
    struct Slide;
    Vector3 SlideAlong(Vector3 position, Vector3 motion, bool vertical, float wallAbove, Slide& slide) const;
    bool Walkable(Vector3 normal) const;
    bool OnWalkableEdge(const RaycastHit& hit, Vector3 position) const;

    float radius_ = 0.5f;
    float height_ = 2;
    float slopeLimit_ = 45;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    float minMoveDistance_ = 0.001f;
    CollisionFlags collisionFlags_ = CollisionFlags::None;
    Vector3 velocity_{0, 0, 0};
};

}  // namespace engine
