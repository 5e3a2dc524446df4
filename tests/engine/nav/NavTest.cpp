/*
 * Builds small levels out of box-shaped slabs, turns them into a navigation mesh and checks
 * queries, walking agents, carving obstacles and jump links on it. A typical test lays slabs, asks
 * the nav world for a path or gives an agent a destination, then steps until a condition holds.
 * Some tests switch a surface or a link and query with no frame between, so the query itself has
 * to take the change into account. The link tests share a fixture that brings an agent onto the
 * link before their own code runs.
 */
#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// A walkable slab whose top is at y = 0, as its own surface.
NavMeshSurface& Slab(const char* name, Vector3 center, Vector3 size) {
    GameObject& go = *GameObject::Create(name);
    // The given center is that of the top face, so the box moves down by half its height. A crate
    // at y = 1 with height 1 fills y = 0 to 1.
    go.transform().SetPosition(center - Vector3{0, size.y / 2, 0});
    go.AddComponent<BoxCollider>().SetSize(size);
    return go.AddComponent<NavMeshSurface>();
}

class NavTest : public testing::EngineWith<PhysicsWorld, NavWorld> {
protected:
    NavWorld& nav() { return Engine::System<NavWorld>(); }
    NavMeshAgent& Agent(Vector3 at) {
        GameObject& go = *GameObject::Create("Agent");
        go.transform().SetPosition(at);
        return go.AddComponent<NavMeshAgent>();
    }
    // Runs frames until done() or the frame budget runs out; false when it ran out.
    template <class Done>
    bool RunUntil(Done done, int frames = 600) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last step. Conditions may also gather data, as they see the state
        // between frames.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
};

TEST_F(NavTest, SamplesHitTheMeshAndMissClearly) {
    Slab("Floor", {0, 0, 0}, {20, 1, 20});
    // Covers z = 17 to 23, well apart from the floor, which ends at z = 10, so no walkable ground
    // is within reach of its middle.
    Slab("Pit", {0, 0, 20}, {6, 1, 6}).SetDefaultArea(NavAreas::kNotWalkable);
    NavMeshHit hit;
    ASSERT_TRUE(nav().SamplePosition({3, 1, 4}, hit, 2, NavAreas::kAll));
    EXPECT_NEAR(hit.position.x, 3, 0.05f);
    EXPECT_NEAR(hit.position.y, 0, 0.2f);
    // Masks have one bit per area number, here just the walkable one.
    EXPECT_EQ(hit.mask, 1 << NavAreas::kWalkable);

    struct Miss {
        const char* why;
        Vector3 at;
        float distance;
        int mask;
    };
    // Each case fails for one reason: 10 up with a reach of 2, 20 past the edge at x = 10, a mask
    // without the floor's area, and a point right on a slab that may not be walked.
    for (Miss m : {Miss{"too far above", {3, 10, 4}, 2, NavAreas::kAll},
                   Miss{"beyond the edge", {30, 0, 0}, 2, NavAreas::kAll},
                   Miss{"area masked out", {3, 0, 4}, 2, 1 << NavAreas::kJump},
                   Miss{"not-walkable area", {0, 0, 20}, 2, NavAreas::kAll}}) {
        SCOPED_TRACE(m.why);
        EXPECT_FALSE(nav().SamplePosition(m.at, hit, m.distance, m.mask));
        // The same hit object held a good result before, so a miss has to overwrite it and not
        // just return false.
        EXPECT_FALSE(hit.hit);
        EXPECT_TRUE(std::isinf(hit.position.x));
    }
}

TEST_F(NavTest, MeshRayStopsAtTheFirstEdge) {
    Slab("Floor", {0, 0, 0}, {20, 1, 20});
    NavMeshHit hit;
    // False means the way is clear; true means an edge stopped the ray and the hit tells where.
    EXPECT_FALSE(nav().Raycast({0, 0, 0}, {5, 0, 0}, hit, NavAreas::kAll));
    ASSERT_TRUE(nav().Raycast({0, 0, 0}, {30, 0, 0}, hit, NavAreas::kAll));
    // The mesh ends about an agent radius inside the slab's edge at x = 10.
    EXPECT_NEAR(hit.position.x, 9.3f, 0.3f);
    // The normal points from the edge back towards the start of the ray.
    EXPECT_NEAR(hit.normal.x, -1, 0.01f);
}

