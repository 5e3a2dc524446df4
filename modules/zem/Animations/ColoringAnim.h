#pragma once
// Cycles the colour of the sprite renderer (else the UI image) on its object through a
// list, on game time.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "modules/zem/Animations/LoopingAnim.h"

namespace ZemExtension {

class ColoringAnim : public LoopingAnim {
public:
    float timeDo = 1;  // seconds per colour
    std::vector<engine::Color> colors;

    void Play() override;
    void Stop() override;

    void Fields(engine::FieldVisitor& v) {
        LoopingAnim::Fields(v);
        v.Field("timeDo", timeDo);
        v.Field("colors", colors);
    }

private:
    engine::Routine Cycle();
    std::string TweenId() const;
};

}  // namespace ZemExtension
