/*
 * Checks endless animations: growing dots, spinning, pulsing and colour cycling. The tests step
 * the engine by fixed amounts and read the text, transform or image that the animation changes.
 * They also pin down which clock is used: the dots go on at time scale 0, while the colours stand
 * still.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modules/zem/Animations/ColoringAnim.h"
#include "modules/zem/Animations/LoadingTextAnim.h"
#include "modules/zem/Animations/ScaleAnim.h"
#include "modules/zem/Animations/SpinningAnim.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class LoopingAnimTest : public engine::testing::EngineWith<engine::TweenSystem> {};

TEST_F(LoopingAnimTest, LoadingTextGrowsItsDotsEveryHalfSecondOfRealTime) {
    engine::Time::SetTimeScale(0);
    engine::GameObject* go = engine::GameObject::Create("Loading");
    engine::Text& text = go->AddComponent<engine::Text>();
    go->AddComponent<LoadingTextAnim>();
    std::vector<std::string> shown;
    for (int frame = 0; frame < 25; ++frame) {  // 2.5 s
        Step(1, 0.1);
        // Only changes are kept, so 25 frames shrink to five states, one per half second. The
        // empty check must come first, because back on an empty vector is undefined.
        if (shown.empty() || shown.back() != text.GetText()) shown.push_back(text.GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading"}));
}

TEST_F(LoopingAnimTest, StopRestoresTheRestingLook) {
    engine::GameObject* go = engine::GameObject::Create("Egg");
    auto& spin = go->AddComponent<SpinningAnim>();
    spin.spinY = true;
    auto& pulse = go->AddComponent<ScaleAnim>();
    Step(20);
    EXPECT_LT(go->transform().LocalScale().x, 1.0f);
    EXPECT_GT(std::abs(go->transform().LocalEulerAngles().y), 1.0f);
    spin.Stop();
    pulse.Stop();
    // The look is read 20 frames after stopping, so a loop that went on would show up here.
    Step(20);
    EXPECT_EQ(go->transform().LocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_NEAR(go->transform().LocalEulerAngles().y, 0, 1e-3);
}

TEST_F(LoopingAnimTest, ColouringCyclesTheImageOnGameTimeAndAnEmptyListChangesNothing) {
    for (bool withColours : {true, false}) {
        engine::GameObject* go = engine::GameObject::Create("Glow");
        // Kept inactive until the duration and the colours are set, so that the animation starts
        // with them.
        go->SetActive(false);
        engine::Image& image = go->AddComponent<engine::Image>();
        image.SetColor(engine::Color::White());
        auto& colouring = go->AddComponent<ColoringAnim>();
        colouring.timeDo = 0.5f;
        if (withColours) colouring.colors = {engine::Color::Red(), engine::Color::Blue()};
        go->SetActive(true);
        // 33 frames are 0.55 s: red is reached at 0.5 s and the way to blue has just begun, so red
        // is still above 0.5 and green is 0. An untouched white image has green at 1 and fails
        // that condition.
        Step(33);  // red reached, on the way to blue
        const engine::Color reached = image.GetColor();
        EXPECT_EQ(reached.r > 0.5f && reached.g == 0, withColours);
        engine::Time::SetTimeScale(0);
        Step(60);
        EXPECT_EQ(image.GetColor(), reached) << "game time stands still";
        if (!withColours) {
            EXPECT_EQ(reached, engine::Color::White());
        }
        // The time scale is global; left at 0, it would keep the second pass from moving at all.
        engine::Time::SetTimeScale(1);
    }
}

}  // namespace
}  // namespace ZemExtension
