/*
 * Follows objects through creation, activation, cloning, reparenting, scene loads and destruction.
 * Tracer components append each hook they receive to one shared list, and the tests compare that
 * list with the exact expected order. Destruction and scene loads take effect only as Step()
 * advances frames, so many tests check the state on both sides of a step. Ref handles show whether
 * an object is gone, which a raw pointer can't.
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

// Shared by every Tracer in the process, so entries pile up until someone clears them. Tests that
// create tracers during setup clear it again before the action they measure.
std::vector<std::string> calls;

// Writes the name the object has when the hook runs, so a clone's entries are told apart from its
// source's.
class Tracer : public Behaviour {
public:
    void Awake() override { calls.push_back(Name() + ".Awake"); }
    void OnEnable() override { calls.push_back(Name() + ".OnEnable"); }
    void OnDisable() override { calls.push_back(Name() + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(Name() + ".OnDestroy"); }
};

// Holds references into its own tree and out of it.
class Linked : public Behaviour {
public:
    Ref<Transform> child;
    Ref<GameObject> outside;
    int value = 0;

    // Lists only the references. value is missing here and still arrives in a clone, so plain
    // state travels with the copy of the component itself, while the listed references are the
    // ones that can be pointed elsewhere.
    void Fields(FieldVisitor& v) {
        v.Field("child", child);
        v.Field("outside", outside);
    }
};

class ObjectTest : public testing::EngineFixture {
protected:
    // googletest builds a new fixture for each test, so each one starts with an empty list.
    ObjectTest() { calls.clear(); }
};

TEST_F(ObjectTest, DestroyedObjectReadsNullAtTheEndOfTheFrameNotBefore) {
    GameObject* go = GameObject::Create("Doomed");
    Ref<GameObject> handle(go);
    Ref<Tracer> component(go->AddComponent<Tracer>());
    Destroy(go);
    EXPECT_TRUE(handle) << "still there until the frame ends";
    EXPECT_TRUE(go->IsDestroyPending());
    // The object goes away in this step, so from here on only the handles are asked and go is not
    // read again.
    Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
}

TEST_F(ObjectTest, DestroyRunsDisableThenDestroyHooksChildrenFirst) {
    GameObject* parent = GameObject::Create("Parent");
    parent->AddComponent<Tracer>();
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->AddComponent<Tracer>();
    GameObject* asleep = GameObject::Create("Asleep", &parent->transform());
    asleep->SetActive(false);
    asleep->AddComponent<Tracer>();  // never active: never awake, so no destroy hook
    // Drops the Awake and OnEnable entries of the setup, leaving only what the destruction adds.
    calls.clear();
    Destroy(parent);
    Step();
    // Two passes over the tree: disabling runs from the parent down, then the destroy hooks run
    // from the child up. A parent can therefore still reach its children in OnDestroy.
    EXPECT_EQ(calls, (std::vector<std::string>{"Parent.OnDisable", "Child.OnDisable", "Child.OnDestroy",
                                               "Parent.OnDestroy"}));
}

TEST_F(ObjectTest, DelayedDestroyWaitsForGameTime) {
    Ref<GameObject> go(GameObject::Create("Later"));
    Destroy(go.Get(), 0.5f);
    // Four frames make 0.4 s, short of the 0.5 s delay; two more make 0.6 s. Neither check falls
    // on 0.5 itself, where rounding of the summed time could decide the result.
    Step(4, 0.1);
    EXPECT_TRUE(go);
    Step(2, 0.1);
    EXPECT_FALSE(go);
}

TEST_F(ObjectTest, DestroyingAComponentLeavesItsObject) {
    GameObject* go = GameObject::Create("Keeper");
    Ref<Tracer> tracer(go->AddComponent<Tracer>());
    Destroy(tracer.Get());
    Step();
    EXPECT_FALSE(tracer);
    // go may still be used after the step, because only the component was destroyed.
    EXPECT_EQ(go->GetComponent<Tracer>(), nullptr);
    EXPECT_EQ(calls.back(), "Keeper.OnDestroy");
}

TEST_F(ObjectTest, InstantiateCopiesTheTreeAndPointsInnerReferencesAtTheCopy) {
    // A tree under a detached root isn't live: adding the Tracer below logs nothing, while the
    // same call on an object in the scene would log Awake and OnEnable.
    auto templateRoot = GameObject::CreateDetached("Crate");
    GameObject* lid = GameObject::Create("Lid", &templateRoot->transform());
    lid->transform().SetLocalPosition({0, 1, 0});
    lid->SetTag("Lid");
    GameObject* world = GameObject::Create("World");
    Linked& link = templateRoot->AddComponent<Linked>();
    link.child = &lid->transform();
    // Points outside the copied tree, so there is no counterpart in the clone and the reference
    // has to stay as it is.
    link.outside = world;
    link.value = 7;
    templateRoot->AddComponent<Tracer>();
    EXPECT_TRUE(calls.empty()) << "templates run no hooks";

    GameObject* copy = Instantiate(*templateRoot, Vector3{5, 0, 0}, Quat::identity);
    EXPECT_EQ(calls, (std::vector<std::string>{"Crate(Clone).Awake", "Crate(Clone).OnEnable"}))
        << "hooks ran before Instantiate returned";
    auto* copiedLink = copy->GetComponent<Linked>();
    ASSERT_NE(copiedLink, nullptr);
    EXPECT_EQ(copiedLink->value, 7);
    Transform* copiedLid = copy->transform().Find("Lid");
    ASSERT_NE(copiedLid, nullptr);
    EXPECT_EQ(copiedLink->child.Get(), copiedLid) << "inner reference points into the copy";
    EXPECT_EQ(copiedLink->outside.Get(), world) << "outer reference is kept";
    EXPECT_EQ(copiedLid->gameObject().Tag(), "Lid");
    // The root of the copy was placed at (5, 0, 0) and the lid keeps its local (0, 1, 0), which
    // gives (5, 1, 0) in the world.
    EXPECT_FLOAT_EQ(copiedLid->Position().y, 1.0f);
    EXPECT_FLOAT_EQ(copiedLid->Position().x, 5.0f);
    EXPECT_EQ(link.child.Get(), &lid->transform()) << "the template is untouched";
}

// Passing a component clones its whole object and returns the matching component there, so the
// name read through it is the clone's.
TEST_F(ObjectTest, InstantiateOfAComponentReturnsTheCopysComponent) {
    GameObject* original = GameObject::Create("Source");
    Linked& link = original->AddComponent<Linked>();
    Linked* copy = Instantiate(link);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &link);
    EXPECT_EQ(copy->Name(), "Source(Clone)");
}

// The deleted copy constructor is what makes cloning impossible. Declaring it also removes the
// implicit default constructor, which AddComponent needs, hence the explicit one.
class Uncopyable : public Behaviour {
public:
    Uncopyable() = default;
    Uncopyable(const Uncopyable&) = delete;
};

// One component that can't be copied costs only itself: the clone is still made and its Tracer is
// there.
TEST_F(ObjectTest, UncopyableComponentIsLeftOutOfACopyWithAnError) {
    LogCapture log;
    GameObject* original = GameObject::Create("Mixed");
    original->AddComponent<Uncopyable>();
    original->AddComponent<Tracer>();
    GameObject* copy = Instantiate(*original);
    EXPECT_EQ(copy->GetComponent<Uncopyable>(), nullptr);
    EXPECT_NE(copy->GetComponent<Tracer>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't copy Mixed (Uncopyable)"));
}

TEST_F(ObjectTest, PersistentObjectsSurviveASingleModeLoad) {
    // The callback fills the scene when the load carries it out, not at registration.
    engine.Scenes().Register("Next", [](Scene&) { GameObject::Create("Fresh"); });
    Ref<GameObject> kept(GameObject::Create("Manager"));
    Ref<GameObject> lost(GameObject::Create("Level"));
    DontDestroyOnLoad(*kept);
    auto load = engine.Scenes().LoadSceneAsync("Next");
    // The load needs two frames: after the first it reports some progress but isn't done, and the
    // second swaps the scenes.
    Step();
    EXPECT_FALSE(load->IsDone());
    EXPECT_GT(load->Progress(), 0.0f);
    Step();
    EXPECT_TRUE(load->Succeeded());
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_NE(GameObject::Find("Fresh"), nullptr);
}

TEST_F(ObjectTest, MissingSceneFailsTheLoadAndKeepsTheCurrentScene) {
    LogCapture log;
    Ref<GameObject> level(GameObject::Create("Level"));
    auto load = engine.Scenes().LoadSceneAsync("Nowhere");
    Step(2);
    // Done and succeeded are separate: a failed load still ends, so code waiting for it doesn't
    // hang, and the current scene's objects stay.
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Succeeded());
    EXPECT_TRUE(level);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Nowhere' couldn't be loaded"));
}

TEST_F(ObjectTest, ComponentSearchInChildrenSeesActiveOnesUnlessAsked) {
    GameObject* root = GameObject::Create("Root");
    GameObject* hidden = GameObject::Create("Hidden", &root->transform());
    hidden->AddComponent<Tracer>();
    hidden->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Tracer>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Tracer>(true), nullptr);
    // The search upwards starts at the object itself, so it finds the component on hidden.
    EXPECT_EQ(hidden->GetComponentInParent<Tracer>(true), hidden->GetComponent<Tracer>());
}

TEST_F(ObjectTest, SetParentKeepsTheWorldPoseWhenAsked) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Quat::Euler(0, 90, 0));
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("Child");
    child->transform().SetPosition({10, 0, 4});

    child->transform().SetParent(&parent->transform(), true);
    Vector3 p = child->transform().Position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 4, 1e-4);
    // The child lies (0, 0, 4) from the parent in world space. Undoing the yaw of 90 turns +Z into
    // -X, giving (-4, 0, 0), and dividing by the parent's scale of 2 gives -2.
    EXPECT_NEAR(child->transform().LocalPosition().x, -2, 1e-4)
        << "+Z world is -X local after a 90 degree yaw";
    // The child's local scale became 0.5 to keep its world size: 2 * 0.5 = 1.
    EXPECT_NEAR(child->transform().LossyScale().x, 1, 1e-4);

    // With false the local pose is kept instead, so the local x of -2 now reads as the world x.
    child->transform().SetParent(nullptr, false);
    EXPECT_NEAR(child->transform().Position().x, -2, 1e-4);
    EXPECT_EQ(child->transform().Parent(), nullptr);
}

TEST_F(ObjectTest, SetParentRefusesCycles) {
    LogCapture log;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", &a->transform());
    // b is already below a, so this would close a loop. The call is refused with one error and a
    // stays a root.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().Parent(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(ObjectTest, ReparentingUnderAnInactiveParentSleepsTheObject) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* go = GameObject::Create("Mover");
    go->AddComponent<Tracer>();
    calls.clear();
    go->transform().SetParent(&off->transform());
    // The hook runs inside SetParent, with no step in between. The object's own active flag wasn't
    // touched; it sleeps because of its new parent.
    EXPECT_EQ(calls, (std::vector<std::string>{"Mover.OnDisable"}));
    EXPECT_FALSE(go->ActiveInHierarchy());
}

}  // namespace
}  // namespace engine
