/*
 * Moves between two points that Awake reads once, so Awake must run before Play starts the loop.
 */
#include "modules/zem/Animations/ComplexYoyoAnimation.h"

#include "engine/core/Transform.h"

namespace ZemExtension {

void ComplexYoyoAnimation::Awake() {
    savePath = GetMovePath();
}

void ComplexYoyoAnimation::Play() {
    StartRoutine(Loop());
}

engine::Routine ComplexYoyoAnimation::Loop() {
    transform().SetLocalPosition(savePath[0]);
    co_await Wait(timeDelay);
    while (true) {
        // With reverse on, this leg uses timeDo2 and timeStay2, and the leg back uses timeDo1 and
        // timeStay1.
        co_await Leg(savePath[1], TimeDo1(), TimeStay1());
        co_await Leg(savePath[0], TimeDo2(), TimeStay2());
    }
}

}  // namespace ZemExtension
