/*
 * Builds a small walkable world from box colliders and asks the navigation helpers for reachable
 * points and for the nearest or furthest candidate. The fixture lays out two separate slabs before
 * each test, and the queries then run against the mesh made from them. Expected values follow from
 * the slab sizes and from path lengths, which on the flat open floor equal straight distances.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "modules/zem/Common/NavmeshExtension.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VectorAsserts.h"

namespace ZemExtension {
namespace {

// Carries no behaviour; it gives the nearest search a component type to work on.
class Spot : public engine::Behaviour {};

// A 20 x 20 floor round the origin and, 30 m east of its edge, an island no path reaches.
class NavmeshExtensionTest : public engine::testing::EngineWith<engine::PhysicsWorld, engine::NavWorld> {
protected:
    NavmeshExtensionTest() {
        Slab("Floor", {0, 0, 0}, {20, 1, 20});
        Slab("Island", {45, 0, 0}, {10, 1, 10});
    }
    static void Slab(const char* name, engine::Vector3 center, engine::Vector3 size) {
        engine::GameObject& go = *engine::GameObject::Create(name);
        // Lowers the box by half its height so that its top face lies at center.y. With a height
        // of 1 the box sits at y = -0.5 and its surface at y = 0, where the test points are.
        go.transform().SetPosition(center - engine::Vector3{0, size.y / 2, 0});
        go.AddComponent<engine::BoxCollider>().SetSize(size);
        go.AddComponent<engine::NavMeshSurface>();
    }
};

TEST_F(NavmeshExtensionTest, MovablePointsStopWhereTheWalkableMeshEnds) {
    struct Case {
        const char* why;
        engine::Vector3 direction;
        float distance;
        engine::Vector3 expected;
    };
    // In the island case the target is x = 30, which is 20 from the floor's edge at 10 but 10 from
    // the island's edge at 40. The nearest mesh therefore cannot be reached, and the result has to
    // fall back to the floor's edge.
    const Case cases[] = {
        {"on the floor", {0, 0, 1}, 5, {0, 0, 5}},
        {"past the floor's edge", {0, 0, -1}, 14, {0, 0, -10}},
        {"the nearest mesh is the island: stops at the floor's edge", {1, 0, 0}, 30, {10, 0, 0}},
        {"a longer direction is made unit length", {0, 0, 4}, 5, {0, 0, 5}},
    };
    // The walkable mesh keeps an agent's radius from the slab's sides.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::testing::ExpectNear(NavmeshExtension::GetMovablePoint({0, 0, 0}, c.direction, c.distance),
                                    c.expected, 1.0f);
    }
}

TEST_F(NavmeshExtensionTest, FurthestAndNearestGoByPathLength) {
    // The longest walk wins, not the first point; the point off the mesh never does.
    const std::vector<engine::Vector3> points{{5, 0, 0}, {-8, 0, 3}, {0, 0, -6}, {0, 50, 100}};
    // The walks are 5, about 8.54 and 6 long, so the second point wins. The tight tolerance
    // expects the given point itself back, not a nearby sample.
    engine::testing::ExpectNear(NavmeshExtension::GetFurthestInNav(points, {0, 0, 0}, 2), {-8, 0, 3}, 1e-4f);

    std::vector<Spot*> spots;
    for (engine::Vector3 at : std::vector<engine::Vector3>{{6, 0, 0}, {-3, 0, -3}, {0, 0, 9}}) {
        engine::GameObject* go = engine::GameObject::Create("Spot");
        go->transform().SetPosition(at);
        spots.push_back(&go->AddComponent<Spot>());
    }
    // Path lengths are 6, about 4.24 and 9, so the middle spot is nearest although it is not first
    // in the list.
    EXPECT_EQ(NavmeshExtension::GetNearestInNav(spots, {0, 0, 0}, 2), spots[1]);
    engine::GameObject* away = engine::GameObject::Create("Away");
    away->transform().SetPosition({0, 50, 100});
    spots.push_back(&away->AddComponent<Spot>());
    // A length of 0 beats 4.24, so a target without a path wins the nearest search. Callers that
    // need a reachable target have to check the path separately.
    EXPECT_EQ(NavmeshExtension::GetNearestInNav(spots, {0, 0, 0}, 2), spots[3]) << "no path counts as 0";
}

}  // namespace
}  // namespace ZemExtension
