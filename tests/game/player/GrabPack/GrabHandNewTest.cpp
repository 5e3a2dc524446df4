/*
 * Charges a grab hand and checks how long the charge lasts, what the sparks show and what a
 * listener hears. The constructor adds sparks to the left hand's template before the pack creates
 * hands from it, while the right hand stays without. Both events write into one list, so their
 * order and any doubled end become visible.
 */
#include "game/player/GrabPack/GrabHandNew.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "game/core/Toggler/ActiveTogglerNew.h"
#include "tests/game/player/GrabPack/GrabPackFixture.h"

namespace {

using grabpack_testing::GrabPackFixture;

// What the HUD's electric timer hears: a charge's seconds, or -1 for its end.
class ElectricTest : public GrabPackFixture {
protected:
    ElectricTest() {
        GrabHandNew::OnStartElectric().Subscribe(*listener,
                                                 [this](float seconds) { heard.push_back(seconds); });
        GrabHandNew::OnOffElectric().Subscribe(*listener, [this] { heard.push_back(-1); });
        // The left hand's charge shows on a child of the hand.
        auto& hand = *leftHand->Prefab->Root().GetComponent<GrabHandNew>();
        // Changes the template and not a live hand, so it has to come before InitWithHands. Hands
        // created from it bring the sparks child and the toggler group with them.
        hand.isElectric = true;
        engine::GameObject* sparks = engine::GameObject::Create("Sparks", &hand.transform());
        auto& group = hand.gameObject().AddComponent<TogglerGroupNew>();
        auto& toggler = sparks->AddComponent<ActiveTogglerNew>();
        toggler.activeOnOpen = true;
        group.toggles = {&toggler};
        hand.electricToggler = &group;
        InitWithHands();
        Step();
    }

    GrabHandNew& Hand() const { return *Left().hand; }
    bool SparksShown() const { return Hand().transform().Find("Sparks")->gameObject().ActiveSelf(); }

    // Member initializers run before the constructor's body, so the object exists by the time the
    // subscriptions there use it.
    engine::GameObject* listener = engine::GameObject::Create("Timer");
    std::vector<float> heard;
};

TEST_F(ElectricTest, AChargeEndsAfterItsGameTimeAndANewOneRestartsIt) {
    EXPECT_FALSE(SparksShown());  // off when created
    Hand().ActiveElectric(2);
    EXPECT_TRUE(Hand().ElectricActivated());
    EXPECT_TRUE(SparksShown());
    StepSeconds(1);
    Hand().ActiveElectric(2);
    // The second charge starts at 1 s and so lasts until 3 s. At 2.5 s the first would be over,
    // and at 3.1 s the second is.
    StepSeconds(1.5);
    EXPECT_TRUE(Hand().ElectricActivated());  // 2.5 s after the first start
    StepSeconds(0.6);
    EXPECT_FALSE(Hand().ElectricActivated());
    EXPECT_FALSE(SparksShown());
    // A single -1: the restart does not report an end for the charge it replaces.
    EXPECT_EQ(heard, (std::vector<float>{2, 2, -1}));
}

TEST_F(ElectricTest, TheChargeRunsOnGameTimeAlsoWhileTheHandIsOut) {
    Hand().ActiveElectric(1);
    Left().Fire();
    // At time scale 0 the 180 frames add no game time, so a 1 s charge survives them. The 1.1 s
    // after the scale is back at 1 use it up.
    engine::Time::SetTimeScale(0);
    StepSeconds(3);
    EXPECT_TRUE(Hand().ElectricActivated());
    engine::Time::SetTimeScale(1);
    StepSeconds(1.1);
    EXPECT_FALSE(Hand().ElectricActivated());
    EXPECT_EQ(heard, (std::vector<float>{1, -1}));
}

TEST_F(ElectricTest, ARecycleMidChargeEndsItAndThePooledHandComesBackUncharged) {
    Hand().ActiveElectric(5);
    GrabHandNew* pooled = Left().hand.Get();
    Left().UnequipHand();
    // The end is reported during UnequipHand itself, with no frame in between.
    EXPECT_EQ(heard, (std::vector<float>{5, -1}));
    EXPECT_FALSE(pooled->ElectricActivated());
    Left().SetHand(leftHand);
    Left().gameObject().SetActive(true);
    EXPECT_EQ(Left().hand.Get(), pooled);  // the same hand, out of the pool
    EXPECT_FALSE(Hand().ElectricActivated());
    EXPECT_FALSE(SparksShown());
    // Longer than the 5 s charge, so a timer that had survived the recycling would add a second -1
    // here.
    StepSeconds(6);
    EXPECT_EQ(heard, (std::vector<float>{5, -1}));
}

TEST_F(ElectricTest, KeyZChargesAHandWithSparksForFiveSeconds) {
    PressKeys({engine::KeyCode::Z});
    EXPECT_TRUE(Hand().ElectricActivated());
    EXPECT_FALSE(Right().hand->ElectricActivated());  // no sparks on that hand
    EXPECT_EQ(heard, (std::vector<float>{5}));
}

}  // namespace
