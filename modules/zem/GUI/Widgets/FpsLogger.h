#pragma once
// Shows the frames counted over each second of game time, coloured by whether they reach
// goodFps.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace ZemExtension {

class FpsLogger : public engine::Behaviour {
public:
    bool showFps = false;
    engine::Ref<engine::Text> fpsText;
    engine::Color goodFpsColor{0, 1, 0, 1};
    engine::Color badFpsColor{1, 0, 0, 1};
    int goodFps = 55;

    void Update() override;

    void Fields(engine::FieldVisitor& v) {
        v.Field("showFps", showFps);
        v.Field("fpsText", fpsText);
        v.Field("goodFpsColor", goodFpsColor);
        v.Field("badFpsColor", badFpsColor);
        v.Field("goodFps", goodFps);
    }

private:
    int fpsCount = 0;
    float nextTime = 0;  // game time
};

}  // namespace ZemExtension
