/*
 * Checks a pool that hands out copies of prefabs and takes them back for later use. Spawn() looks
 * for a waiting object under the prefab's name and makes a copy if none fits; Recycle()
 * deactivates the object and queues it under the pool's transform. Coin counts its hooks, so tests
 * can tell a reused object from a new one and notice a hook that ran twice. Timed recycling adds a
 * deadline that belongs to one spawn and must end with it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "modules/zem/Pool/PoolExtension.h"
#include "modules/zem/Pool/PoolObjects.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

// Counts its hooks and notes where it stood when the spawn hook ran, which shows whether the hook
// runs before or after the object is placed.
class Coin : public RecyclableObject {
public:
    void OnSpawn() override {
        RecyclableObject::OnSpawn();
        ++spawns;
        positionAtSpawn = transform().Position();
    }
    void OnRecycled() override { ++recycles; }
    int spawns = 0;
    int recycles = 0;
    engine::Vector3 positionAtSpawn{};
};

// Has nothing of its own; it exists so that a second class can share a pool name with Coin.
class Gem : public RecyclableObject {};

class PoolTest : public engine::testing::EngineFixture {
protected:
    template <class T>
    T& MakePrefab(const std::string& name) {
        // The fixture owns the detached prefabs through pointers, so a returned reference stays
        // valid when the vector grows.
        prefabs.push_back(engine::GameObject::CreateDetached(name));
        return prefabs.back()->AddComponent<T>();
    }
    PoolObjects& pool = *PoolObjects::Ins();
    std::vector<std::unique_ptr<engine::GameObject>> prefabs;
};

TEST_F(PoolTest, RecycledObjectComesBackActiveWithItsHooksBalanced) {
    Coin& prefab = MakePrefab<Coin>("Coin");
    Coin* coin = pool.Spawn(prefab);
    coin->Recycle();
    EXPECT_TRUE(coin->IsInPool());
    EXPECT_FALSE(coin->gameObject().ActiveSelf());
    EXPECT_EQ(coin->transform().Parent(), &pool.transform());
    coin->Recycle();
    EXPECT_EQ(coin->recycles, 1) << "a second recycle is ignored";

    Coin* again = pool.Spawn(prefab);
    EXPECT_EQ(again, coin);
    EXPECT_TRUE(again->gameObject().ActiveSelf());
    EXPECT_FALSE(again->IsInPool());
    EXPECT_EQ(again->spawns, 2);
    // The second Recycle() must not have queued the coin again, or this spawn would hand out an
    // object that is already in use.
    EXPECT_NE(pool.Spawn(prefab), coin) << "queued once only";
}

TEST_F(PoolTest, ObjectsOfOneNameComeBackInRecycleOrder) {
    Coin& prefab = MakePrefab<Coin>("Coin");
    Coin* a = pool.Spawn(prefab);
    Coin* b = pool.Spawn(prefab);
    // Returned as b, then a, the reverse of the spawn order, so the result shows a first-in,
    // first-out queue.
    b->Recycle();
    a->Recycle();
    EXPECT_EQ(pool.Spawn(prefab), b);
    EXPECT_EQ(pool.Spawn(prefab), a);
}

TEST_F(PoolTest, SpawnHookSeesTheOldPlaceAndSpawnsThenPlace) {
    Coin& prefab = MakePrefab<Coin>("Coin");
    Coin* coin = pool.Spawn(prefab, engine::Vector3{1, 2, 3});
    EXPECT_EQ(coin->transform().Position(), (engine::Vector3{1, 2, 3}));
    coin->Recycle();
    pool.Spawn(prefab, engine::Vector3{5, 0, 0}, engine::Quat::Euler(0, 90, 0));
    // The hook ran before the new place was applied, so it saw the position left from the previous
    // use and not (5, 0, 0).
    EXPECT_EQ(coin->positionAtSpawn, (engine::Vector3{1, 2, 3}));
    EXPECT_NEAR(coin->transform().EulerAngles().y, 90, 1e-3);

    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->transform().SetPosition({0, 10, 0});
    coin->Recycle();
    pool.Spawn(prefab, &holder->transform());
    EXPECT_EQ(coin->transform().Parent(), &holder->transform());
    // Under a parent the object gets a local position of zero, so it lands exactly where the
    // holder is.
    EXPECT_EQ(coin->transform().Position(), (engine::Vector3{0, 10, 0}));

    coin->Recycle();
    // Moving the pool tells a zeroed local position, which gives (0, 0, 7) in the world, from a
    // zeroed world position.
    pool.transform().SetPosition({0, 0, 7});
    pool.Spawn(prefab, static_cast<engine::Transform*>(nullptr));
    EXPECT_EQ(coin->transform().Parent(), &pool.transform())
        << "no parent: stays under the pool, zeroed there";
    EXPECT_EQ(coin->transform().Position(), (engine::Vector3{0, 0, 7}));
}

TEST_F(PoolTest, DestroyedPooledObjectIsReplacedByANewCopy) {
    Coin& prefab = MakePrefab<Coin>("Coin");
    Coin* coin = pool.Spawn(prefab);
    coin->Recycle();
    engine::Destroy(&coin->gameObject());
    // Destruction is complete after a frame; the pool's queue may then still name the dead object,
    // and Spawn() has to pass over it.
    Step();
    Coin* fresh = pool.Spawn(prefab);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->spawns, 1);
    EXPECT_EQ(fresh->PoolName(), "Coin");
}

TEST_F(PoolTest, TwoClassesOnOneNameEachSpawnOnlyTheirOwnClass) {
    Coin& coinPrefab = MakePrefab<Coin>("Shared");
    Gem& gemPrefab = MakePrefab<Gem>("Shared");
    struct Move {
        char op;             // 'c' spawns a coin, 'g' a gem, 'r' recycles the object named
        const char* name;    // what the spawned object is called from then on, or the one recycled
        const char* reused;  // for a spawn: the pooled object expected back, or "" for a new copy
    };
    // Both classes wait in one queue named "Shared". When gem1 is first reused, coin1 was recycled
    // earlier and must be passed over without being lost, because a later move expects it back.
    // Near the end the queue is gem1, coin2, gem2: the coin spawn takes coin2 from the middle, and
    // the gems still come out in their order.
    const Move moves[] = {
        {'c', "coin1", ""},    {'g', "gem1", ""},     {'r', "coin1", ""},      {'r', "gem1", ""},
        {'g', "gem1", "gem1"}, {'g', "gem2", ""},     {'c', "coin1", "coin1"}, {'c', "coin2", ""},
        {'r', "gem1", ""},     {'r', "coin2", ""},    {'r', "gem2", ""},       {'c', "coin2", "coin2"},
        {'g', "gem1", "gem1"}, {'g', "gem2", "gem2"}, {'c', "coin3", ""},
    };
    std::map<std::string, RecyclableObject*> held;
    std::set<RecyclableObject*> made;
    engine::LogCapture log;
    for (const Move& m : moves) {
        SCOPED_TRACE(std::string(1, m.op) + " " + m.name);
        if (m.op == 'r') {
            held.at(m.name)->Recycle();
            continue;
        }
        RecyclableObject* spawned = nullptr;
        if (m.op == 'c')
            spawned = pool.Spawn(coinPrefab);
        else
            spawned = pool.Spawn(gemPrefab);
        ASSERT_NE(spawned, nullptr);
        EXPECT_EQ(m.op == 'c', dynamic_cast<Coin*>(spawned) != nullptr);
        EXPECT_TRUE(spawned->gameObject().ActiveSelf());
        EXPECT_FALSE(spawned->IsInPool());
        if (*m.reused)
            EXPECT_EQ(spawned, held.at(m.reused));
        else
            EXPECT_TRUE(made.insert(spawned).second) << "a new copy";
        held[m.name] = spawned;
    }
    // The five copies are coin1, coin2, coin3, gem1 and gem2.
    EXPECT_EQ(made.size(), 5u);
    EXPECT_EQ(static_cast<Coin*>(held.at("coin1"))->spawns, 2);
    // Classes meet under the same name several times in this run, yet the error is logged once.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Shared'"));
}

TEST_F(PoolTest, TimedRecycleRunsInRealOrGameTimeAndOnlyForTheCurrentSpawn) {
    struct Case {
        bool unscaled;
        bool recycledWhilePaused;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        // Each case uses its own name, so the second cannot receive the first one's coin, which
        // carries the other time setting.
        Coin& prefab = MakePrefab<Coin>(c.unscaled ? "Real" : "Game");
        prefab.isAutoRecycle = true;
        prefab.unscaledTime = c.unscaled;
        prefab.timeAutoRecycle = 1;
        Coin* coin = pool.Spawn(prefab);
        engine::Time::SetTimeScale(0);
        // 90 frames are more than the 1 s deadline in real time, but add nothing to game time
        // while the scale is 0.
        Step(90);
        EXPECT_EQ(coin->IsInPool(), c.recycledWhilePaused) << c.unscaled;
        engine::Time::SetTimeScale(1);
        Step(90);
        EXPECT_TRUE(coin->IsInPool()) << c.unscaled;
        // For the real-time coin the second 90 frames must not fire again; for the other one they
        // supply the game time it was waiting for.
        EXPECT_EQ(coin->recycles, 1);
    }
}

TEST_F(PoolTest, HandRecycleStopsThePendingTimedRecycle) {
    Coin& prefab = MakePrefab<Coin>("Coin");
    prefab.isAutoRecycle = true;
    prefab.timeAutoRecycle = 1;
    Coin* coin = pool.Spawn(prefab);
    Step(30);
    // Spawning right after this returns the same coin with a new deadline. An old timer left
    // running would recycle it during the next 40 frames, since 30 + 40 frames pass the first
    // deadline.
    coin->Recycle();
    pool.Spawn(prefab);
    Step(40);  // past the first spawn's deadline, not the second's
    EXPECT_FALSE(coin->IsInPool());
    Step(30);
    EXPECT_TRUE(coin->IsInPool());
    // One recycle was by hand and one by the second spawn's timer.
    EXPECT_EQ(coin->recycles, 2);
}

TEST_F(PoolTest, RecyleOfAListRecyclesEveryObjectAndEmptiesIt) {
    Coin& prefab = MakePrefab<Coin>("Coin");
    std::vector<Coin*> coins{pool.Spawn(prefab), pool.Spawn(prefab), pool.Spawn(prefab)};
    // The call empties the list it is given, so a copy is needed to look at the objects
    // afterwards.
    std::vector<Coin*> copy = coins;
    PoolExtension::Recyle(coins);
    EXPECT_TRUE(coins.empty());
    for (Coin* coin : copy)
        EXPECT_TRUE(coin->IsInPool());
}

TEST_F(PoolTest, SceneObjectRecycledByHandJoinsTheQueueOfItsName) {
    // This object was never spawned by the pool, so its own name, "Placed", has to decide which
    // queue it joins.
    Coin& placed = engine::GameObject::Create("Placed")->AddComponent<Coin>();
    placed.Recycle();
    Coin& prefab = MakePrefab<Coin>("Placed");
    EXPECT_EQ(pool.Spawn(prefab), &placed);
}

}  // namespace
}  // namespace ZemExtension
