/*
 * Checks markers on a UI plane that follow objects in the world. The manager spawns followers
 * under its parent rectangle, either on direct request or for a point component that owns one, and
 * each follower takes its place at the end of a frame. A test therefore has to step a frame after
 * moving a target before it reads the new position.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "modules/zem/Packages/Followers/UIFollowPoint.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class TransformFollowerTest : public engine::testing::EngineFixture {
protected:
    TransformFollowerTest() {
        followerTemplate->AddComponent<engine::RectTransform>();
        followerTemplate->AddComponent<TransformFollowerUI>();
        engine::GameObject* go = engine::GameObject::Create("Followers");
        // The parent rectangle is assigned before the manager's hooks run, because the object is
        // not active until then.
        go->SetActive(false);
        manager = &go->AddComponent<TransformFollowerManager>();
        manager->worldFollowerParent = &go->AddComponent<engine::RectTransform>();
        go->SetActive(true);
    }

    std::unique_ptr<engine::GameObject> followerTemplate = engine::GameObject::CreateDetached("Marker");
    TransformFollowerManager* manager = nullptr;
};

TEST_F(TransformFollowerTest, WithoutATargetTheFollowerSitsAtTheFallbackPoint) {
    engine::GameObject* go = engine::GameObject::Create("Loose");
    go->AddComponent<engine::RectTransform>();
    auto& follower = go->AddComponent<TransformFollowerUI>();
    // This follower is made by hand and not spawned by the manager, so it has a parent rectangle
    // but no target.
    follower.SetParent(*manager->worldFollowerParent);
    Step();
    EXPECT_EQ(go->GetComponent<engine::RectTransform>()->AnchoredPosition(), (engine::Vector2{100, 100}));
}

TEST_F(TransformFollowerTest, PointSpawnsOneFollowerThatShowsAndHidesWithIt) {
    engine::GameObject* point = engine::GameObject::Create("Chest");
    // The point stays inactive until it has its prefab, since becoming active is what makes it
    // show a follower.
    point->SetActive(false);
    auto& fp = point->AddComponent<BasicFP>();
    fp.followerPrefab = followerTemplate->GetComponent<TransformFollowerUI>();
    point->SetActive(true);
    TransformFollowerUI* follower = fp.Follower();
    ASSERT_NE(follower, nullptr);
    // Asking again must return the existing follower and not spawn a second one.
    EXPECT_EQ(fp.Follower(), follower);
    EXPECT_EQ(follower->transform().Parent(), &manager->transform());
    point->SetActive(false);
    EXPECT_FALSE(follower->gameObject().ActiveSelf());
    point->SetActive(true);
    EXPECT_TRUE(follower->gameObject().ActiveSelf());
}

TEST_F(TransformFollowerTest, AFollowerMovesWithItsTargetAtTheEndOfEachFrame) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    // The tag marks this as the main camera. From z = -10 it has the chest at the origin in view,
    // so a move to (2, 1, 0) reads as right and up.
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
    engine::GameObject* chest = engine::GameObject::Create("Chest");
    const auto& prefab = *followerTemplate->GetComponent<TransformFollowerUI>();
    TransformFollowerUI* marker = manager->SpawnControlPositionUI(prefab, chest->transform());
    TransformFollowerUI* pinned = manager->SpawnControlPositionUI(prefab, chest->transform());
    ASSERT_TRUE(marker && pinned);
    // Set before the first frame, so the pinned marker still takes the chest's starting place once
    // and then ignores its moves.
    pinned->notFollowByTransform = true;
    auto shown = [](TransformFollowerUI* f) {
        return f->gameObject().GetComponent<engine::RectTransform>()->AnchoredPosition();
    };
    Step();
    const engine::Vector2 start = shown(marker);
    EXPECT_EQ(shown(pinned), start);

    chest->transform().SetPosition({2, 1, 0});
    EXPECT_EQ(shown(marker), start) << "not before the frame's end";
    Step();
    const engine::Vector2 moved = shown(marker);
    EXPECT_GT(moved.x, start.x) << "right and up on screen, as the chest";
    EXPECT_GT(moved.y, start.y);
    // The manager's own conversion of the world point gives the exact position expected, so the
    // test needs no screen numbers of its own.
    EXPECT_EQ(moved, manager->GetAnchorPos(*manager->worldFollowerParent, {2, 1, 0}));
    EXPECT_EQ(shown(pinned), start) << "kept where the chest was when it was set";
}

}  // namespace
}  // namespace ZemExtension
