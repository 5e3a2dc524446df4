#pragma once
// Plants the feet of the BipedIK on its object on the ground below them: each foot is cast for
// downwards and moved onto what it finds (keeping its animated lift) and turned to its slope.
// A foot reaches down only as far as its straightened leg. Off (disabled) it leaves the pose alone.
// Ground is any collider on the ground layers, never a trigger.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Layers.h"

namespace engine {

class BipedIK;

class GrounderIK : public Behaviour {
public:
    float Weight() const { return weight_; }  // [0, 1]
    void SetWeight(float weight) { weight_ = weight; }
    LayerMask GroundLayers() const { return groundLayers_; }
    void SetGroundLayers(LayerMask mask) { groundLayers_ = mask; }
    // How far up or down a foot may move to reach the ground, world units.
    float MaxStep() const { return maxStep_; }
    void SetMaxStep(float distance) { maxStep_ = distance; }
    // Height of the foot bone above its sole, world units.
    float FootHeight() const { return footHeight_; }
    void SetFootHeight(float height) { footHeight_ = height; }

    void Fields(FieldVisitor& v) {
        v.Field("weight", weight_);
        int layers = static_cast<int>(groundLayers_.value);  // saved as its bits
        v.Field("groundLayers", layers);
        groundLayers_.value = static_cast<uint32_t>(layers);
        v.Field("maxStep", maxStep_);
        v.Field("footHeight", footHeight_);
    }

    // Sets the leg effectors from the ground under the animated feet.
    void PlaceFeet(BipedIK& ik) const;

    // Hands the feet back to the animation.
    void OnDisable() override;

private:
    float weight_ = 1;
    LayerMask groundLayers_ = LayerMask::Of(0);
    float maxStep_ = 0.5f;
    float footHeight_ = 0.1f;
};

}  // namespace engine
