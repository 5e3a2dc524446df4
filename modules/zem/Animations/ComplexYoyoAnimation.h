#pragma once
// A yo-yo whose path is fixed when created and whose durations belong to the point reached,
// whichever way it runs. Starts before its first frame only, unless startInEnable.
#include <array>

#include "modules/zem/Animations/BaseYoyoAnimation.h"

namespace ZemExtension {

class ComplexYoyoAnimation : public BaseYoyoAnimation {
public:
    void Awake() override;
    void Play() override;

    float TimeDo1() const { return reverse ? timeDo2 : timeDo1; }
    float TimeDo2() const { return reverse ? timeDo1 : timeDo2; }
    float TimeStay1() const { return reverse ? timeStay2 : timeStay1; }
    float TimeStay2() const { return reverse ? timeStay1 : timeStay2; }

private:
    engine::Routine Loop();

    std::array<engine::Vector3, 2> savePath;
};

}  // namespace ZemExtension
