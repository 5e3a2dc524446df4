/*
 * Checks that pressing a HUD hand button fires the arm on that button's side of the pack belonging
 * to the manager's current player. The fixture sets up a disabled gameplay manager, and the test
 * presses the same button before and after giving it a player.
 */
#include "game/screens/HUD/FireGrabPackButtonNew.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/core/Managers/GameplayManagerQXNew.h"
#include "tests/game/player/GrabPack/GrabPackFixture.h"

namespace {

class FireGrabPackButtonTest : public grabpack_testing::GrabPackFixture {
protected:
    FireGrabPackButtonTest() {
        engine::GameObject* go = engine::GameObject::Create("Gameplay");
        go->SetActive(false);
        gameplay = &go->AddComponent<GameplayManagerQXNew>();
        gameplay->SetEnabled(false);  // answers who the player is, plays nothing
        go->SetActive(true);
        InitWithHands();
    }
    engine::Button& HandButton(HandSide side) {
        engine::GameObject* go = engine::GameObject::Create("Hand button");
        auto& button = go->AddComponent<engine::Button>();
        go->AddComponent<FireGrabPackButtonNew>().side = side;
        return button;
    }

    // Its player field is left unset by the constructor, which gives the test its "no player yet"
    // phase.
    GameplayManagerQXNew* gameplay;
};

TEST_F(FireGrabPackButtonTest, AClickFiresItsSidesArmOfThePlayersPack) {
    engine::Button& right = HandButton(HandSide::Right);
    Step();
    right.Press();  // no player yet: nothing
    EXPECT_FALSE(Right().isFiring);
    gameplay->player = player;
    right.Press();
    EXPECT_TRUE(Right().isFiring);
    // Only the right side was pressed, so the left arm must stay idle.
    EXPECT_FALSE(Left().isFiring);
}

}  // namespace
