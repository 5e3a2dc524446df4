/*
 * Drives a CharacterController through small box scenes and checks where it ends up and which
 * collision flags it reports. The fixture builds a floor and a player, and Walk pairs one Move
 * with one physics step, adding a small drop to keep the player on the ground. Tests place the
 * player by writing its transform directly, then walk a distance that is the step times the number
 * of moves. The expected positions follow from box faces, the capsule's radius and its skin width.
 */
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using testing::MakeBox;
using testing::MakeFloor;

constexpr float kGravityStep = -0.2f;  // metres per move, enough to stay on the ground

class CharacterControllerTest : public testing::EngineWith<PhysicsWorld> {
protected:
    CharacterControllerTest() {
        MakeFloor();
        player = GameObject::Create("Player");
        player->transform().SetPosition({0, 1.2f, 0});
        controller = &player->AddComponent<CharacterController>();
        // The centre 1 m up puts the bottom of the capsule at the transform's own height, which is
        // why Feet() can simply return the transform's y.
        controller->SetCenter({0, 1, 0});
    }

    // Moves in steps of step (plus gravity), one move per physics step.
    void Walk(Vector3 step, int moves) {
        for (int i = 0; i < moves; ++i) {
            controller->Move(step + Vector3{0, kGravityStep, 0});
            Step(1, 0.02);
        }
    }
    float Feet() const { return player->transform().Position().y; }

    GameObject* player;
    CharacterController* controller;
};

TEST_F(CharacterControllerTest, SettlesOnFlatGroundAtSkinWidthAndWalks) {
    // The player's own solid parts never block it.
    GameObject& hitbox = *GameObject::Create("Hitbox", &player->transform());
    // The hitbox spans z -0.1 to 0.9 around the player, well past the front of the capsule, so it
    // would stop the walk along +Z if it counted as an obstacle.
    hitbox.transform().SetLocalPosition({0, 1, 0.4f});
    hitbox.AddComponent<BoxCollider>();
    // Ten moves of 0.2 m allow a drop of 2 m, more than the 1.2 m the player starts above the
    // floor.
    Walk({0, 0, 0}, 10);
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(Feet(), controller->SkinWidth(), 0.01f);
    Walk({0, 0, 0.1f}, 20);
    EXPECT_NEAR(player->transform().Position().z, 2.0f, 0.01f);
    EXPECT_NEAR(Feet(), controller->SkinWidth(), 0.01f);
    // An exact match, so a stray Sides flag from the hitbox would fail here too.
    EXPECT_EQ(controller->Flags(), CollisionFlags::Below);
}

TEST_F(CharacterControllerTest, ClimbsSlopesUpToTheLimitOnly) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (Case c : {Case{30, true}, Case{60, false}}) {
        SCOPED_TRACE(c.degrees);
        player->transform().SetPosition({0, 0.1f, 0});
        Walk({0, 0, 0}, 3);
        // A long ramp rising towards +Z, its foot 2 m ahead.
        float rad = c.degrees * Mathf::Deg2Rad;
        Vector3 along{0, std::sin(rad), std::cos(rad)};
        // The centre is 5 m up the slope from the foot, half the ramp's length, and then half its
        // thickness down along the surface normal. That puts the lower edge of the top face
        // exactly at y = 0, z = 2.
        GameObject& ramp =
            MakeBox("Ramp", Vector3{0, 0, 2} + along * 5.f - Vector3{0, std::cos(rad), -std::sin(rad)} * 0.5f,
                    {4, 1, 10}, Quat::AngleAxis(-c.degrees, Vec3::right));
        Step(1, 0.02);
        // Forty moves ask for 4 m, 2 m past the foot. A 30 degree ramp is 2 * tan 30 = 1.15 m high
        // there, so feet above 0.8 m mean a real climb.
        Walk({0, 0, 0.1f}, 40);
        if (c.climbs) {
            EXPECT_GT(Feet(), 0.8f);
            EXPECT_TRUE(controller->IsGrounded());
        } else {
            EXPECT_LT(Feet(), 0.3f);
            EXPECT_LT(player->transform().Position().z, 2.0f);
        }
        // Destroy takes effect at the end of a frame, so the step after it clears the ramp before
        // the next case starts.
        Destroy(&ramp);
        Step(1, 0.02);
    }
}

