/*
 * Alternates legs between two points, or repeats the first leg with a jump back when restart is
 * set.
 */
#include "modules/zem/Animations/YoYoAnimation.h"

#include "engine/core/Transform.h"

namespace ZemExtension {

void YoYoAnimation::Awake() {
    root = transform().LocalPosition();
}

void YoYoAnimation::Play() {
    StartRoutine(Loop());
}

engine::Routine YoYoAnimation::Loop() {
    // Returns to the saved position before GetMovePath runs, so the path is not read from wherever
    // the last run left the object.
    transform().SetLocalPosition(root);
    const auto path = GetMovePath();
    transform().SetLocalPosition(path[0]);
    co_await Wait(timeDelay);
    while (true) {
        if (restart) transform().SetLocalPosition(path[0]);
        co_await Leg(path[1], timeDo1, timeStay1);
        if (!restart) co_await Leg(path[0], timeDo2, timeStay2);
    }
}

}  // namespace ZemExtension
