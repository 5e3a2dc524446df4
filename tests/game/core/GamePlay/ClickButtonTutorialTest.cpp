/*
 * Checks that a tutorial hint hides when its button is clicked and stays hidden on later starts,
 * through a preference flag whose key ends in the hint's id. The fixture supplies one button and
 * an emptied in-memory store, and a later start is played by creating another hint with the same
 * id.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/data/Prefs.h"
#include "engine/ui/Button.h"
#include "game/core/GamePlay/ClickButtonTutorialNew.h"
#include "tests/support/EngineFixture.h"

namespace {

class ClickButtonTutorialTest : public engine::testing::EngineFixture {
protected:
    ClickButtonTutorialTest() {
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
        button = &engine::GameObject::Create("ShopButton")->AddComponent<engine::Button>();
    }

    // The button and id are set before the step, so they are in place when the frame runs the
    // component.
    ClickButtonTutorialNew& Hint(const std::string& id) {
        auto& hint = engine::GameObject::Create("Hint")->AddComponent<ClickButtonTutorialNew>();
        hint.button = button;
        hint.id = id;
        Step();
        return hint;
    }

    engine::Button* button = nullptr;
};

TEST_F(ClickButtonTutorialTest, ClickedHintStaysHiddenOnLaterStarts) {
    ClickButtonTutorialNew& first = Hint("shop");
    EXPECT_TRUE(first.gameObject().ActiveSelf());
    EXPECT_FALSE(first.IsClicked());

    button->onClick.Raise();
    EXPECT_FALSE(first.gameObject().ActiveSelf());
    EXPECT_EQ(engine::Prefs::GetInt("is_clicked_button_shop"), 1);

    EXPECT_FALSE(Hint("shop").gameObject().ActiveSelf()) << "a later start";
    EXPECT_TRUE(Hint("skins").gameObject().ActiveSelf()) << "another button's hint keeps its own flag";
}

}  // namespace
