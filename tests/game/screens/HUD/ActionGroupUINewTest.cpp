/*
 * Checks which HUD objects are active before and after a course of play exists. The fixture builds
 * a group of two action buttons plus a fly and a normal set, and Shown() flattens their active
 * flags into one vector that the test compares after stepping frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/Managers/GameplayManagerQXNew.h"
#include "game/player/Input/GameObjectActivatorNew.h"
#include "game/screens/HUD/ActionGroupUINew.h"
#include "tests/support/EngineFixture.h"

namespace {

class ActionGroupUITest : public engine::testing::EngineFixture {
protected:
    ActionGroupUITest() {
        engine::GameObject* go = engine::GameObject::Create("Actions");
        // The object stays inactive while its references are filled in, so the component first
        // comes alive with both buttons and both groups in place.
        go->SetActive(false);
        group = &go->AddComponent<ActionGroupUINew>();
        for (const char* name : {"Jump", "Action"})
            group->actionButton.push_back(
                &engine::GameObject::Create(name)->AddComponent<GameObjectActivatorNew>());
        group->flyGroup = engine::GameObject::Create("Fly");
        group->normalGroup = engine::GameObject::Create("Normal");
        // Hidden at the start, so the last true in the first expectation has to come from the
        // component itself.
        group->normalGroup->SetActive(false);
        go->SetActive(true);
    }
    // Order of the flags: Jump, Action, fly group, normal group.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& button : group->actionButton)
            shown.push_back(button->gameObject().ActiveSelf());
        shown.push_back(group->flyGroup->ActiveSelf());
        shown.push_back(group->normalGroup->ActiveSelf());
        return shown;
    }

    ActionGroupUINew* group = nullptr;
};

TEST_F(ActionGroupUITest, ActionsStayHiddenUntilPlayRunsThenTheNormalSetIsKeptShown) {
    Step(2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true})) << "no course of play yet";

    // The course of play's own start is not wanted here: it only has to exist.
    engine::GameObject* go = engine::GameObject::Create("Gameplay");
    go->SetActive(false);
    go->AddComponent<GameplayManagerQXNew>().SetEnabled(false);
    go->SetActive(true);
    ASSERT_NE(GameplayManagerQXNew::Ins(), nullptr);
    // Fly is asked for, yet after the next frame the normal set is still expected shown and the
    // fly set hidden.
    group->ToggleFly(true);
    Step();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, true}));
}

}  // namespace
