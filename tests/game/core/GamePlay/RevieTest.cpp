/*
 * Checks how Revie takes a dead object out of play and returns it after a delay in game time. The
 * fixture takes away all of the bot's health, a test hands the bot to Recycle, and Run moves the
 * clock past the delay. The restored counter tells whether the callback ran.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/GamePlay/HealthNew.h"
#include "game/core/GamePlay/Revie.h"
#include "tests/support/EngineFixture.h"

namespace {

class RevieTest : public engine::testing::EngineFixture {
protected:
    RevieTest() {
        engine::GameObject::Create("Revie")->AddComponent<Revie>();
        bot = engine::GameObject::Create("PoliceBot");
        health = &bot->AddComponent<HealthNew>();
        health->maxHP = "100";
        Step();
        health->TakeDamage(BigMoneyNew(100));
    }
    // Seconds at 20 frames a second.
    void Run(double seconds) { Step(static_cast<int>(seconds * 20 + 0.5), 0.05); }

    engine::GameObject* bot = nullptr;
    HealthNew* health = nullptr;
    int restored = 0;
};

TEST_F(RevieTest, BringsTheObjectBackWithFullHealthAfterTheDelayOfGameTime) {
    Revie::Ins()->Recycle(*bot, 10, [this] { ++restored; });
    EXPECT_FALSE(bot->ActiveSelf());

    engine::Time::SetTimeScale(0);
    Run(20);  // paused: the wait stands still
    engine::Time::SetTimeScale(1);
    // 9.9 s is 198 frames of 0.05 s and the later 0.2 s adds 4, so the checks stand just before
    // and just after the 10 s mark.
    Run(9.9);
    EXPECT_FALSE(bot->ActiveSelf());
    EXPECT_EQ(restored, 0);

    Run(0.2);
    EXPECT_TRUE(bot->ActiveSelf());
    EXPECT_EQ(health->CurrentHP().ToString(), "100");
    EXPECT_EQ(restored, 1);
}

TEST_F(RevieTest, ObjectDestroyedWhileWaitingStaysGoneAndNoCallbackRuns) {
    engine::LogCapture log;
    Revie::Ins()->Recycle(*bot, 10, [this] { ++restored; });
    Run(5);
    // Destroyed halfway through the wait, then run on to 15 s, well past the moment of return.
    engine::Destroy(bot);
    Run(10);
    EXPECT_EQ(restored, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
