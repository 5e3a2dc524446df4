#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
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
    follower.SetParent(*manager->worldFollowerParent);
    Step();
    EXPECT_EQ(go->GetComponent<engine::RectTransform>()->AnchoredPosition(), (engine::Vector2{100, 100}));
}

TEST_F(TransformFollowerTest, PointSpawnsOneFollowerThatShowsAndHidesWithIt) {
    engine::GameObject* point = engine::GameObject::Create("Chest");
    point->SetActive(false);
    auto& fp = point->AddComponent<BasicFP>();
    fp.followerPrefab = followerTemplate->GetComponent<TransformFollowerUI>();
    point->SetActive(true);
    TransformFollowerUI* follower = fp.Follower();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(fp.Follower(), follower);
    EXPECT_EQ(follower->transform().Parent(), &manager->transform());
    point->SetActive(false);
    EXPECT_FALSE(follower->gameObject().ActiveSelf());
    point->SetActive(true);
    EXPECT_TRUE(follower->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(TransformFollowerUI::GetRightZAngle({0, 1, 0}), 90.0f);
}

}  // namespace
}  // namespace ZemExtension
