#pragma once
// Scrolls the main texture of its renderer's material, on game time.
#include "engine/core/Vector.h"
#include "modules/zem/Animations/LoopingAnim.h"

namespace ZemExtension {

class MaterialOffsetAnim : public LoopingAnim {
public:
    engine::Vector2 deltaSpeed;  // texture units per second

    void Play() override { isPlaying = true; }
    void Stop() override { isPlaying = false; }
    bool IsPlaying() const { return isPlaying; }
    void Update() override;

    void Fields(engine::FieldVisitor& v) {
        LoopingAnim::Fields(v);
        v.Field("deltaSpeed", deltaSpeed);
    }

private:
    bool isPlaying = false;
};

}  // namespace ZemExtension
