// 50 agents on a 100 m level through our layer and through DetourCrowd directly on the same
// mesh, and the level's navigation build: voxels from scratch against one Recast build of the
// whole level, and a reload that finds its tiles cached. The ratios print at the end.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace engine;

constexpr int kAgents = 50;

Vector3 StartOf(int i) {
    return {-45.f + float(i % 10) * 2, 0, -45.f + float(i / 10) * 2};
}
Vector3 GoalOf(int i) {
    return {45.f - float(i % 10) * 2, 0, 45.f - float(i / 10) * 2};
}

// A 100 m floor and 199 pillars across its middle (200 boxes), in one surface.
void MakeLevel() {
    GameObject* level = GameObject::Create("Level");
    GameObject* floor = GameObject::Create("Floor", &level->transform());
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>().SetSize({100, 1, 100});
    for (int i = 0; i < 199; ++i) {
        GameObject* pillar = GameObject::Create("Pillar", &level->transform());
        pillar->transform().SetPosition({-47.5f + float(i % 20) * 5, 1, -22.5f + float(i / 20) * 5});
        pillar->AddComponent<BoxCollider>().SetSize({2, 2, 2});
    }
    level->AddComponent<NavMeshSurface>();
}

// An engine with the systems a level needs: colliders for the surfaces, then navigation.
struct LevelEngine {
    Engine engine{std::make_unique<ManualClock>()};
    LevelEngine() {
        engine.AddSystem<PhysicsWorld>();
        engine.AddSystem<NavWorld>();
    }
};

struct OurLevel {
    LevelEngine level;
    std::vector<NavMeshAgent*> agents;
    OurLevel() {
        MakeLevel();
        for (int i = 0; i < kAgents; ++i) {
            GameObject* go = GameObject::Create("Agent");
            go->transform().SetPosition(StartOf(i));
            agents.push_back(&go->AddComponent<NavMeshAgent>());
        }
        level.engine.Step(0.02);
        for (int i = 0; i < kAgents; ++i)
            agents[i]->SetDestination(GoalOf(i));
    }
};

void OurAgents(benchmark::State& state) {
    OurLevel level;
    NavWorld& nav = Engine::System<NavWorld>();
    for (auto _ : state)
        nav.Step(FrameStage::Navigation);
}

void DirectCrowd(benchmark::State& state) {
    OurLevel level;  // for its mesh; its own agents stay idle below
    auto* mesh = const_cast<dtNavMesh*>(Engine::System<NavWorld>().NativeMesh());
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd(dtAllocCrowd(), dtFreeCrowd);
    crowd->init(128, 2, mesh);
    dtCrowdAgentParams params{};
    params.radius = 0.5f;
    params.height = 2;
    params.maxAcceleration = 8;
    params.maxSpeed = 3.5f;
    params.collisionQueryRange = 6;
    params.pathOptimizationRange = 15;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 3;
    params.separationWeight = 2;
    const float extents[3] = {4, 4, 4};
    for (int i = 0; i < kAgents; ++i) {
        Vector3 start = StartOf(i), goal = GoalOf(i);
        int index = crowd->addAgent(&start.x, &params);
        dtPolyRef ref = 0;
        float nearest[3];
        crowd->getNavMeshQuery()->findNearestPoly(&goal.x, extents, crowd->getFilter(0), &ref, nearest);
        crowd->requestMoveTarget(index, ref, nearest);
    }
    for (auto _ : state)
        crowd->update(0.02f, nullptr);
}

// Outside the function: benchmark calls it again while it sizes the run, and a repeated
// variant would find its tiles cached.
int buildVariant = 0;

void NavBuildFromScratch(benchmark::State& state) {
    for (auto _ : state) {
        LevelEngine level;
        MakeLevel();
        // A new cell height each time keeps the tile cache from answering.
        NavBuildSettings settings;
        settings.cellHeight = 0.1f + 1e-6f * float(++buildVariant);
        Engine::System<NavWorld>().SetSettings(settings);
        Engine::System<NavWorld>().Build();
    }
}