TEST_F(NavTest, AgentCrossesARoomAroundACarvedObstacle) {
    Slab("Floor", {0, 0, 0}, {20, 1, 20});
    GameObject& pillar = *GameObject::Create("Pillar");
    pillar.transform().SetPosition({0, 1, 0});
    // Blocks x = -1 to 1 and z = -4 to 4, right across the straight way but with room to pass at
    // both ends.
    pillar.AddComponent<NavMeshObstacle>().SetSize({2, 2, 8});
    NavMeshAgent& agent = Agent({-8, 0, 0});
    Step();
    NavMeshPath path;
    ASSERT_TRUE(nav().CalculatePath({-8, 0, 0}, {8, 0, 0}, NavAreas::kAll, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.corners.size(), 2u);
    // The straight way is 16 long. Going round a corner at z = 4 takes at least 2 * sqrt(65) + 2,
    // about 18, so 16.5 clearly tells the two apart.
    EXPECT_GT(path.Length(), 16.5f);

    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    bool enteredPillar = false;
    bool arrived = RunUntil([&] {
        Vector3 p = agent.transform().Position();
        // Gathered over all frames, because a look at the final position alone would not reveal a
        // walk through the pillar.
        enteredPillar |= std::abs(p.x) < 1 && std::abs(p.z) < 4;
        // Using the agent's own height in the target makes this a distance on the ground.
        return Vec3::Distance(p, {8, p.y, 0}) < 0.3f;
    });
    EXPECT_TRUE(arrived) << agent.transform().Position().x << ", " << agent.transform().Position().z;
    EXPECT_FALSE(enteredPillar);
    EXPECT_NEAR(agent.RemainingDistance(), 0, 0.3f);

    // Without the obstacle the way is straight.
    pillar.SetActive(false);
    // Gives the removal of the obstacle a frame to reach the mesh before the next query.
    Step();
    ASSERT_TRUE(nav().CalculatePath({-8, 0, 0}, {8, 0, 0}, NavAreas::kAll, path));
    EXPECT_NEAR(path.Length(), 16, 0.1f);
}

TEST_F(NavTest, AgentStopsAtItsStoppingDistanceFacingItsWayUnlessRotationIsOff) {
    Slab("Floor", {0, 0, 0}, {20, 1, 20});
    for (bool rotate : {true, false}) {
        SCOPED_TRACE(rotate);
        NavMeshAgent& agent = Agent({-8, 0, -5});
        agent.SetUpdateRotation(rotate);
        agent.SetStoppingDistance(2);
        Step();
        ASSERT_TRUE(agent.SetDestination({8, 0, -5}));
        // Waits for the agent to set off first. Before that it has no speed and may have no path
        // yet, so the stop condition below could hold too early.
        EXPECT_TRUE(RunUntil([&] { return agent.HasPath() && agent.Velocity().x > 1; }));
        EXPECT_TRUE(RunUntil([&] { return !agent.HasPath() && Vec3::Magnitude(agent.Velocity()) < 0.05f; }));
        // Within the stopping distance, short of the target by at least the braking.
        float x = agent.transform().Position().x;
        // A stopping distance of 2 before x = 8 gives 6, with 0.1 of slack; braking may carry the
        // agent further, but not up to 7.5.
        EXPECT_GT(x, 5.9f);
        EXPECT_LT(x, 7.5f);
        Vector3 facing = agent.transform().Forward();
        // The agent starts out facing +z and walks along +x, so its facing shows whether it was
        // turned.
        if (rotate)
            EXPECT_GT(facing.x, 0.95f);
        else
            EXPECT_NEAR(facing.z, 1, 1e-4f);
        // Both passes start at the same place, so the first agent has to be gone before the second
        // appears.
        Destroy(&agent.gameObject());
        Step();
    }
}

TEST_F(NavTest, CopyOfAWalkingAgentIsAnAgentOfItsOwn) {
    Slab("Floor", {0, 0, 0}, {20, 1, 20});
    NavMeshAgent& original = Agent({-8, 0, 0});
    Step();
    ASSERT_TRUE(original.SetDestination({8, 0, 0}));
    // Lets the original get under way, so that the copy is taken from an agent in motion.
    Step(10);
    GameObject* copy = Instantiate(original.gameObject(), {-8, 0, 5}, Quat::identity);
    NavMeshAgent& twin = *copy->GetComponent<NavMeshAgent>();
    // The copy starts without the original's path and needs a destination of its own.
    EXPECT_FALSE(twin.HasPath());
    ASSERT_TRUE(twin.SetDestination({-8, 0, -8}));
    // The two walk at the same time along different axes. If they shared one agent, they could not
    // both arrive.
    EXPECT_TRUE(RunUntil(
        [&] { return original.transform().Position().x > 7.5f && twin.transform().Position().z < -7.5f; }));
}

TEST_F(NavTest, SwitchingASurfaceOffAndOnChangesPaths) {
    Slab("West", {-6, 0, 0}, {8, 1, 8});
    // Fills the gap from x = -2 to 2 and touches both neighbours, so three separate surfaces have
    // to join into one walkable mesh.
    NavMeshSurface& bridge = Slab("Bridge", {0, 0, 0}, {4, 1, 2});
    Slab("East", {6, 0, 0}, {8, 1, 8});
    NavMeshPath path;
    ASSERT_TRUE(nav().CalculatePath({-6, 0, 0}, {6, 0, 0}, NavAreas::kAll, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);

    bridge.SetEnabled(false);
    // An unreachable target still gives a path, as far as the mesh goes; the status tells the
    // difference, not the return value.
    ASSERT_TRUE(nav().CalculatePath({-6, 0, 0}, {6, 0, 0}, NavAreas::kAll, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    // The west slab ends at x = -2, so the last corner must lie on its side of the gap.
    EXPECT_LT(path.corners.back().x, -1.5f);

    bridge.SetEnabled(true);
    ASSERT_TRUE(nav().CalculatePath({-6, 0, 0}, {6, 0, 0}, NavAreas::kAll, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

TEST_F(NavTest, AreaCostsAndMasksChooseTheBridge) {
    constexpr int kMud = 3;
    Slab("West", {-6, 0, 0}, {8, 1, 8});
    Slab("East", {6, 0, 0}, {8, 1, 8});
    Slab("Plain", {0, 0, -2.5f}, {4, 1, 2});
    // Both bridges span x = -2 to 2, the plain one around z = -2.5 and the mud around z = 2.5, in
    // line with start and end.
    Slab("Mud", {0, 0, 2.5f}, {4, 1, 2}).SetDefaultArea(kMud);
    struct Case {
        const char* name;
        float mudCost;
        int mask;
        bool viaMud;
    };
    // Over the mud the way is 12 long. At cost 10 its 4 units of mud count as 40, so 48 in all,
    // and the detour of about 16 wins. The last case puts the cost back to 1, so that only the
    // mask can explain the detour.
    for (Case c : {Case{"straight over the mud", 1, NavAreas::kAll, true},
                   Case{"mud too costly", 10, NavAreas::kAll, false},
                   Case{"mud masked out", 1, ~(1 << kMud), false}}) {
        SCOPED_TRACE(c.name);
        nav().SetAreaCost(kMud, c.mudCost);
        NavMeshPath path;
        ASSERT_TRUE(nav().CalculatePath({-6, 0, 2.5f}, {6, 0, 2.5f}, c.mask, path));
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
        bool crossedNorth = false;
        for (Vector3 corner : path.corners)
            crossedNorth |= std::abs(corner.x) < 2.5f && corner.z > 0;
        // A straight path has just its two ends and so no corner in the gap, yet it runs at z =
        // 2.5 and thus over the mud.
        bool straight = path.corners.size() == 2;
        EXPECT_EQ(crossedNorth || straight, c.viaMud);
    }
}

// A tile's place, polygons and vertices, to compare two builds.
struct TileShape {
    int x, y, layer;
    std::vector<float> vertices;
    std::vector<unsigned short> polygonVertices, polygonNeighbours;
    std::vector<unsigned char> polygonAreas;
    int offMeshLinks;
    // Compares floats exactly and vectors in order, so the rebuilt tiles must match in their
    // sequence too.
    bool operator==(const TileShape&) const = default;
};

std::vector<TileShape> Tiles(const dtNavMesh& mesh) {
    std::vector<TileShape> tiles;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // The mesh has a fixed number of tile slots, and unused ones have no header.
        if (!tile || !tile->header) continue;
        const dtMeshHeader& h = *tile->header;
        // Vertices are stored as three floats each.
        TileShape shape{h.x, h.y, h.layer, {tile->verts, tile->verts + h.vertCount * 3},
                        {},  {},  {},      h.offMeshConCount};
        for (int p = 0; p < h.polyCount; ++p) {
            // A polygon's arrays have room for the largest allowed polygon; entries past its
            // vertex count mean nothing and would spoil the comparison.
            const dtPoly& poly = tile->polys[p];
            shape.polygonVertices.insert(shape.polygonVertices.end(), poly.verts,
                                         poly.verts + poly.vertCount);
            shape.polygonNeighbours.insert(shape.polygonNeighbours.end(), poly.neis,
                                           poly.neis + poly.vertCount);
            shape.polygonAreas.push_back(poly.getArea());
        }
        tiles.push_back(std::move(shape));
    }
    return tiles;
}

TEST_F(NavTest, ReloadedLevelHasTheBuiltTilesAndObstaclesStillCarveIt) {
    // A size no earlier build in this process used, so the first build is from scratch.
    static int run = 0;
    // The counter outlives a single run, so repeating the test in one process gives 30.1, then
    // 30.2 and so on.
    NavMeshSurface& floor = Slab("Floor", {0, 0, 0}, {30 + 0.1f * float(++run), 1, 20});
    Slab("Mud", {-8, 0, 0}, {4, 1, 4}).SetDefaultArea(3);
    Slab("Crate", {4, 1, 3}, {2, 1, 2});
    // Holds copies, so it stays valid when the mesh is replaced below.
    const std::vector<TileShape> built = Tiles(*nav().NativeMesh());
    // Makes sure the comparison covers a mesh of several tiles and not two empty lists.
    ASSERT_GT(built.size(), 4u);

    floor.SetEnabled(false);
    floor.SetEnabled(true);
    EXPECT_EQ(Tiles(*nav().NativeMesh()), built);

    GameObject& pillar = *GameObject::Create("Pillar");
    pillar.transform().SetPosition({0, 1, 0});
    pillar.AddComponent<NavMeshObstacle>().SetSize({2, 2, 8});
    // The obstacle arrives after the surface was switched back on, so this carves the reloaded
    // tiles.
    Step();
    NavMeshPath path;
    ASSERT_TRUE(nav().CalculatePath({-8, 0, 0}, {8, 0, 0}, NavAreas::kAll, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.Length(), 16.5f);
}

// Two platforms with a gap between them, joined by a jump link the game carries out.
class OffMeshLinkTest : public NavTest {
protected:
    // The slabs end at x = -2 and 2, and the link's ends lie one unit inside them. The constructor
    // runs until the agent stands on the link, which is where the tests begin. It uses EXPECT
    // because ASSERT returns from its function, which a constructor does not allow.
    OffMeshLinkTest() {
        Slab("West", {-6, 0, 0}, {8, 1, 8});
        Slab("East", {6, 0, 0}, {8, 1, 8});
        GameObject& from = *GameObject::Create("JumpFrom");
        from.transform().SetPosition({-3, 0, 0});
        GameObject& to = *GameObject::Create("JumpTo");
        to.transform().SetPosition({3, 0, 0});
        GameObject& owner = *GameObject::Create("Jump");
        link = &owner.AddComponent<OffMeshLink>();
        link->SetStartTransform(&from.transform());
        link->SetEndTransform(&to.transform());
        agent = &Agent({-7, 0, 0});
        // Without this the agent would cross by itself and not wait for the test.
        agent->SetAutoTraverseOffMeshLink(false);
        Step();
        EXPECT_TRUE(agent->SetDestination({7, 0, 0}));
        EXPECT_TRUE(RunUntil([&] { return agent->IsOnOffMeshLink(); }));
    }
    OffMeshLink* link;
    NavMeshAgent* agent;
};

TEST_F(OffMeshLinkTest, AgentWaitsOnTheLinkUntilTheGameCompletesIt) {
    OffMeshLinkData data = agent->CurrentOffMeshLinkData();
    EXPECT_TRUE(data.valid);
    EXPECT_EQ(data.owner, link);
    EXPECT_NEAR(data.startPos.x, -3, 0.01f);
    EXPECT_NEAR(data.endPos.x, 3, 0.01f);
    Vector3 waiting = agent->transform().Position();
    Step(30);
    EXPECT_TRUE(agent->IsOnOffMeshLink());
    // Exact equality: a waiting agent must not drift at all.
    EXPECT_EQ(agent->transform().Position(), waiting);

    // A rebuild meanwhile (a surface switched) leaves the agent on its link.
    GameObject::Find("East")->GetComponent<NavMeshSurface>()->SetEnabled(false);
    GameObject::Find("East")->GetComponent<NavMeshSurface>()->SetEnabled(true);
    Step(10);
    EXPECT_TRUE(agent->IsOnOffMeshLink());
    EXPECT_EQ(agent->transform().Position(), waiting);

    // The move comes before the completion, so the agent carries on from the far side towards x =
    // 7.
    agent->transform().SetPosition(data.endPos);  // the game's jump
    agent->CompleteOffMeshLink();
    // Takes effect at once, without a frame.
    EXPECT_FALSE(agent->IsOnOffMeshLink());
    EXPECT_TRUE(RunUntil([&] { return agent->transform().Position().x > 6.7f; }));
}

TEST_F(OffMeshLinkTest, AgentCrossesByItselfWhenAllowed) {
    agent->SetAutoTraverseOffMeshLink(true);
    EXPECT_TRUE(RunUntil([&] { return !agent->IsOnOffMeshLink(); }));
    // Checked as soon as the agent is off the link, while it is still close to the link's end.
    EXPECT_NEAR(agent->transform().Position().x, 3, 0.3f);
    EXPECT_TRUE(RunUntil([&] { return agent->transform().Position().x > 6.7f; }));
}

TEST_F(OffMeshLinkTest, WarpCompletesAPendingLink) {
    EXPECT_TRUE(agent->Warp({5, 0, 2}));
    EXPECT_FALSE(agent->IsOnOffMeshLink());
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_NEAR(agent->transform().Position().x, 5, 0.05f);
    // The warp also drops the way to the old destination, so the agent stays where it was put.
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavTest, LinkAddedToABuiltLevelIsInItsRebuiltMesh) {
    Slab("West", {-6, 0, 0}, {8, 1, 8});
    Slab("East", {6, 0, 0}, {8, 1, 8});
    NavMeshPath path;
    // This first query, made without a link, is the one whose tiles must not be taken for the
    // linked level later.
    ASSERT_TRUE(nav().CalculatePath({-7, 0, 0}, {7, 0, 0}, NavAreas::kAll, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);

    // The same ground with a link is another level to the cache of built tiles.
    GameObject& from = *GameObject::Create("JumpFrom");
    from.transform().SetPosition({-3, 0, 0});
    GameObject& to = *GameObject::Create("JumpTo");
    to.transform().SetPosition({3, 0, 0});
    OffMeshLink& link = GameObject::Create("Jump")->AddComponent<OffMeshLink>();
    link.SetStartTransform(&from.transform());
    link.SetEndTransform(&to.transform());
    ASSERT_TRUE(nav().CalculatePath({-7, 0, 0}, {7, 0, 0}, NavAreas::kAll, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

TEST_F(OffMeshLinkTest, SwitchedOffLinkLeavesOnlyAPartialPath) {
    // Takes the agent off the link first, so the link is not in use when it is switched off.
    agent->Warp({-7, 0, 0});
    link->SetActivated(false);
    NavMeshPath path;
    ASSERT_TRUE(nav().CalculatePath({-7, 0, 0}, {7, 0, 0}, NavAreas::kAll, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    link->SetActivated(true);
    ASSERT_TRUE(nav().CalculatePath({-7, 0, 0}, {7, 0, 0}, NavAreas::kAll, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

}  // namespace
}  // namespace engine
