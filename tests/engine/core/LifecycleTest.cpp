/*
 * Checks when behaviours get their hooks: on scene load and unload, on activation and enabling,
 * within a frame, and when made in the middle of one. Recorders append "<object>.<hook>" to one
 * shared list, and the tests compare that list with the expected sequence, often clearing it first
 * to look at a single phase. Step lengths matter throughout: physics steps are 0.02 s long and
 * unused time carries over, so frames adding up to less than that give no FixedUpdate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

std::vector<std::string> calls;

// Records every hook as "<object>.<hook>".
class Recorder : public Behaviour {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { calls.push_back(Name() + "." + hook); }
};

class LifecycleTest : public testing::EngineFixture {
protected:
    // The list lives outside the fixture, so entries from an earlier test would still be there.
    LifecycleTest() { calls.clear(); }
};

TEST_F(LifecycleTest, SceneObjectsWakeTogetherThenStartBeforeTheirFirstUpdate) {
    engine.Scenes().Register("Level", [](Scene&) {
        GameObject* a = GameObject::Create("A");
        a->AddComponent<Recorder>();
        GameObject* b = GameObject::Create("B", &a->transform());
        b->AddComponent<Recorder>();
        EXPECT_TRUE(calls.empty()) << "no hook runs while the scene is built";
    });
    ASSERT_TRUE(engine.Scenes().LoadScene("Level"));
    // Each object gets Awake and OnEnable as a pair, the parent before its child, and both hooks
    // have run by the time LoadScene returns.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    calls.clear();
    Step(1, 0.01);  // shorter than a physics step: no FixedUpdate yet
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate",
                                               "B.LateUpdate"}));
}

TEST_F(LifecycleTest, FirstSceneHookRunsOnceAfterCreationHooksAndBeforeStart) {
    engine.Scenes().Register("Level", [](Scene&) { GameObject::Create("A")->AddComponent<Recorder>(); });
    engine.Scenes().AddFirstSceneHook([] { calls.push_back("hook"); });
    engine.Scenes().LoadScene("Level");
    Step();
    // The second load first takes down the old A and then wakes a new one. The hook does not run
    // again, and the new A has no Start because no frame follows.
    engine.Scenes().LoadScene("Level");
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Awake", "A.OnEnable", "hook", "A.Start", "A.Update",
                                               "A.LateUpdate", "A.OnDisable", "A.OnDestroy", "A.Awake",
                                               "A.OnEnable"}));
}

TEST_F(LifecycleTest, UnloadRunsEachRootsHooksInOrderThenFreesThemAll) {
    engine.Scenes().Register("Level", [](Scene&) {
        for (const char* name : {"A", "B", "C"})
            GameObject::Create(name)->AddComponent<Recorder>();
    });
    engine.Scenes().Register("Empty", [](Scene&) {});
    engine.Scenes().LoadScene("Level");
    // A Ref turns false once its object is gone, so it can be tested after the unload, when a raw
    // pointer would dangle.
    std::vector<Ref<GameObject>> roots;
    for (GameObject* root : engine.Scenes().ActiveScene().GetRootGameObjects())
        roots.emplace_back(root);
    calls.clear();
    engine.Scenes().LoadScene("Empty");
    EXPECT_EQ(calls, (std::vector<std::string>{"A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy",
                                               "C.OnDisable", "C.OnDestroy"}));
    for (const auto& root : roots)
        EXPECT_FALSE(root);
}

class Spawner : public Behaviour {
public:
    void Update() override {
        if (spawned) return;
        spawned = true;
        GameObject::Create("Child")->AddComponent<Recorder>();
        // Noted after AddComponent has returned, which proves that Awake and OnEnable ran inside
        // that call.
        calls.push_back("spawned");
    }
    bool spawned = false;
};

TEST_F(LifecycleTest, ObjectMadeDuringUpdateWakesAtOnceAndStartsNextFrame) {
    GameObject::Create("S")->AddComponent<Spawner>();
    Step(1, 0.005);
    EXPECT_EQ(calls, (std::vector<std::string>{"Child.Awake", "Child.OnEnable", "spawned"}));
    calls.clear();
    // The two frames add up to 0.01 s, so no FixedUpdate appears among the child's first hooks.
    Step(1, 0.005);
    EXPECT_EQ(calls, (std::vector<std::string>{"Child.Start", "Child.Update", "Child.LateUpdate"}));
}

// Each has some of the per-frame hooks, of its own or from a base class.
class LateOnly : public Behaviour {
public:
    void LateUpdate() override { calls.push_back(Name() + ".LateUpdate"); }
};
// Overrides nothing itself, so its LateUpdate is called only if inherited hooks count.
class LateFromBase : public LateOnly {};
class FixedOnly : public Behaviour {
public:
    void FixedUpdate() override { calls.push_back(Name() + ".FixedUpdate"); }
};

class HookSpawner : public Behaviour {
public:
    void Update() override {
        calls.push_back("S.Update");
        if (spawned) return;
        spawned = true;
        GameObject::Create("Late")->AddComponent<LateOnly>();
        GameObject::Create("Based")->AddComponent<LateFromBase>();
        GameObject::Create("Fixed")->AddComponent<FixedOnly>();
    }
    bool spawned = false;
};

TEST_F(LifecycleTest, BehaviourMadeDuringUpdateGetsTheHooksItsTypeHas) {
    GameObject::Create("S")->AddComponent<HookSpawner>();
    Step(1, 0.005);
    calls.clear();
    // With the 0.005 s carried over this makes 0.025 s: one physics step, and 0.005 s left for the
    // same result in the last frame.
    Step(1, 0.02);  // one physics step
    EXPECT_EQ(calls, (std::vector<std::string>{"Fixed.FixedUpdate", "S.Update", "Late.LateUpdate",
                                               "Based.LateUpdate"}));
    // Removing one behaviour must not disturb the order or the calls of the others.
    DestroyImmediate(GameObject::Find("Late"));
    calls.clear();
    Step(1, 0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"Fixed.FixedUpdate", "S.Update", "Based.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveParentDefersAwakeUntilActivated) {
    GameObject* parent = GameObject::Create("P");
    // Switched off before the child exists, so the Recorder is added to an object that is already
    // inactive in the hierarchy.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", &parent->transform());
    child->AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(calls.empty());
    // The child's own flag stays true; only its parent keeps it inactive.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    // The hooks run inside SetActive, with no Step in between.
    EXPECT_EQ(calls, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
    calls.clear();
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"C.OnDisable", "C.OnEnable"})) << "Awake only once";
}

TEST_F(LifecycleTest, DisabledComponentAwakesButGetsNoEnableStartOrUpdate) {
    GameObject* go = GameObject::Create("A");
    // Kept inactive until the component is disabled; on an active object AddComponent would
    // already have run OnEnable.
    go->SetActive(false);
    go->AddComponent<Recorder>().SetEnabled(false);
    go->SetActive(true);
    Step(3, 0.005);
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Awake"}));
    calls.clear();
    go->GetComponent<Recorder>()->SetEnabled(true);
    // The four frames come to 0.019 s, just short of a physics step, so FixedUpdate stays out of
    // the list.
    Step(1, 0.004);
    EXPECT_EQ(calls, (std::vector<std::string>{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, PhysicsStepsFollowGameTimeAndStopAtTimeScaleZero) {
    GameObject::Create("A")->AddComponent<Recorder>();
    Step(1, 0.05);  // 2.5 steps of 0.02: two now, the half carries over
    auto count = [] { return std::count(calls.begin(), calls.end(), "A.FixedUpdate"); };
    EXPECT_EQ(count(), 2);
    // The 0.01 s left over and the new 0.05 s make 0.06 s, which is three more steps: 2 + 3 = 5.
    Step(1, 0.05);
    EXPECT_EQ(count(), 5);
    Time::SetTimeScale(0);
    // Ten frames pass, but at time scale zero they add no game time, so no physics step falls due.
    Step(10, 0.05);
    EXPECT_EQ(count(), 5);
}

class OrderedLate : public Recorder {
public:
    int ExecutionOrder() const override { return 100; }
};
class OrderedEarly : public Recorder {
public:
    int ExecutionOrder() const override { return -100; }
};

TEST_F(LifecycleTest, ExecutionOrderSortsUpdatesThenCreationOrderDoes) {
    // Created first but expected last, so creation order alone cannot give the right answer. The
    // two plain ones share the default order and keep the order they were made in.
    GameObject::Create("Late")->AddComponent<OrderedLate>();
    GameObject::Create("Plain1")->AddComponent<Recorder>();
    GameObject::Create("Early")->AddComponent<OrderedEarly>();
    GameObject::Create("Plain2")->AddComponent<Recorder>();
    Step(1, 0.01);
    std::vector<std::string> updates;
    for (auto& c : calls) {
        // The dot keeps out LateUpdate and FixedUpdate, which also end in "Update".
        if (c.ends_with(".Update")) updates.push_back(c);
    }
    EXPECT_EQ(updates,
              (std::vector<std::string>{"Early.Update", "Plain1.Update", "Plain2.Update", "Late.Update"}));
}

class Thrower : public Behaviour {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, ExceptionInOneUpdateIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    // Made before Good, so in each frame the exception comes first and Good's update has to
    // survive it.
    GameObject::Create("Bad")->AddComponent<Thrower>();
    GameObject::Create("Good")->AddComponent<Recorder>();
    Step(2, 0.01);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Good.Update"), 2);
    // One error per frame: a behaviour that has thrown is still updated in the next frame.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Update of Bad (Thrower): boom"));
}

}  // namespace
}  // namespace engine
