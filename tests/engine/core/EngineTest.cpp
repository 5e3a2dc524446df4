/*
 * Checks the order in which one frame calls behaviour hooks and system stages, and how an
 * installed system is found by class or by interface. The recorders append to one shared list,
 * which the fixture empties before each test, so the list shows how hooks and stages interleave.
 * The lookups are static calls on the current engine, and the last test makes them with no engine
 * present.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

std::vector<std::string> calls;

class StageRecorder : public EngineSystem {
public:
    // Listed in exactly the reverse of frame order, so an engine that followed the list would fail
    // the test.
    static constexpr FrameStage kStages[] = {
        FrameStage::EndOfFrame,    FrameStage::Render,     FrameStage::Cameras,  FrameStage::Tweens,
        FrameStage::Animation,     FrameStage::Navigation, FrameStage::UIEvents, FrameStage::PhysicsStep,
        FrameStage::PhysicsTweens, FrameStage::Input,
    };
    void Step(FrameStage stage) override {
        // Indexed by the stage's numeric value, so the names must stay in the order of the enum.
        static constexpr const char* names[] = {"Input",      "PhysicsTweens", "PhysicsStep", "UIEvents",
                                                "Navigation", "Animation",     "Tweens",      "Cameras",
                                                "Render",     "EndOfFrame"};
        calls.push_back(names[static_cast<int>(stage)]);
    }
};

class HookRecorder : public Behaviour {
public:
    void FixedUpdate() override { calls.push_back("FixedUpdate"); }
    void Update() override { calls.push_back("Update"); }
    void LateUpdate() override { calls.push_back("LateUpdate"); }
};

class Greeter {
public:
    virtual ~Greeter() = default;
};
// Greeter is unrelated to EngineSystem, so finding this system by Greeter means getting from one
// base to the other.
class GreeterSystem : public Greeter, public EngineSystem {};

class EngineTest : public testing::EngineFixture {
protected:
    EngineTest() { calls.clear(); }
};

TEST_F(EngineTest, AFrameRunsHooksAndStagesInFrameOrderWhateverOrderASystemListsThem) {
    engine.AddSystem<StageRecorder>();
    GameObject::Create("A")->AddComponent<HookRecorder>();
    // One frame as long as a physics step gives exactly one FixedUpdate.
    Step(1, engine.TimeData().fixedDeltaTime);  // one physics step
    EXPECT_EQ(calls, (std::vector<std::string>{"Input", "FixedUpdate", "PhysicsTweens", "PhysicsStep",
                                               "UIEvents", "Update", "Navigation", "Animation", "Tweens",
                                               "LateUpdate", "Cameras", "Render", "EndOfFrame"}));
}

TEST_F(EngineTest, ASystemIsFoundByItsClassOrInterfaceAndAMissingOneIsAnEngineError) {
    GreeterSystem& greeter = engine.AddSystem<GreeterSystem>();
    EXPECT_EQ(&Engine::System<GreeterSystem>(), &greeter);
    EXPECT_EQ(Engine::FindSystem<Greeter>(), &greeter);
    EXPECT_EQ(Engine::FindSystem<StageRecorder>(), nullptr);
    // Caught by hand instead of with EXPECT_THROW because the message is checked too.
    try {
        Engine::System<StageRecorder>();
        ADD_FAILURE() << "a missing system must throw";
    } catch (const EngineError& e) {
        EXPECT_STREQ(e.what(), "no StageRecorder is installed in the engine");
    }
}

// A plain TEST, so no fixture creates an engine first.
TEST(EngineAbsentTest, WithoutAnEngineNoSystemIsFound) {
    EXPECT_EQ(Engine::FindSystem<GreeterSystem>(), nullptr);
    EXPECT_THROW(Engine::System<GreeterSystem>(), EngineError);
}

}  // namespace
}  // namespace engine
