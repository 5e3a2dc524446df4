// One physics step, 1k ray casts and 1k capsule sweeps on a 2k-collider scene, through our
// layer and through Bullet directly on the same scene; the ratios print at the end.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

constexpr int kGrid = 44;  // 44 x 44 static boxes, and the rest up to 2k as falling balls
// The grid holds 44 * 44 = 1936 boxes, which leaves 64 balls. Changing kGrid keeps the total at
// 2000 as long as its square stays below that.
constexpr int kBalls = 2000 - kGrid * kGrid;
constexpr int kQueries = 1000;

// Row-major over x and z at a 2 m pitch, with five heights from 0 to 0.8 so the tops are uneven.
// Box 46 lands at x 4, z 2, and 46 * 7 % 5 = 2 lifts it to 0.4.
Vector3 BoxAt(int i) {
    return {float(i % kGrid) * 2.f, float((i * 7) % 5) * 0.2f, float(i / kGrid) * 2.f};
}
// The pair (i % 8, i % 11) first repeats at i = 88, so the 64 balls each get their own column.
// Ball 63 starts at (36, 11, 33).
Vector3 BallAt(int i) {
    return {float(i % 8) * 5.f + 1, 4.f + float(i / 8), float(i % 11) * 4.f + 1};
}
// Spreads the queries over whole-metre columns from 0 to 87, repeating after 88. Even i gives even
// x and z, over a box centre; odd i gives odd ones, such as (37, 53) for i = 1, where a ray falls
// through the 0.2 m gap between the boxes and can only hit a ball. A capsule of radius 0.5 is too
// wide for that gap.
Vector3 QueryAt(int i) {
    return {float((i * 37) % 88), 10.f, float((i * 53) % 88)};
}

struct OurScene {
    Engine engine{std::make_unique<ManualClock>()};
    // Initialised from engine, so it has to stay declared after it.
    PhysicsWorld& physics = engine.AddSystem<PhysicsWorld>();
    OurScene() {
        for (int i = 0; i < kGrid * kGrid; ++i) {
            GameObject* box = GameObject::Create("Box");
            box->transform().SetPosition(BoxAt(i));
            box->AddComponent<BoxCollider>().SetSize({1.8f, 1, 1.8f});
        }
        for (int i = 0; i < kBalls; ++i) {
            GameObject* ball = GameObject::Create("Ball");
            ball->transform().SetPosition(BallAt(i));
            ball->AddComponent<SphereCollider>();
            ball->AddComponent<Rigidbody>();
        }
        engine.Step(0.02);
    }
    PhysicsWorld& world() { return physics; }
};

struct BulletScene {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Keeps pointers to the four members above, so they must be constructed before it and outlive
    // it.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Bullet takes half extents: these match the 1.8 x 1 x 1.8 size given to our boxes.
    btBoxShape boxShape{{0.9f, 0.5f, 0.9f}};
    btSphereShape ballShape{0.5f};
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> balls;
    BulletScene() {
        world.setGravity({0, -9.81f, 0});
        // As our layer runs it: static boxes are only re-bounded when they move.
        world.setForceUpdateAllAabbs(false);
        for (int i = 0; i < kGrid * kGrid; ++i) {
            auto box = std::make_unique<btCollisionObject>();
            box->setCollisionShape(&boxShape);
            Vector3 p = BoxAt(i);
            // Shape and transform must be set before the box is added, because adding computes its
            // bounds and a sleeping box won't have them refreshed by later steps.
            box->setWorldTransform(btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z}));
            // Static and asleep, as our layer adds them: never re-bounded, no pairs among them.
            box->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            box->setActivationState(ISLAND_SLEEPING);
            // The world stores a bare pointer and statics keeps ownership; moving the unique_ptr
            // afterwards leaves the object's address unchanged.
            world.addCollisionObject(box.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            statics.push_back(std::move(box));
        }
        btVector3 inertia;
        // One inertia serves all the balls, since they share mass 1 and this shape: 0.4 * 1 * 0.5²
        // = 0.1 on each axis.
        ballShape.calculateLocalInertia(1, inertia);
        for (int i = 0; i < kBalls; ++i) {
            auto ball = std::make_unique<btRigidBody>(1, nullptr, &ballShape, inertia);
            Vector3 p = BallAt(i);
            ball->setWorldTransform(btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z}));
            // Our bodies never fall asleep either.
            ball->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(ball.get());
            balls.push_back(std::move(ball));
        }
        // Zero substeps makes Bullet advance by exactly the time passed in, as one step. Its
        // default 1/60 s substeps would not divide 0.02 s evenly.
        world.stepSimulation(0.02f, 0);
    }
    // The object vectors are destroyed before world, whose own destructor still visits whatever it
    // holds, so everything is taken out first.
    ~BulletScene() {
        for (auto& b : balls)
            world.removeRigidBody(b.get());
        for (auto& s : statics)
            world.removeCollisionObject(s.get());
    }
};

