#pragma once
// Plants the feet of the BipedIK on its object on the ground below them: each foot is cast for
// downwards and moved onto what it finds (keeping its animated lift) and turned to its slope.
// A foot reaches down only as far as its straightened leg. Off (disabled) it leaves the pose alone.
// The ground is asked of a ground cast; without one the feet stay as animated.
#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

namespace engine {

class BipedIK;

class GrounderIK : public Behaviour {
public:
    struct GroundHit {
        Vector3 point;
        Vector3 normal;  // unit
    };
    // The first ground below origin along direction (unit) within maxDistance on layerMask.
    using GroundCast = std::function<std::optional<GroundHit>(Vector3 origin, Vector3 direction,
                                                              float maxDistance, int layerMask)>;

    void SetGroundCast(GroundCast cast) { cast_ = std::move(cast); }
    float Weight() const { return weight_; }  // [0, 1]
    void SetWeight(float weight) { weight_ = weight; }
    int GroundLayers() const { return groundLayers_; }
    void SetGroundLayers(int mask) { groundLayers_ = mask; }
    // How far up or down a foot may move to reach the ground, world units.
    float MaxStep() const { return maxStep_; }
    void SetMaxStep(float distance) { maxStep_ = distance; }
    // Height of the foot bone above its sole, world units.
    float FootHeight() const { return footHeight_; }
    void SetFootHeight(float height) { footHeight_ = height; }

    // Sets the leg effectors from the ground under the animated feet.
    void PlaceFeet(BipedIK& ik) const;

    // Hands the feet back to the animation.
    void OnDisable() override;

private:
    GroundCast cast_;
    float weight_ = 1;
    int groundLayers_ = 1;
    float maxStep_ = 0.5f;
    float footHeight_ = 0.1f;
};

}  // namespace engine
