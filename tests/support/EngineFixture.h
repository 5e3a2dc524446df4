#pragma once
// A fresh engine on a manual clock for each test; Step() runs whole frames. EngineWith adds
// the engine systems a test needs, in the order listed.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"

namespace engine::testing {

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() : engine(std::make_unique<ManualClock>()) {}

    // Runs frames of dt seconds each (default: 60 frames a second).
    void Step(int frames = 1, double dt = 1.0 / 60.0) { engine.Step(dt, frames); }

    Engine engine;
};

template <class... Systems>
class EngineWith : public EngineFixture {
protected:
    EngineWith() { (engine.AddSystem<Systems>(), ...); }
};

}  // namespace engine::testing
