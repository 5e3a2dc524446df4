#pragma once
// What both yo-yo animations share: the path settings and one leg of the move.
#include <array>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "modules/zem/Animations/AnimMovePath.h"
#include "modules/zem/Animations/LoopingAnim.h"

namespace ZemExtension {

class BaseYoyoAnimation : public LoopingAnim {
public:
    bool reverse = false;
    float distance = 0.1f;  // local units
    float timeDo1 = 1;      // seconds
    float timeDo2 = 1;
    float timeDelay = 0;
    bool useStay = false;
    float timeStay1 = 0;
    float timeStay2 = 0;
    engine::Ease ease = engine::Ease::InOutSine;
    AnimAxis axis = AnimAxis::Y;
    AnimPivot pivot = AnimPivot::Positive;
    bool alwayUpdate = true;  // real time; game time when off

    // From the current local position.
    std::array<engine::Vector3, 2> GetMovePath() const;
    // Leaves the object where it is.
    void Stop() override;

    void Fields(engine::FieldVisitor& v);

protected:
    engine::Routine Wait(float seconds) const;
    // Moves to point over seconds, then stays when useStay.
    engine::Routine Leg(engine::Vector3 point, float seconds, float stay);

private:
    engine::Tween playingTween;
};

}  // namespace ZemExtension
