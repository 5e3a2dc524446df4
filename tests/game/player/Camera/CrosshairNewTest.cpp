/*
 * Checks that the crosshair image is shown exactly while the left arm of the player's grab pack
 * has a hand. The fixture builds the chain from gameplay manager to player to grab pack to arm,
 * and the test changes only the arm's hand, then runs a frame and looks at the image.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/Managers/GameplayManagerQXNew.h"
#include "game/player/Camera/CrosshairNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "game/player/GrabPack/GrabPackNew.h"
#include "game/player/Input/GameObjectActivatorNew.h"
#include "tests/support/EngineFixture.h"

namespace {

// The course of play's player with a grab pack, and the crosshair beside its image.
class CrosshairTest : public engine::testing::EngineFixture {
protected:
    CrosshairTest() {
        engine::GameObject* playerObject = engine::GameObject::Create("Player");
        grabPack = &playerObject->AddComponent<GrabPackNew>();
        grabPack->leftArm = &engine::GameObject::Create("Left arm")->AddComponent<GrabArmNew>();
        hand = &engine::GameObject::Create("Hand")->AddComponent<GrabHandNew>();
        auto& player = playerObject->AddComponent<PlayerQXNew>();
        player.grabPack = grabPack;
        engine::GameObject* managerObject = engine::GameObject::Create("Gameplay");
        managerObject->SetActive(false);
        auto& gameplay = managerObject->AddComponent<GameplayManagerQXNew>();
        gameplay.SetEnabled(false);  // answers who the player is, plays nothing
        gameplay.player = &player;
        managerObject->SetActive(true);

        image = engine::GameObject::Create("Crosshair image");
        // The crosshair has its own object, apart from the image it switches, so hiding the image
        // does not deactivate the component that must show it again.
        auto& crosshair = engine::GameObject::Create("Crosshair")->AddComponent<CrosshairNew>();
        crosshair.activator = &image->AddComponent<GameObjectActivatorNew>();
    }

    GrabPackNew* grabPack;
    GrabHandNew* hand;
    engine::GameObject* image;
};

TEST_F(CrosshairTest, ShowsInTheFrameTheGrabPackHoldsAHand) {
    // The third pass matters: it shows that the image comes back after it has been hidden.
    for (const bool hasHand : {true, false, true}) {
        SCOPED_TRACE(hasHand ? "a hand on" : "no hand");
        grabPack->leftArm->hand = hasHand ? hand : nullptr;
        Step();
        EXPECT_EQ(image->ActiveSelf(), hasHand);
    }
}

}  // namespace