// The scene is built outside the timed loop and carries over between iterations, so the balls fall
// and land as the run goes on.
void OurStep(benchmark::State& state) {
    OurScene scene;
    // The world step alone (the frame around it is the frame bench's concern).
    for (auto _ : state)
        scene.world().Step(FrameStage::PhysicsStep);
}
void BulletStep(benchmark::State& state) {
    BulletScene scene;
    for (auto _ : state)
        scene.world.stepSimulation(0.02f, 0);
}

void OurRays(benchmark::State& state) {
    OurScene scene;
    for (auto _ : state) {
        int hits = 0;
        RaycastHit hit;
        for (int i = 0; i < kQueries; ++i)
            hits += scene.world().Raycast(QueryAt(i), Vec3::down, hit, 20);
        // Using the count keeps the compiler from discarding the casts.
        benchmark::DoNotOptimize(hits);
    }
}
void BulletRays(benchmark::State& state) {
    BulletScene scene;
    for (auto _ : state) {
        int hits = 0;
        for (int i = 0; i < kQueries; ++i) {
            Vector3 p = QueryAt(i);
            btVector3 from(p.x, p.y, p.z), to(p.x, p.y - 20, p.z);
            // Made anew for each ray because it remembers the closest hit fraction, which would
            // cut the next ray short.
            btCollisionWorld::ClosestRayResultCallback callback(from, to);
            scene.world.rayTest(from, to, callback);
            hits += callback.hasHit();
        }
        benchmark::DoNotOptimize(hits);
    }
}

void OurSweeps(benchmark::State& state) {
    OurScene scene;
    for (auto _ : state) {
        int hits = 0;
        RaycastHit hit;
        for (int i = 0; i < kQueries; ++i) {
            Vector3 p = QueryAt(i);
            // The two points are the centres of the end caps, 1 m apart, so the capsule is 2 m
            // tall and centred on p.
            hits += scene.world().CapsuleCast(p + Vec3::up * 0.5f, p - Vec3::up * 0.5f, 0.5f, Vec3::down, hit,
                                              20);
        }
        benchmark::DoNotOptimize(hits);
    }
}
void BulletSweeps(benchmark::State& state) {
    BulletScene scene;
    // Bullet's height leaves out the caps, so radius 0.5 and height 1 give the same 2 m upright
    // capsule as in OurSweeps.
    btCapsuleShape capsule(0.5f, 1);
    for (auto _ : state) {
        int hits = 0;
        for (int i = 0; i < kQueries; ++i) {
            Vector3 p = QueryAt(i);
            btTransform from(btQuaternion::getIdentity(), {p.x, p.y, p.z});
            btTransform to(btQuaternion::getIdentity(), {p.x, p.y - 20, p.z});
            btCollisionWorld::ClosestConvexResultCallback callback(from.getOrigin(), to.getOrigin());
            scene.world.convexSweepTest(&capsule, from, to, callback);
            hits += callback.hasHit();
        }
        benchmark::DoNotOptimize(hits);
    }
}

BENCHMARK(OurStep);
BENCHMARK(BulletStep);
BENCHMARK(OurRays);
BENCHMARK(BulletRays);
BENCHMARK(OurSweeps);
BENCHMARK(BulletSweeps);

}  // namespace

int main(int argc, char** argv) {
    // Results are looked up by registered name, so these strings must match the functions above;
    // adding an Arg to a benchmark would extend its name and lose the match. Step has its own
    // target of 1.1, the other two take the default 1.2.
    return bench::RunWithRatios(argc, argv,
                                {{"Step", "OurStep", "BulletStep", "Bullet", 1.1},
                                 {"Rays", "OurRays", "BulletRays", "Bullet"},
                                 {"Sweeps", "OurSweeps", "BulletSweeps", "Bullet"}});
}
