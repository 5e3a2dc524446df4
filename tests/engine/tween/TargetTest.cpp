/*
 * Checks how tweens are tied to objects and found again in groups. A Lamp fades its own field and
 * writes each callback to the fixture's trace, so a call after the lamp is gone shows up there.
 * The tests end tweens by destroying the target, or by killing and completing them through an id
 * or a target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// Records into itself from tween callbacks: a call after it is gone would be a use after free.
class Lamp : public Behaviour {
public:
    float intensity = 0;
    // Must be set before a fade runs, because its callbacks use the pointer without a check;
    // MakeLamp does it.
    std::vector<std::string>* trace = nullptr;

    // The lambdas hold a bare this, so SetTarget is what stops them from being called once the
    // lamp is destroyed.
    Tween Fade(float end, float seconds) {
        return Tweens::To<float>([this] { return intensity; }, [this](float v) { intensity = v; }, end,
                                 seconds)
            .SetTarget(*this)
            .OnUpdate([this] { trace->push_back(Name() + " update"); })
            .OnComplete([this] { trace->push_back(Name() + " complete"); })
            .OnKill([this] { trace->push_back(Name() + " kill"); });
    }
};

class TargetTest : public testing::EngineWith<TweenSystem> {
protected:
    Lamp& MakeLamp(const char* name) {
        Lamp& lamp = GameObject::Create(name)->AddComponent<Lamp>();
        lamp.trace = &trace;
        return lamp;
    }
    std::vector<std::string> trace;
};

TEST_F(TargetTest, TweenOfADestroyedObjectStopsWithoutCallingIntoIt) {
    Lamp& lamp = MakeLamp("Lamp");
    Tween fade = lamp.Fade(1, 1);
    Step(2, 0.1);
    Destroy(&lamp.gameObject());
    Step(1, 0.1);  // carried out at the end of this frame
    // Frames before the destruction may have recorded updates; only what comes later counts.
    trace.clear();
    Step(20, 0.1);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(fade.IsActive());
    fade.Complete();  // on a handle of a gone tween: nothing
    EXPECT_TRUE(trace.empty());
}

TEST_F(TargetTest, CompleteOfATweenWhoseTargetIsGoneCallsNothing) {
    Lamp& lamp = MakeLamp("Lamp");
    Tween fade = lamp.Fade(1, 1);
    // No frame runs in between, so Complete itself has to notice that the target is gone.
    DestroyImmediate(&lamp.gameObject());
    fade.Complete();
    EXPECT_TRUE(trace.empty());
}

TEST_F(TargetTest, KillAndCompleteReachTweensByIdAndByTarget) {
    Lamp& a = MakeLamp("A");
    Lamp& b = MakeLamp("B");
    a.Fade(1, 1).SetId("lights");
    b.Fade(1, 1).SetId("lights");
    Transform& door = GameObject::Create("Door")->transform();
    Tweens::Move(door, {0, 5, 0}, 1);
    Tweens::Scale(door, 2.0f, 1);
    Step(1, 0.1);
    trace.clear();

    EXPECT_TRUE(Tweens::IsTweening("lights"));
    EXPECT_EQ(Tweens::Complete("lights"), 2);
    // Each tween goes through all its calls before the next one begins, in the order they were
    // made.
    EXPECT_EQ(trace, (std::vector<std::string>{"A update", "A complete", "A kill", "B update", "B complete",
                                               "B kill"}));
    EXPECT_FALSE(Tweens::IsTweening("lights"));

    EXPECT_TRUE(Tweens::IsTweening(door));
    const Vector3 where = door.Position();
    // The count is 2 because Move and Scale are both bound to the door without a SetTarget call
    // here.
    EXPECT_EQ(Tweens::Kill(door), 2);
    Step(5, 0.1);
    EXPECT_EQ(door.Position(), where);
    EXPECT_EQ(Tweens::Kill("nothing"), 0);
}

TEST_F(TargetTest, ObjectIdGroupsTweensWithoutBindingTheirLife) {
    Lamp& owner = MakeLamp("Owner");
    float v = 0;
    Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1, 1).SetId(owner);
    EXPECT_TRUE(Tweens::IsTweening(owner));
    EXPECT_EQ(Tweens::Kill(owner), 1);
    EXPECT_FALSE(Tweens::IsTweening(owner));
}

}  // namespace
}  // namespace engine
