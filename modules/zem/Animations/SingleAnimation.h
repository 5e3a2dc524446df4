#pragma once
// A one-shot animation a caller plays with a finish callback and can stop.
#include <functional>

#include "engine/core/Behaviour.h"

namespace ZemExtension {

class SingleAnimation : public engine::Behaviour {
public:
    // finish may be empty.
    virtual void Play(std::function<void()> finish) = 0;
    virtual void Stop() = 0;
};

}  // namespace ZemExtension
