#pragma once
// Bobs between two points from where it was created; restarts on every enable.
#include "engine/core/Vector.h"
#include "modules/zem/Animations/BaseYoyoAnimation.h"

namespace ZemExtension {

class YoYoAnimation : public BaseYoyoAnimation {
public:
    bool restart = false;  // jump back to the first point instead of moving back

    bool MustStartInEnable() const override { return true; }
    void Awake() override;
    void Play() override;

    void Fields(engine::FieldVisitor& v) {
        BaseYoyoAnimation::Fields(v);
        v.Field("restart", restart);
    }

private:
    engine::Routine Loop();

    engine::Vector3 root;
};

}  // namespace ZemExtension
