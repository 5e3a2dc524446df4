/*
 * Checks up and down motion around the position an object has when its animation is created. Make
 * places the object at height 2 before activating it, and the tests then compare its height at
 * chosen frames. They cover the pivot and the direction, what re-enabling does to the simple and
 * the complex variant, and the pauses at the turning points.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "modules/zem/Animations/ComplexYoyoAnimation.h"
#include "modules/zem/Animations/YoYoAnimation.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class YoyoAnimationTest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    // The position is set and configure is run while the object is inactive, so that the animation
    // starts from both. The one step afterwards applies the first frame, which later frame counts
    // have to include.
    template <class T>
    T& Make(auto configure) {
        engine::GameObject* go = engine::GameObject::Create("Bob");
        go->SetActive(false);
        go->transform().SetLocalPosition({0, 2, 0});
        T& anim = go->AddComponent<T>();
        configure(anim);
        go->SetActive(true);
        Step();
        return anim;
    }
    float Y(const engine::Component& c) const { return c.transform().LocalPosition().y; }
};

TEST_F(YoyoAnimationTest, BobsBetweenThePivotsPointsOnRealTime) {
    struct Case {
        AnimPivot pivot;
        bool reverse;
        float first, far;
    };
    // The travel is 0.1: Positive runs from 2.0 to 2.1, Center spreads it evenly as 1.95 to 2.05,
    // and reverse swaps the ends.
    for (Case c : {Case{AnimPivot::Positive, false, 2.0f, 2.1f}, Case{AnimPivot::Center, false, 1.95f, 2.05f},
                   Case{AnimPivot::Positive, true, 2.1f, 2.0f}}) {
        engine::Time::SetTimeScale(0);
        auto& anim = Make<YoYoAnimation>([&](YoYoAnimation& a) {
            a.pivot = c.pivot;
            a.reverse = c.reverse;
        });
        EXPECT_NEAR(Y(anim), c.first, 1e-3);
        // 60 frames are one leg of 1 s. Make has already stepped once, so the check falls a frame
        // past the turn, which the wider tolerance allows for.
        Step(60);
        EXPECT_NEAR(Y(anim), c.far, 2e-3);
        Step(60);
        EXPECT_NEAR(Y(anim), c.first, 2e-3);
    }
}

TEST_F(YoyoAnimationTest, ReEnablingRestartsOnlyTheSimpleYoyo) {
    auto& simple = Make<YoYoAnimation>([](YoYoAnimation&) {});
    auto& complex = Make<ComplexYoyoAnimation>([](ComplexYoyoAnimation&) {});
    // About halfway through a leg, so a restart of the simple one from 2.0 is plain to see.
    Step(30);
    simple.gameObject().SetActive(false);
    complex.gameObject().SetActive(false);
    const float complexY = Y(complex);
    simple.gameObject().SetActive(true);
    complex.gameObject().SetActive(true);
    // Read without a step in between, so the restart has to take effect on activation itself.
    EXPECT_NEAR(Y(simple), 2.0f, 1e-4) << "restarted from its creation point";
    EXPECT_EQ(Y(complex), complexY) << "not restarted";
}

TEST_F(YoyoAnimationTest, ReversedComplexYoyoStaysAfterThePointReached) {
    auto& anim = Make<ComplexYoyoAnimation>([](ComplexYoyoAnimation& a) {
        a.reverse = true;
        a.useStay = true;
        // Different lengths show which pause belongs where: timeStay2 holds from 1.0 to 1.7 s at
        // height 2.0, and timeStay1 from 2.7 to 2.9 s at 2.1.
        a.timeStay1 = 0.2f;
        a.timeStay2 = 0.7f;
    });
    EXPECT_NEAR(Y(anim), 2.1f, 2e-3) << "reversed: starts at the far point";
    Step(60);  // 1 s: at its creation point
    EXPECT_NEAR(Y(anim), 2.0f, 2e-3);
    Step(40);  // 1.68 s
    EXPECT_NEAR(Y(anim), 2.0f, 2e-3) << "holding 0.7 s there";
    Step(10);  // 1.85 s
    EXPECT_GT(Y(anim), 2.0f + 2e-3) << "moving on";
    Step(55);  // 2.77 s: arrived at 2.7 s
    EXPECT_NEAR(Y(anim), 2.1f, 2e-3);
    Step(5);  // 2.85 s
    EXPECT_NEAR(Y(anim), 2.1f, 2e-3) << "holding 0.2 s at the far point";
    Step(12);  // 3.05 s
    EXPECT_LT(Y(anim), 2.1f - 3e-3) << "moving back";
}

}  // namespace
}  // namespace ZemExtension