TEST_F(CharacterControllerTest, StepsOntoLowLedgesButNotHighOnes) {
    struct Case {
        float height;
        bool climbs;
    };
    for (Case c : {Case{0.25f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.height);
        player->transform().SetPosition({0, 0.1f, 0});
        Walk({0, 0, 0}, 3);
        // Centred at half its height, the ledge stands on the floor with its top at c.height; its
        // front face is at z = 4 - 2 = 2.
        GameObject& ledge = MakeBox("Ledge", {0, c.height / 2, 4}, {4, c.height, 4});
        Step(1, 0.02);
        Walk({0, 0, 0.1f}, 40);
        if (c.climbs) {
            // On top, within the skin.
            EXPECT_GE(Feet(), c.height - 0.001f);
            EXPECT_LE(Feet(), c.height + controller->SkinWidth() + 0.01f);
            EXPECT_GT(player->transform().Position().z, 2.5f);
        } else {
            EXPECT_LT(Feet(), 0.2f);
            EXPECT_NEAR(player->transform().Position().z, 2 - controller->Radius() - controller->SkinWidth(),
                        0.02f);
            EXPECT_TRUE(HasFlag(controller->Flags(), CollisionFlags::Sides));
        }
        Destroy(&ledge);
        Step(1, 0.02);
    }
}

TEST_F(CharacterControllerTest, SlidesAlongWallsAndStopsUnderCeilings) {
    Walk({0, 0, 0}, 3);
    // A wall across +Z, 1 m ahead; moving diagonally keeps the sideways part.
    MakeBox("Wall", {0, 2, 2}, {20, 4, 1});
    MakeBox("Ceiling", {0, 3.1f, -5}, {20, 1, 4});
    Step(1, 0.02);
    Walk({0.1f, 0, 0.1f}, 20);
    EXPECT_NEAR(player->transform().Position().x, 2.0f, 0.05f);
    // The wall's near face is at 2 - 0.5 = 1.5, and the capsule stops its radius of 0.5 and a skin
    // width before it.
    EXPECT_NEAR(player->transform().Position().z, 1.5f - 0.5f - controller->SkinWidth(), 0.02f);
    EXPECT_TRUE(HasFlag(controller->Flags(), CollisionFlags::Sides));

    // Under the ceiling (bottom at 2.6 m) a jump stops a skin width short of it.
    player->transform().SetPosition({0, controller->SkinWidth(), -5});
    // Called directly rather than through Walk, so no downward part is mixed in and the returned
    // flags describe the upward move alone.
    CollisionFlags flags = controller->Move({0, 1, 0});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Above));
    EXPECT_NEAR(Feet() + controller->Height(), 2.6f - controller->SkinWidth(), 0.02f);
}

TEST_F(CharacterControllerTest, FollowsTeleportsAndSizeChanges) {
    Walk({0, 0, 0}, 3);
    // The roof covers x from 8 to 12, so a player coming from x = 7 meets its edge at x = 8.
    MakeBox("Roof", {10, 1.7f, 0}, {4, 1, 4});  // bottom at 1.2 m
    Step(1, 0.02);
    // Teleported under the low roof at full height, a walk still starts from there.
    player->transform().SetPosition({0, 0.1f, 5});
    Walk({0, 0, 0.1f}, 5);
    EXPECT_NEAR(player->transform().Position().z, 5.5f, 0.01f);

    // Too tall to walk under the roof until the capsule shrinks.
    player->transform().SetPosition({7, controller->SkinWidth(), 0});
    Walk({0.1f, 0, 0}, 10);
    float blockedAt = player->transform().Position().x;
    EXPECT_LT(blockedAt, 7.7f);
    controller->SetHeight(1);
    // Height and centre must change together. With the centre left at 1 m, a 1 m capsule would
    // reach from 0.5 to 1.5 m and still hit the roof at 1.2 m.
    controller->SetCenter({0, 0.5f, 0});
    Walk({0.1f, 0, 0}, 10);
    EXPECT_NEAR(player->transform().Position().x, blockedAt + 1, 0.01f);
}

TEST_F(CharacterControllerTest, SkipsMovesBelowTheMinimumDistance) {
    Vector3 before = player->transform().Position();
    controller->SetMinMoveDistance(0.01f);
    // Walk would not do here, because its 0.2 m drop alone exceeds the 0.01 m minimum.
    EXPECT_EQ(controller->Move({0, 0, 0.005f}), CollisionFlags::None);
    EXPECT_EQ(player->transform().Position(), before);
}

}  // namespace
}  // namespace engine
