/*
 * Shoots the left hand at real targets: chargers, interactables, pullable boxes, toggle colliders
 * and ropes. A shot is judged by two signs that must agree: whether the hit effect spawned, which
 * happens when a target refuses, and whether the target did its work. One table covers who accepts
 * whom; separate tests look at the pull's strength and direction, the locking of one toggle
 * collider by another and the choice of a rope's side. Hands stay equipped between the cases of a
 * table, so each case has to put back what it changed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/core/GamePlay/Map/InteractableObjectQXNew.h"
#include "game/core/Toggler/ActiveTogglerNew.h"
#include "game/core/Toggler/TogglerGroupNew.h"
#include "game/player/GrabPack/ElectricityTransmitterNew.h"
#include "game/player/GrabPack/InteractableColliderNew.h"
#include "game/player/GrabPack/PullableBoxNew.h"
#include "game/player/GrabPack/RopeSwingingNew.h"
#include "game/player/GrabPack/ToggleColliderNew.h"
#include "tests/game/player/GrabPack/GrabPackFixture.h"
#include "tests/support/VectorAsserts.h"

namespace {

using engine::GameObject;
using grabpack_testing::GrabPackFixture;
using grabpack_testing::Spark;

// A level interactable that counts its uses.
class Lever : public InteractableObjectQXNew {
public:
    int uses = 0;
    void BeInteract(PlayerQXNew&) override { ++uses; }
    void Init(bool) override {}
};

// A toggler that reports only when the test lets it.
class SlowToggler : public TogglerNew {
public:
    // Turns true when the opening starts and not when it is reported. A test can therefore tell a
    // door on its way from one whose opening has been answered.
    bool isOpen = false;
    std::function<void()> pending;
    void SetState(bool open) override { isOpen = open; }
    void Open(std::function<void()> finish) override {
        isOpen = true;
        pending = std::move(finish);
    }
    // Unlike Open, closing answers at once, so no Finish is needed after it.
    void Close(std::function<void()> finish) override {
        isOpen = false;
        Report(finish);
    }
    void Finish() { std::exchange(pending, nullptr)(); }
};

class HandTargetsTest : public GrabPackFixture {
public:
    // Public, because the case lambdas reach the helpers through a HandTargetsTest reference from
    // inside a derived test class, where protected members would not be accessible.
    HandTargetsTest() {
        InitWithHands();
        Step();
    }

    // A target of kind T on a box across the ray at z, with an action point.
    template <class T>
    T& Target(float z = 5) {
        // The name matters: the acceptance test finds and destroys its target by it after every
        // case.
        GameObject& box = Obstacle("Target", z);
        auto& target = box.AddComponent<T>();
        target.actionPoint = &GameObject::Create("Action point", &box.transform())->transform();
        return target;
    }
    // Puts the group on the owner, while the member it switches may sit on another object, such as
    // a door.
    TogglerGroupNew& Group(GameObject& owner, TogglerNew& member) {
        auto& group = owner.AddComponent<TogglerGroupNew>();
        group.toggles = {&member};
        return group;
    }
    // Fires the left arm and waits until it is back; true when the hand was used (no hit effect).
    bool Shoot() {
        // Compares with the count before the shot, so earlier sparks do not matter. A shot that
        // hits nothing spawns none either and would also give true, so a target has to stand on
        // the ray.
        const int before = Spark::spawned;
        Left().Fire();
        StepUntilBack(Left());
        return Spark::spawned == before;
    }
};

TEST_F(HandTargetsTest, EachTargetAcceptsOnlyUnderItsCondition) {
    struct Case {
        const char* name;
        // Two stages: arrange builds the target and returns a check, which runs after the shot.
        // The checks hold references to the target's components, so they must be called before the
        // target is destroyed.
        std::function<std::function<bool()>(HandTargetsTest&)> arrange;  // answers whether it acted
        bool accepted;
    };
    const Case cases[] = {
        {"charger, electric hand",
         [](HandTargetsTest& t) {
             // Makes the equipped hand chargeable for this case. The hand outlives the case, so
             // the loop's end sets the flag back.
             t.Left().hand->isElectric = true;
             t.Target<ElectricityTransmitterNew>().timeUse = 3;
             return std::function<bool()>([&t] { return t.Left().hand->ElectricActivated(); });
         },
         true},
        {"charger, plain hand",
         [](HandTargetsTest& t) {
             t.Target<ElectricityTransmitterNew>();
             return std::function<bool()>([&t] { return t.Left().hand->ElectricActivated(); });
         },
         false},
        {"interactable in use",
         [](HandTargetsTest& t) {
             auto& target = t.Target<InteractableColliderNew>();
             auto& lever = target.gameObject().AddComponent<Lever>();
             // The lever takes the box's own collider as its main one, and as that is enabled, the
             // lever counts as in use.
             lever.mainCollider = target.GetComponent<engine::Collider>();
             target.interactableObject = &lever;
             return std::function<bool()>([&lever] { return lever.uses == 1; });
         },
         true},
        {"interactable switched off",
         [](HandTargetsTest& t) {
             auto& target = t.Target<InteractableColliderNew>();
             // The lever sits on an object of its own, so its collider can be off while the
             // target's box stays solid. The hand still hits the target and is turned away there.
             GameObject* other = GameObject::Create("Lever");
             auto& lever = other->AddComponent<Lever>();
             auto& collider = other->AddComponent<engine::BoxCollider>();
             collider.SetEnabled(false);
             lever.mainCollider = &collider;
             target.interactableObject = &lever;
             return std::function<bool()>([&lever] { return lever.uses > 0; });
         },
         false},
        {"interactable wanting a charge, charged hand: spends it",
         [](HandTargetsTest& t) {
             auto& target = t.Target<InteractableColliderNew>();
             auto& lever = target.gameObject().AddComponent<Lever>();
             lever.mainCollider = target.GetComponent<engine::Collider>();
             target.interactableObject = &lever;
             target.requireElectric = true;
             // Ten seconds outlast the whole shot, so a charge that is gone afterwards was spent
             // by the lever and did not run out.
             t.Left().hand->ActiveElectric(10);
             return std::function<bool()>(
                 [&t, &lever] { return lever.uses == 1 && !t.Left().hand->ElectricActivated(); });
         },
         true},
        {"interactable wanting a charge, uncharged hand",
         [](HandTargetsTest& t) {
             auto& target = t.Target<InteractableColliderNew>();
             auto& lever = target.gameObject().AddComponent<Lever>();
             lever.mainCollider = target.GetComponent<engine::Collider>();
             target.interactableObject = &lever;
             target.requireElectric = true;
             return std::function<bool()>([&lever] { return lever.uses > 0; });
         },
         false},
        {"box: always",
         [](HandTargetsTest& t) {
             auto& box = t.Target<PullableBoxNew>();
             auto& body = box.gameObject().AddComponent<engine::Rigidbody>();
             // Without gravity the box stays at rest until something pulls it, so any speed at all
             // proves that the pull happened.
             body.SetUseGravity(false);
             box.rb = &body;
             return std::function<bool()>([&body] { return engine::Vec3::Magnitude(body.Velocity()) > 0; });
         },
         true},
        {"toggle collider, free",
         [](HandTargetsTest& t) {
             auto& toggle = t.Target<ToggleColliderNew>();
             // A new object is active, so the check below means something only if the door has
             // been closed before the shot.
             auto& door = GameObject::Create("Door")->AddComponent<ActiveTogglerNew>();
             door.activeOnOpen = true;
             toggle.groupToggler = &t.Group(toggle.gameObject(), door);
             toggle.Init();
             return std::function<bool()>([&door] { return door.gameObject().ActiveSelf(); });
         },
         true},
        {"toggle collider, locked",
         [](HandTargetsTest& t) {
             auto& toggle = t.Target<ToggleColliderNew>();
             auto& door = GameObject::Create("Door")->AddComponent<ActiveTogglerNew>();
             door.activeOnOpen = true;
             toggle.groupToggler = &t.Group(toggle.gameObject(), door);
             toggle.Init();
             // The one difference from the case before it: the same collider and door, but locked,
             // so the door has to stay shut.
             toggle.Lock();
             return std::function<bool()>([&door] { return door.gameObject().ActiveSelf(); });
         },
         false},
        {"a target for another hand",
         [](HandTargetsTest& t) {
             auto& box = t.Target<PullableBoxNew>();
             auto& body = box.gameObject().AddComponent<engine::Rigidbody>();
             body.SetUseGravity(false);
             box.rb = &body;
             // The shot comes from the left arm with the left hand on it, so asking for the right
             // one makes this box refuse.
             box.requireHand = t.rightHand;
             return std::function<bool()>([&body] { return engine::Vec3::Magnitude(body.Velocity()) > 0; });
         },
         false},
        {"a target switched off",
         [](HandTargetsTest& t) {
             auto& box = t.Target<PullableBoxNew>();
             auto& body = box.gameObject().AddComponent<engine::Rigidbody>();
             body.SetUseGravity(false);
             box.rb = &body;
             box.Interactable = false;
             return std::function<bool()>([&body] { return engine::Vec3::Magnitude(body.Velocity()) > 0; });
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::function<bool()> acted = c.arrange(*this);
        // A frame for the new target's components and collider to settle in before the shot.
        Step();
        // Both signs must match the expectation. A refusing target has to cause the hit effect and
        // also leave its object untouched.
        EXPECT_EQ(Shoot(), c.accepted);
        EXPECT_EQ(acted(), c.accepted);
        EXPECT_FALSE(Left().isFiring);
        engine::Destroy(GameObject::Find("Target"));
        // The hand is shared by all cases, so a charge or the chargeable flag left on it would
        // change the answer of the next one.
        Left().hand->OffElectric();
        Left().hand->isElectric = false;
        Step();
    }
}

TEST_F(HandTargetsTest, APulledBoxGetsAnImpulseWithinItsBounds) {
    struct Case {
        const char* name;
        float z;
        float speed;  // mass 1: the impulse's size
    };
    // force 2 per unit of distance from the box's centre to the hand slot at (-0.3, 0, 0)
    const Case cases[] = {
        {"right beside: at least minForce", 1, 3},
        {"mid range: distance times force", 3, 2 * std::sqrt(9 + 0.09f)},
        {"far: at most maxForce", 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& box = Target<PullableBoxNew>(c.z);
        // Sends the hand to the action point, which the box places itself. The position and
        // direction compared further down depend on this.
        box.needFollowPointPosition = true;
        auto& body = box.gameObject().AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        box.rb = &body;
        // With these numbers a box at z = 1 is about 1.04 away and would get 2.09, which is raised
        // to 3. At z = 3 the distance of 3.01 gives 6.03, within the bounds. At z = 8 the result
        // would be 16 and is cut to 8.
        box.force = 2;
        box.minForce = 3;
        box.maxForce = 8;
        Step();
        Left().Fire();
        // Stops on the first frame in which the box moves, so the speed is read right after the
        // impulse.
        while (engine::Vec3::Magnitude(body.Velocity()) == 0)
            Step();
        EXPECT_NEAR(engine::Vec3::Magnitude(body.Velocity()), c.speed, 0.01f);
        // Measured from the box's starting centre and not its present position, since the pull may
        // already have shifted it a little.
        const engine::Vector3 towardsSlot =
            engine::Vec3::Normalized(Left().handSlot->Position() - engine::Vector3{0, 0, c.z});
        engine::testing::ExpectNear(engine::Vec3::Normalized(body.Velocity()), towardsSlot);
        // The hand landed 0.2 off the face towards the arm, facing into the box.
        engine::testing::ExpectNear(box.actionPoint->Position(),
                                    engine::Vector3{0, 0, c.z - 0.1f} + 0.2f * towardsSlot);
        engine::testing::ExpectNear(box.actionPoint->Forward(), engine::Vec3::forward);
        StepUntilBack(Left());
        engine::Destroy(&box.gameObject());
        Step();
    }
}

TEST_F(HandTargetsTest, AToggleColliderWorksOnceAndFreesItsLockObjectOnlyOnceOpen) {
    auto& first = Target<ToggleColliderNew>(5);
    auto& door = GameObject::Create("Door")->AddComponent<SlowToggler>();
    first.groupToggler = &Group(first.gameObject(), door);
    // The collider it holds locked stands off the ray.
    GameObject* gate = GameObject::Create("Gate");
    // Far to the side, so the left hand's shots cannot meet it. Its lock is tested by asking
    // CanInteract directly.
    gate->transform().SetPosition({20, 0, 5});
    auto& second = gate->AddComponent<ToggleColliderNew>();
    auto& padlock = GameObject::Create("Padlock")->AddComponent<ActiveTogglerNew>();
    padlock.activeOnOpen = true;
    second.lockToggler = &Group(*gate, padlock);
    // Naming it as lockObject is all the test does: the lock on the second collider has to be in
    // place one frame later.
    first.lockObject = &second;
    Step();
    EXPECT_TRUE(second.isLocked);
    EXPECT_FALSE(second.CanInteract(Right()));
    EXPECT_TRUE(padlock.gameObject().ActiveSelf());  // the lock shows

    Left().Fire();
    // More than the flight needs. The door has been told to open by then, but its callback is
    // still waiting in pending.
    StepSeconds(1);
    EXPECT_TRUE(door.isOpen);
    EXPECT_TRUE(second.isLocked);  // the door is still on its way
    EXPECT_TRUE(Left().isFiring);  // and the hand waits for it
    // The unlocking happens inside this call, through the door's callback, which is why the next
    // checks need no step. The hand's return does need frames.
    door.Finish();
    EXPECT_FALSE(second.isLocked);
    EXPECT_FALSE(padlock.gameObject().ActiveSelf());
    StepUntilBack(Left());
    EXPECT_FALSE(Left().isFiring);

    // False means the hit effect spawned. The collider still stops the hand but no longer accepts
    // it.
    EXPECT_FALSE(Shoot());  // used: the hand only bounces off now
    // The key makes the used collider available again and closes its door.
    PressKeys({engine::KeyCode::I});
    EXPECT_TRUE(first.Interactable);
    EXPECT_FALSE(door.isOpen);  // closed at once
}

TEST_F(HandTargetsTest, ARopeIsGrabbedOnTheSideFacingTheHand) {
    struct Case {
        const char* name;
        // At yaw 0 the rope faces +z and the hand at -z is behind it, so the back point is right.
        // At 180 the rope faces the hand, and the front point is.
        float ropeYaw;  // degrees; the hand sits on the rope's -z side at yaw 0
        const char* grabbed;
    };
    const Case cases[] = {
        {"hand behind the rope", 0, "Back"},
        {"hand in front of the rope", 180, "Front"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& rope = Target<RopeSwingingNew>();
        rope.transform().SetRotation(engine::Quat::Euler({0, c.ropeYaw, 0}));
        rope.forwardActionPoint = &GameObject::Create("Front", &rope.transform())->transform();
        rope.backwardActionPoint = &GameObject::Create("Back", &rope.transform())->transform();
        // Called directly, without a shot, because the side is chosen in Prepare. An empty hit is
        // enough: the choice depends on how the rope and the hand lie, and the result is left in
        // actionPoint.
        rope.Prepare(Left(), engine::RaycastHit{});
        EXPECT_EQ(rope.actionPoint->Name(), c.grabbed);
        engine::Destroy(&rope.gameObject());
        // Lets the destroyed rope go before the next case builds another one at the same spot.
        Step();
    }
}

}  // namespace
