/*
 * Runs a progress bar on a filled image under the tween system and checks both ways to learn that
 * it is full: a callback and a coroutine that awaits the fill. Frames are stepped by hand, so each
 * check falls at a known moment of the fill.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "game/core/GamePlay/Map/ProgressBarQXNew.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

class ProgressBarTest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    ProgressBarTest() {
        GameObject& object = *GameObject::Create("Bar");
        image = &object.AddComponent<engine::Image>();
        image->SetImageType(engine::Image::Type::Filled);
        progress = &object.AddComponent<ProgressBarQXNew>();
        progress->bar = *image;
        Step();
    }

    engine::Image* image;
    ProgressBarQXNew* progress;
};

// Waits on the bar the way a scanner does.
class Waiter : public engine::Behaviour {
public:
    // Must be set before Wait is started, since the routine dereferences it.
    ProgressBarQXNew* bar = nullptr;
    bool done = false;
    engine::Routine Wait(float seconds) {
        co_await bar->Fill(seconds);
        done = true;
    }
};

TEST_F(ProgressBarTest, AFillStartsEmptyRunsLinearlyAndReportsWhenFull) {
    int finished = 0;
    progress->Fill(1, [&finished] { ++finished; });
    EXPECT_EQ(image->FillAmount(), 0);
    // 25 frames of 0.02 s make 0.5 s, half of the one-second fill, so a linear bar stands at 0.5.
    Step(25, 0.02);
    EXPECT_NEAR(image->FillAmount(), 0.5f, 1e-3f);
    EXPECT_EQ(finished, 0);
    Step(25, 0.02);
    EXPECT_EQ(image->FillAmount(), 1);
    EXPECT_EQ(finished, 1);

    progress->Fill(0, [&finished] { ++finished; });
    Step();
    EXPECT_EQ(image->FillAmount(), 1) << "a zero-time fill is full at the first frame";
    EXPECT_EQ(finished, 2);
}

TEST_F(ProgressBarTest, ARoutineWaitsUntilTheBarIsFull) {
    auto& waiter = GameObject::Create("Scanner")->AddComponent<Waiter>();
    waiter.bar = progress;
    waiter.StartRoutine(waiter.Wait(0.5f));
    // 20 frames make 0.4 s, short of the 0.5 s fill; six more reach 0.52 s, just past its end.
    Step(20, 0.02);
    EXPECT_FALSE(waiter.done);
    EXPECT_LT(image->FillAmount(), 1);
    Step(6, 0.02);
    EXPECT_TRUE(waiter.done);
    EXPECT_EQ(image->FillAmount(), 1);
}

}  // namespace
