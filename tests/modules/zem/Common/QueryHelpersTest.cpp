/*
 * Covers physics casts, navigation queries without a mesh, touch lookup and pivot changes, each
 * against a world the test builds itself. The physics and navigation systems come with the
 * fixture, while tests that need input or UI events add those systems first. Much of the attention
 * goes to what callers receive when a query finds nothing: a flag, a sentinel vector, an empty
 * path or a zeroed touch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "modules/zem/Common/CanvasUIExtension.h"
#include "modules/zem/Common/CastExtension.h"
#include "modules/zem/Common/GestureExtension.h"
#include "modules/zem/Common/NavmeshExtension.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class QueryHelpersTest : public engine::testing::EngineWith<engine::PhysicsWorld, engine::NavWorld> {};

// Makes a unit cube collider centred on position, so its near face is half a unit closer than its
// centre.
engine::GameObject& Box(engine::Vector3 position, bool trigger = false) {
    engine::GameObject& go = *engine::GameObject::Create("Box");
    go.transform().SetPosition(position);
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize({1, 1, 1});
    box.SetIsTrigger(trigger);
    return go;
}

TEST_F(QueryHelpersTest, CastsStartFromTheLocalOffsetAndShareOneResult) {
    Box({0, 0, 5});
    Box({3, 0, 5}, true);
    engine::Transform& caster = engine::GameObject::Create("Caster")->transform();
    caster.SetEulerAngles({0, 90, 0});  // forward is +X, right is -Z
    // The offset is in the caster's own axes: after the 90 degree turn, 2 units of local forward
    // become x = 2 in the world.
    EXPECT_NEAR(CastExtension::GetStartPoint(caster, {0, 1, 2}).x, 2, 1e-5);

    // From (0, 0, 0) looking along local right (-Z world): nothing; along local left: the box.
    CastResultData& miss = CastExtension::RayCast(caster, {1, 0, 0}, {}, 10, engine::LayerMask::All());
    EXPECT_FALSE(miss.IsHit);
    // Both references name the same record, so this cast overwrites the earlier result. Whatever
    // is needed from a cast must be read or copied before the next one, which is why the miss is
    // checked first.
    CastResultData& hit = CastExtension::RayCast(caster, {-1, 0, 0}, {}, 10, engine::LayerMask::All());
    EXPECT_EQ(&hit, &miss) << "one shared record";
    ASSERT_TRUE(hit.IsHit);
    // The box centre is 5 away and its half size is 0.5, so the ray meets the face at 4.5.
    EXPECT_NEAR(hit.Hit.distance, 4.5f, 1e-3);

    // Offset 3 m forward (+X), looking left: only the trigger stands there.
    EXPECT_FALSE(CastExtension::RayCast(caster, {-1, 0, 0}, {0, 0, 3}, 10, engine::LayerMask::All()).IsHit)
        << "rays ignore triggers";
    // Lets the physics world report triggers at all. After that the last argument of SphereCast
    // decides: false accepts the trigger at x = 3, true leaves it out. The solid box at x = 0
    // reaches only to x = 0.5, too far to be touched by a 0.2 radius sphere.
    engine::Engine::System<engine::PhysicsWorld>().SetQueriesHitTriggers(true);
    EXPECT_TRUE(
        CastExtension::SphereCast(caster, {-1, 0, 0}, {0, 0, 3}, 0.2f, 10, engine::LayerMask::All(), false)
            .IsHit);
    EXPECT_FALSE(
        CastExtension::SphereCast(caster, {-1, 0, 0}, {0, 0, 3}, 0.2f, 10, engine::LayerMask::All(), true)
            .IsHit);
}

TEST_F(QueryHelpersTest, OffMeshQueriesGiveTheSentinelAndEmptyPaths) {
    // No surface was created, so there is no mesh to sample. The miss comes back as a vector
    // longer than NoHitMagnitude, and callers must test it with IsNoHit before using it as a
    // position.
    const engine::Vector3 sampled = NavmeshExtension::SamplePosition({0, 0, 0}, 5);
    EXPECT_TRUE(NavmeshExtension::IsNoHit(sampled));
    EXPECT_GT(engine::Vec3::Magnitude(sampled), NavmeshExtension::NoHitMagnitude);
    EXPECT_TRUE(NavmeshExtension::GetPath({0, 0, 0}, {10, 0, 0}, 5).empty());
    EXPECT_EQ(NavmeshExtension::TotalNavmeshPathMagnitude({0, 0, 0}, {10, 0, 0}, 5), 0);
    // The list keeps its five entries even without a mesh, so its size does not tell how many
    // samples succeeded.
    const std::vector<engine::Vector3> points = NavmeshExtension::GetMovablePoints({0, 0, 0}, 2, 2, 5);
    EXPECT_EQ(points.size(), 5u);
    EXPECT_EQ(NavmeshExtension::GetFurthestInNav(points, {0, 0, 0}, 5), engine::Vec3::zero)
        << "a missed sample is never chosen as a destination";
    // Unlike the sentinels above, these are ordinary points. Both have path length 0, and a tie
    // leaves the first one in place.
    EXPECT_EQ(NavmeshExtension::GetFurthestInNav({{1, 0, 0}, {2, 0, 0}}, {0, 0, 0}, 5),
              (engine::Vector3{1, 0, 0}))
        << "without paths the first point wins";
}

TEST_F(QueryHelpersTest, TouchByFingerIsAllZeroWhenThatFingerIsUp) {
    engine::Input& input = engine.AddSystem<engine::Input>();
    engine.AddSystem<engine::EventSystem>();
    input.PushEvent(engine::InputEvent::TouchEvent(4, engine::TouchPhase::Began, {30, 40}));
    // The pushed touch is read after a frame has run, so the step has to come before the queries.
    Step();
    EXPECT_EQ(GestureExtension::GetTouchByFingerID(4).position, (engine::Vector2{30, 40}));
    // The empty touch carries finger id 0, not the requested 7. Comparing the ids reveals the
    // miss, except when 0 itself was asked for.
    const engine::Touch none = GestureExtension::GetTouchByFingerID(7);
    EXPECT_EQ(none.fingerId, 0);
    EXPECT_EQ(none.position, (engine::Vector2{0, 0}));
    EXPECT_EQ(GestureExtension::TouchPosition(), (engine::Vector3{30, 40, 0}));
    EXPECT_FALSE(GestureExtension::IsMouseOverGameObject());
}

TEST_F(QueryHelpersTest, SetPivotKeepsTheRectangleInPlace) {
    engine.AddSystem<engine::EventSystem>();
    auto& canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    auto& rect =
        engine::GameObject::Create("Panel", &canvas.transform())->AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({200, 100});
    rect.SetAnchoredPosition({30, 10});
    const auto before = rect.GetWorldCorners();
    // Changing a pivot alone would shift the rectangle by the pivot change times its size, for
    // example 100 units for a change of 0.5 across the width of 200. The helper has to move the
    // position to make up for that, so the corners must match.
    CanvasUIExtension::SetPivot(&rect, {0, 1});
    const auto after = rect.GetWorldCorners();
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, 1e-3);
        EXPECT_NEAR(after[i].y, before[i].y, 1e-3);
    }
    // A null rectangle is accepted; returning without a crash is the whole check.
    CanvasUIExtension::SetPivot(nullptr, {0, 0});
}

}  // namespace
}  // namespace ZemExtension
