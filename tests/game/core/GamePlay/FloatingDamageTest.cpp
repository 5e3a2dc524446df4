/*
 * Checks the life of a damage number, which fades in, holds, fades out and returns to its pool by
 * tweens that run on real time. The fixture owns a detached prefab, Spawn takes a number from the
 * pool, and Run advances in steps of 0.01 s so that checks can sit close to the phase ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GamePlay/FloatingDamageNew.h"
#include "modules/zem/Pool/PoolObjects.h"
#include "tests/support/EngineFixture.h"

namespace {

class FloatingDamageTest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    FloatingDamageTest() {
        template_ = engine::GameObject::CreateDetached("DamageNumber");
        prefab = &template_->AddComponent<FloatingDamageNew>();
        prefab->canvasGroup = template_->AddComponent<engine::CanvasGroup>();
    }

    FloatingDamageNew& Spawn() { return *ZemExtension::PoolObjects::Ins()->Spawn(*prefab); }
    static float Alpha(const FloatingDamageNew& number) { return number.canvasGroup->Alpha(); }
    // Real-time seconds at 100 frames a second.
    void Run(double seconds) { Step(static_cast<int>(seconds * 100 + 0.5), 0.01); }

    std::unique_ptr<engine::GameObject> template_;
    FloatingDamageNew* prefab = nullptr;
};

// Time scale 0 stops game time, so any progress here comes from real time. The phases take 0.3,
// 1.1 and 0.3 s and end at about 1.7 s.
TEST_F(FloatingDamageTest, FadesInHoldsAndFadesOutOnRealTimeWhilePaused) {
    engine::Time::SetTimeScale(0);
    FloatingDamageNew& number = Spawn();
    EXPECT_EQ(Alpha(number), 0);

    struct Checkpoint {
        double at;  // seconds since the spawn
        float minAlpha, maxAlpha;
        bool pooled;
    };
    const Checkpoint checkpoints[] = {
        {0.15, 0.01f, 0.99f, false},                      // fading in
        {0.31, 1, 1, false},                              // in
        {1.39, 1, 1, false},                              // held 1.1 s
        {1.55, 0.01f, 0.99f, false},                      // fading out
        {1.69, 0, 0.1f, false},      {1.72, 1, 1, true},  // back in the pool, left at alpha 1
    };
    double now = 0;
    for (const Checkpoint& c : checkpoints) {
        // Checkpoints count from the spawn while Run takes a duration, so the time already run is
        // subtracted.
        Run(c.at - now);
        now = c.at;
        SCOPED_TRACE(c.at);
        EXPECT_GE(Alpha(number), c.minAlpha);
        EXPECT_LE(Alpha(number), c.maxAlpha);
        EXPECT_EQ(number.IsInPool(), c.pooled);
    }
}

// Recycling at 1.0 s leaves 0.7 s of the first life. If its tweens survived, they would fade and
// pool the reused number during the 0.9 s run below. The second life ends by 0.9 + 0.85 = 1.75 s.
TEST_F(FloatingDamageTest, NumberTakenAgainStartsAFreshLife) {
    FloatingDamageNew& number = Spawn();
    Run(1.0);
    number.Recycle();  // its owner was done with it early
    number.transform().SetLocalScale({2, 2, 2});

    FloatingDamageNew& again = Spawn();
    // With a different instance, the alpha and scale checks below would say nothing about
    // resetting, so the test stops here.
    ASSERT_EQ(&again, &number) << "the pooled number is reused";
    EXPECT_EQ(Alpha(again), 0);
    EXPECT_EQ(again.transform().LocalScale(), (engine::Vector3{1, 1, 1}));
    Run(0.9);  // past where the first life would have ended
    EXPECT_FALSE(again.IsInPool());
    EXPECT_EQ(Alpha(again), 1);
    Run(0.85);
    EXPECT_TRUE(again.IsInPool());
}

}  // namespace
