/*
 * Walks a player into a hand pickup and checks what stays behind: the unlock flag, the saved
 * choice for that side and the equipped hand. A second pickup with the same hand data then has to
 * hide itself from the saved flag alone.
 */
#include "game/player/GrabPack/CollectGrabHandNew.h"

#include <gtest/gtest.h>

#include "tests/game/player/GrabPack/GrabPackFixture.h"

namespace {

class CollectGrabHandTest : public grabpack_testing::GrabPackFixture {
protected:
    CollectGrabHandTest() {
        player->grabPack = pack;
        pack->Init(*player, *root);  // nothing saved: both arms empty
    }
    CollectGrabHandNew& Pickup(const std::shared_ptr<GrabHandDataQXNew>& hand) {
        auto& pickup = engine::GameObject::Create("Pickup")->AddComponent<CollectGrabHandNew>();
        pickup.handData = hand;
        return pickup;
    }
};

TEST_F(CollectGrabHandTest, ThePlayerTakesTheHandOnItsSideAndThePickupIsGoneForGood) {
    CollectGrabHandNew& pickup = Pickup(rightHand);
    // Gives the new pickup a frame to look up its unlock flag. Nothing is unlocked yet, so it has
    // to stay visible.
    Step();
    EXPECT_TRUE(pickup.gameObject().ActiveSelf());
    pickup.OnPlayerEnter(*player);
    EXPECT_FALSE(pickup.gameObject().ActiveSelf());
    EXPECT_TRUE(engine::Prefs::GetInt("FEATURE_UNLOCKED_right_claw") != 0);
    EXPECT_EQ(engine::Prefs::GetString("equiped_hand_id_key_Right"), "right_claw");
    StepSeconds(1);  // the equip animation
    ASSERT_TRUE(Right().hand);
    EXPECT_FALSE(Left().hand);

    CollectGrabHandNew& again = Pickup(rightHand);  // the same pickup in the next session
    Step();
    EXPECT_FALSE(again.gameObject().ActiveSelf());
}

}  // namespace
