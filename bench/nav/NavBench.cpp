// 50 agents on a 100 m level through our layer and through DetourCrowd directly on the same
// mesh (the ratio prints at the end), and the level's navigation build: voxels from scratch,
// and a reload that finds its tiles cached.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"

namespace {

using namespace engine;

constexpr int kAgents = 50;

Vector3 StartOf(int i) {
    return {-45.f + float(i % 10) * 2, 0, -45.f + float(i / 10) * 2};
}
Vector3 GoalOf(int i) {
    return {45.f - float(i % 10) * 2, 0, 45.f - float(i / 10) * 2};
}

// A 100 m floor with a grid of pillars in one surface.
void MakeLevel() {
    GameObject* level = GameObject::Create("Level");
    GameObject* floor = GameObject::Create("Floor", &level->transform());
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>().SetSize({100, 1, 100});
    for (int x = 0; x < 8; ++x) {
        for (int z = 0; z < 8; ++z) {
            GameObject* pillar = GameObject::Create("Pillar", &level->transform());
            pillar->transform().SetPosition({-35.f + x * 10, 1, -35.f + z * 10});
            pillar->AddComponent<BoxCollider>().SetSize({2, 2, 2});
        }
    }
    level->AddComponent<NavMeshSurface>();
}

struct OurLevel {
    Engine engine{std::make_unique<ManualClock>()};
    std::vector<NavMeshAgent*> agents;
    OurLevel() {
        MakeLevel();
        for (int i = 0; i < kAgents; ++i) {
            GameObject* go = GameObject::Create("Agent");
            go->transform().SetPosition(StartOf(i));
            agents.push_back(&go->AddComponent<NavMeshAgent>());
        }
        engine.Step(0.02);
        for (int i = 0; i < kAgents; ++i)
            agents[i]->SetDestination(GoalOf(i));
    }
};

void OurAgents(benchmark::State& state) {
    OurLevel level;
    NavWorld& nav = NavWorld::Current();
    for (auto _ : state)
        nav.Step(FrameStage::Animation);
}

void DirectCrowd(benchmark::State& state) {
    OurLevel level;  // for its mesh; its own agents stay idle below
    auto* mesh = const_cast<dtNavMesh*>(NavWorld::Current().NativeMesh());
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

void NavBuildFromScratch(benchmark::State& state) {
    int variant = 0;
    for (auto _ : state) {
        Engine engine(std::make_unique<ManualClock>());
        MakeLevel();
        // A new cell height each time keeps the tile cache from answering.
        NavBuildSettings settings;
        settings.cellHeight = 0.1f + 1e-6f * float(++variant);
        NavWorld::Current().SetSettings(settings);
        NavWorld::Current().Build();
    }
}

void NavReloadCached(benchmark::State& state) {
    {
        Engine engine(std::make_unique<ManualClock>());
        MakeLevel();
        NavWorld::Current().Build();
    }
    for (auto _ : state) {
        Engine engine(std::make_unique<ManualClock>());
        MakeLevel();
        NavWorld::Current().Build();
    }
}

BENCHMARK(OurAgents);
BENCHMARK(DirectCrowd);
BENCHMARK(NavBuildFromScratch)->Unit(benchmark::kMillisecond);
BENCHMARK(NavReloadCached)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, {{"Agents", "OurAgents", "DirectCrowd", "DetourCrowd"}});
}
