/*
 * Walks capsules into a trigger volume and checks when a ghost is taken from the pool, where it is
 * placed and when it goes back. When the player enters from the front, a ghost is hung under the
 * mount and the mount's walk is played; when the walk ends the ghost is recycled. Start must come
 * first in a test, since it activates the volume; Walk then moves a capsule and Ghost looks under
 * the mount for the result.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Animation/SimpleJumpscareNew.h"
#include "game/core/Animation/SingleTransformAnimationNew.h"
#include "modules/zem/Pool/RecyclableObject.h"
#include "tests/game/core/Animation/PoseTrail.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A 4 m trigger cube at the origin facing +z, a ghost template for the pool, a walk of the
// mount from A to B, and a player capsule standing well away.
class SimpleJumpscareNewTest : public engine::testing::EngineWith<engine::PhysicsWorld, engine::TweenSystem> {
protected:
    SimpleJumpscareNewTest() : ghostTemplate(GameObject::CreateDetached("Ghost")) {
        // The odd scale and turn make it visible that a spawned ghost is reset to scale 1 and
        // rotation 0 under the mount.
        ghostTemplate->transform().SetLocalScale({3, 3, 3});
        ghostTemplate->transform().SetLocalEulerAngles({0, 45, 0});
        ghostTemplate->AddComponent<ZemExtension::RecyclableObject>();

        // Inactive while it is wired; Start activates it once prepare is set, because a prepared
        // ghost appears at activation.
        volume.SetActive(false);
        volume.AddComponent<engine::BoxCollider>().SetSize({4, 4, 4});
        volume.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
        animation.mainTransform = mount.transform();
        animation.configs = StepsTo({"A", "B"});
        animation.loop = 1;
        scare.main = mount.transform();
        scare.singleAnimation = animation;
        scare.mainPrefab = ghostTemplate->GetComponent<ZemExtension::RecyclableObject>();

        player.SetTag("Player");
        player.AddComponent<engine::CharacterController>().SetCenter({0, 1, 0});
        walker.AddComponent<engine::CharacterController>().SetCenter({0, 1, 0});
        Walk(player, {10, 0, 0});
        Walk(walker, {-10, 0, 0});
    }
    void Start(bool prepare) {
        scare.prepare = prepare;
        volume.SetActive(true);
        Step(2, 0.02);
    }
    void Walk(GameObject& who, Vector3 to) {
        // The capsule's centre is 1 above its transform, so lowering the transform by 1 puts the
        // centre at the given point: {0, 0, 1} lies inside the cube, which reaches 2 to each side.
        // The two steps let the overlap be handled before the caller checks.
        who.transform().SetPosition(to + Vector3(0, -1, 0));
        Step(2, 0.02);
    }
    ZemExtension::RecyclableObject* Ghost() const {
        return mount.transform().ChildCount()
                   ? mount.transform().GetChild(0)->GetComponent<ZemExtension::RecyclableObject>()
                   : nullptr;
    }

    std::unique_ptr<GameObject> ghostTemplate;
    GameObject& volume = *GameObject::Create("Doorway");
    SimpleJumpscareNew& scare = volume.AddComponent<SimpleJumpscareNew>();
    GameObject& mount = *GameObject::Create("Mount", &volume.transform());
    SingleTransformAnimationNew& animation = mount.AddComponent<SingleTransformAnimationNew>();
    GameObject& player = *GameObject::Create("Player");
    GameObject& walker = *GameObject::Create("Walker");
};

TEST_F(SimpleJumpscareNewTest, OnlyThePlayerFromTheFrontScaresOnceAndTheGhostGoesBackToThePool) {
    Start(false);
    Walk(player, {0, 0, -1});
    EXPECT_EQ(Ghost(), nullptr) << "from behind";
    // Walks out again, so that the later step to the front is a new entry.
    Walk(player, {10, 0, 0});
    Walk(walker, {0, 0, 1});
    EXPECT_EQ(Ghost(), nullptr) << "not the player";

    Walk(player, {0, 0, 1});
    ZemExtension::RecyclableObject* ghost = Ghost();
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(scare.jumpscareObject.Get(), ghost);
    EXPECT_EQ(ghost->transform().LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(ghost->transform().LocalScale(), Vector3(1, 1, 1));
    EXPECT_NEAR(ghost->transform().LocalEulerAngles().y, 0, 1e-4);
    EXPECT_TRUE(scare.isDone);

    Step(80);  // the walk to A and B takes about a second
    EXPECT_EQ(mount.transform().LocalPosition(), kPoses[1].position);
    EXPECT_TRUE(ghost->IsInPool());
    EXPECT_FALSE(ghost->gameObject().ActiveSelf());

    Walk(player, {10, 0, 0});
    Walk(player, {0, 0, 1});
    EXPECT_TRUE(ghost->IsInPool()) << "once per scene load";
}

TEST_F(SimpleJumpscareNewTest, PreparedGhostWaitsAtTheFirstPoseFromTheStart) {
    // This is neither pose, so standing at A afterwards proves that activation moved the mount.
    mount.transform().SetLocalPosition({5, 5, 5});
    Start(true);
    ZemExtension::RecyclableObject* ghost = Ghost();
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->gameObject().ActiveSelf());
    EXPECT_EQ(mount.transform().LocalPosition(), kPoses[0].position);

    Walk(player, {0, 0, 1});
    EXPECT_EQ(mount.transform().ChildCount(), 1) << "no second ghost at the scare";
    Step(80);
    EXPECT_TRUE(ghost->IsInPool());
}

}  // namespace
