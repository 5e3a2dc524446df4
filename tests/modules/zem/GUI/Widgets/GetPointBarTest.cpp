/*
 * Flies five icons to a bar while the game is paused and checks the callbacks: one step for each
 * arrival, then a single finish. The icon template is built outside the scene, the target image
 * belongs to the bar, and Get starts the flight that the following frames carry out.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "modules/zem/GUI/Widgets/GetPointBar.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class GetPointBarTest : public engine::testing::EngineWith<engine::TweenSystem> {};

TEST_F(GetPointBarTest, EveryIconArrivesOnRealTimeThenTheFlightFinishes) {
    auto iconTemplate = engine::GameObject::CreateDetached("Coin");
    iconTemplate->AddComponent<engine::RectTransform>();
    auto& icon = iconTemplate->AddComponent<JumpIcon>();
    icon.iconImage = &iconTemplate->AddComponent<engine::Image>();

    engine::GameObject* bar = engine::GameObject::Create("CoinBar");
    auto& points = bar->AddComponent<GetPointBar>();
    engine::GameObject* barIcon = engine::GameObject::Create("Icon", &bar->transform());
    barIcon->AddComponent<engine::RectTransform>().SetSizeDelta({64, 64});
    points.target = &barIcon->AddComponent<engine::Image>();
    points.iconPrefab = &icon;

    // With game time stopped, the icons can arrive only if their tweens run on real time.
    engine::Time::SetTimeScale(0);
    int steps = 0, finished = 0;
    float lastArrival = 0;
    const float start = engine::Time::UnscaledTime();
    points.Get(
        5, {300, 200, 0},
        [&] {
            ++steps;
            lastArrival = engine::Time::UnscaledTime() - start;
        },
        [&] { ++finished; });
    // 100 frames of 0.02 s make 2 s, leaving a margin after the last arrival at about 1.6 s.
    Step(100, 0.02);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(lastArrival, 1.6f, 0.05f);
    // The target must be back at its normal size once the arrivals are over.
    EXPECT_NEAR(barIcon->transform().LocalScale().x, 1.0f, 1e-4);
    // Whatever this search still finds was not put away after landing and is reported by name.
    for (JumpIcon* flown : bar->GetComponentsInChildren<JumpIcon>())
        ADD_FAILURE() << "icon left active: " << flown->gameObject().Name();
}

}  // namespace
}  // namespace ZemExtension