// The same level's geometry and settings through Recast in one piece, with the monotone
// partition the tile cache's layers use too, up to a Detour mesh (no detail mesh, as ours).
void RecastSoloBuild(benchmark::State& state) {
    NavGeometry geometry;
    NavBuildSettings s;
    {
        LevelEngine level;
        MakeLevel();
        geometry = GameObject::Find("Level")->GetComponent<NavMeshSurface>()->CollectGeometry();
    }
    const int walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    const int walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    const int walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    const int triangleCount = static_cast<int>(geometry.triangles.size() / 3);
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    const float* vertices = &geometry.vertices[0].x;
    float bmin[3], bmax[3];
    rcCalcBounds(vertices, vertexCount, bmin, bmax);
    bmax[1] += s.agentHeight;
    int width = 0, height = 0;
    rcCalcGridSize(bmin, bmax, s.cellSize, &width, &height);
    rcContext context(false);
    // Walkable by slope in either winding, as our layer marks them.
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    for (int i = 0; i < triangleCount; ++i) {
        const int* t = &geometry.triangles[i * 3];
        Vector3 n = glm::cross(geometry.vertices[t[1]] - geometry.vertices[t[0]],
                               geometry.vertices[t[2]] - geometry.vertices[t[0]]);
        if (std::abs(n.y) >= std::cos(glm::radians(s.agentSlope)) * glm::length(n))
            areas[i] = RC_WALKABLE_AREA;
    }
    for (auto _ : state) {
        rcHeightfield* solid = rcAllocHeightfield();
        rcCreateHeightfield(&context, *solid, width, height, bmin, bmax, s.cellSize, s.cellHeight);
        rcRasterizeTriangles(&context, vertices, vertexCount, geometry.triangles.data(), areas.data(),
                             triangleCount, *solid, walkableClimb);
        rcFilterLowHangingWalkableObstacles(&context, walkableClimb, *solid);
        rcFilterLedgeSpans(&context, walkableHeight, walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&context, walkableHeight, *solid);
        rcCompactHeightfield* compact = rcAllocCompactHeightfield();
        rcBuildCompactHeightfield(&context, walkableHeight, walkableClimb, *solid, *compact);
        rcFreeHeightField(solid);
        rcErodeWalkableArea(&context, walkableRadius, *compact);
        rcBuildRegionsMonotone(&context, *compact, 0, 8, 20);
        rcContourSet* contours = rcAllocContourSet();
        rcBuildContours(&context, *compact, 1.3f, 12, *contours);
        rcPolyMesh* mesh = rcAllocPolyMesh();
        rcBuildPolyMesh(&context, *contours, 6, *mesh);
        for (int i = 0; i < mesh->npolys; ++i)
            mesh->flags[i] = 1;
        dtNavMeshCreateParams params{};
        params.verts = mesh->verts;
        params.vertCount = mesh->nverts;
        params.polys = mesh->polys;
        params.polyAreas = mesh->areas;
        params.polyFlags = mesh->flags;
        params.polyCount = mesh->npolys;
        params.nvp = mesh->nvp;
        params.walkableHeight = s.agentHeight;
        params.walkableRadius = s.agentRadius;
        params.walkableClimb = s.agentClimb;
        std::copy(mesh->bmin, mesh->bmin + 3, params.bmin);
        std::copy(mesh->bmax, mesh->bmax + 3, params.bmax);
        params.cs = s.cellSize;
        params.ch = s.cellHeight;
        params.buildBvTree = true;
        unsigned char* data = nullptr;
        int dataSize = 0;
        dtCreateNavMeshData(&params, &data, &dataSize);
        dtNavMesh* navMesh = dtAllocNavMesh();
        navMesh->init(data, dataSize, DT_TILE_FREE_DATA);
        benchmark::DoNotOptimize(navMesh);
        dtFreeNavMesh(navMesh);
        rcFreePolyMesh(mesh);
        rcFreeContourSet(contours);
        rcFreeCompactHeightfield(compact);
    }
}

void NavReloadCached(benchmark::State& state) {
    {
        LevelEngine level;
        MakeLevel();
        Engine::System<NavWorld>().Build();
    }
    for (auto _ : state) {
        LevelEngine level;
        MakeLevel();
        Engine::System<NavWorld>().Build();
    }
}

// What the tile size costs a moving obstacle: its old and new tiles are rebuilt each frame.
void NavCarveMovingObstacle(benchmark::State& state) {
    LevelEngine level;
    MakeLevel();
    GameObject* crate = GameObject::Create("Crate");
    crate->AddComponent<NavMeshObstacle>().SetSize({1.5f, 2, 1.5f});
    Engine::System<NavWorld>().Build();
    int i = 0;
    for (auto _ : state) {
        crate->transform().SetPosition({-40.f + float(i++ % 80), 1, 30});
        Engine::System<NavWorld>().Step(FrameStage::Navigation);
    }
}
BENCHMARK(OurAgents);
BENCHMARK(DirectCrowd);
BENCHMARK(NavBuildFromScratch)->Unit(benchmark::kMillisecond);
BENCHMARK(NavCarveMovingObstacle)->Unit(benchmark::kMicrosecond);
BENCHMARK(RecastSoloBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(NavReloadCached)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"Agents", "OurAgents", "DirectCrowd", "DetourCrowd"},
                                 {"Build", "NavBuildFromScratch", "RecastSoloBuild", "Recast", 1.3}});
}
