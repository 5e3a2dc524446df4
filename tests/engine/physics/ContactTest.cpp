/*
 * Checks which contact hooks fire, on which side, in what order and at which step. ContactLog
 * turns the hooks it overrides into strings in the shared events list, and Take hands the list
 * over and empties it, so each comparison covers only what happened since the last Take. The
 * fixture sets a player beside a trigger volume; tests then move, disable or destroy one of them
 * and step the world. The strings are mostly compared as whole lists, so an extra, missing or
 * reordered call fails the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using testing::MakeBox;
using testing::MakeFloor;

// Shared by the ContactLog components and outlives a single test, so the fixture's constructor
// clears it before building the scene.
std::vector<std::string> events;

// Records contact hooks as "<self>.<hook>(<other>)".
class ContactLog : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    // Collisions are logged on enter and exit only, so a body at rest on the floor does not fill
    // the list the way TriggerStay does.
    void OnCollisionEnter(const Collision& c) override {
        Note("CollisionEnter", *c.collider);
        // The contact list is checked first because reading element 0 of an empty vector is
        // undefined; without contacts the normal is recorded as zero.
        lastNormal = c.contacts.empty() ? Vec3::zero : c.contacts[0].normal;
    }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", *c.collider); }
    Vector3 lastNormal{0, 0, 0};

private:
    void Note(const char* hook, Collider& other) {
        events.push_back(Name() + "." + hook + "(" + other.Name() + ")");
    }
};

// A player capsule standing next to (outside) a trigger volume at x = 3.
class ContactTest : public testing::EngineWith<PhysicsWorld> {
protected:
    ContactTest() {
        events.clear();
        MakeFloor();
        // The volume covers x from 2 to 4. The player at x = 0 is well clear of it, and at x = 3
        // stands in its middle.
        zone = &MakeBox("Zone", {3, 1, 0}, {2, 2, 2});
        zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
        zone->AddComponent<ContactLog>();
        player = GameObject::Create("Player");
        player->transform().SetPosition({0, 0.1f, 0});
        controller = &player->AddComponent<CharacterController>();
        controller->SetCenter({0, 1, 0});
        player->AddComponent<ContactLog>();
        Step(2, 0.02);
    }
    // Includes one physics step, so the enter or exit caused by the new place is already in events
    // on return.
    void Teleport(float x) {
        player->transform().SetPosition({x, 0.1f, 0});
        Step(1, 0.02);
    }
    // std::exchange returns the old list and leaves an empty one, which is why a bare Take() also
    // serves to drop events a test does not care about.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    GameObject* zone;
    GameObject* player;
    CharacterController* controller;
};

TEST_F(ContactTest, EnterStayEveryStepThenExit) {
    EXPECT_TRUE(Take().empty());
    Teleport(3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone.TriggerEnter(Player)", "Player.TriggerEnter(Zone)"}));
    // The step that entered gave no stay. Two further steps give one stay per side each, four in
    // all.
    Step(2, 0.02);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone.TriggerStay(Player)", "Player.TriggerStay(Zone)",
                                                "Zone.TriggerStay(Player)", "Player.TriggerStay(Zone)"}));
    Teleport(0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone.TriggerExit(Player)", "Player.TriggerExit(Zone)"}));
}

TEST_F(ContactTest, MovingByControllerEntersOnTheNextStep) {
    // From x = 0 the capsule needs about 1.5 m, or 15 moves of 0.1 m, to touch the volume at x =
    // 2. The limit of 20 ends the loop if no event ever comes.
    for (int i = 0; i < 20 && events.empty(); ++i) {
        controller->Move({0.1f, -0.1f, 0});
        Step(1, 0.02);
    }
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone.TriggerEnter(Player)", "Player.TriggerEnter(Zone)"}));
    // Had the enter come late, the player would have walked on past the point of first touch, one
    // radius short of the volume's face at x = 2.
    EXPECT_LT(player->transform().Position().x, 2.0f + controller->Radius());
}

// Every way of leaving while inside: only the staying side hears the exit, at once, and a
// collider back in the world enters again.
TEST_F(ContactTest, LeavingTheWorldWhileInsideEndsThePairForTheStayingSide) {
    // The two actions are plain function pointers, so the lambdas in the table must not capture
    // anything; the player is passed in instead.
    struct Case {
        const char* name;
        void (*leave)(GameObject& player);
        void (*back)(GameObject& player);
    };
    const Case cases[] = {
        {"disable", [](GameObject& p) { p.GetComponent<CharacterController>()->SetEnabled(false); },
         [](GameObject& p) { p.GetComponent<CharacterController>()->SetEnabled(true); }},
        {"deactivate", [](GameObject& p) { p.SetActive(false); }, [](GameObject& p) { p.SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Teleport(3);
        Take();
        c.leave(*player);
        // Compared before any step, so the exit must be delivered from within the call that took
        // the player out.
        EXPECT_EQ(Take(), (std::vector<std::string>{"Zone.TriggerExit(Player)"}));
        Step(2, 0.02);
        EXPECT_TRUE(Take().empty());
        c.back(*player);
        Step(1, 0.02);
        EXPECT_EQ(Take(),
                  (std::vector<std::string>{"Zone.TriggerEnter(Player)", "Player.TriggerEnter(Zone)"}));
        // Walks the player out and drops the exit events, so the next case starts outside with an
        // empty list.
        Teleport(0);
        Take();
    }
}

// A volume that switches off whatever enters it, as traps and pickups do.
class DisableOnEnter : public Behaviour {
public:
    // Runs while the enter is still being delivered, so the pair ends before the other side has
    // been told of it.
    void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
};

TEST_F(ContactTest, ColliderSwitchedOffInsideAnEnterGetsNoEnterAfterItsExit) {
    // Added after the zone's ContactLog. The expected list has the log's enter first and then the
    // exit that the disabling causes; the player's own enter is dropped.
    zone->AddComponent<DisableOnEnter>();
    Teleport(3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone.TriggerEnter(Player)", "Zone.TriggerExit(Player)"}));
    Step(2, 0.02);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ContactTest, DestroyedColliderGetsNothingAfterItsExit) {
    Teleport(3);
    Take();
    Destroy(player);
    Step(1, 0.02);  // destroyed at the end of this frame
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone.TriggerStay(Player)", "Player.TriggerStay(Zone)",
                                                "Zone.TriggerExit(Player)"}));
    Step(2, 0.02);
    EXPECT_TRUE(Take().empty());

    // The trigger itself destroyed while a body rests inside it.
    GameObject& ball = *GameObject::Create("Ball");
    // At this height a ball of radius 0.5 just rests on the floor, inside the volume.
    ball.transform().SetPosition({3, 0.5f, 0});
    ball.AddComponent<SphereCollider>();
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<ContactLog>();
    Step(2, 0.02);
    Take();
    // Unlike Destroy, this takes effect at once, so the ball hears its exit without a step. The
    // zone pointer must not be used from here on.
    DestroyImmediate(zone);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Ball.TriggerExit(Zone)"}));
    Step(2, 0.02);
    for (const std::string& e : Take())
        EXPECT_EQ(e.find("Zone"), std::string::npos) << e;
}

TEST_F(ContactTest, ChildSensorOfThePlayerSeesStaticCollidersAndKeepsItsContactsToItself) {
    GameObject& sensor = *GameObject::Create("Sensor", &player->transform());
    sensor.transform().SetLocalPosition({0, 1, 0.8f});  // overlapping the player's own capsule
    auto& volume = sensor.AddComponent<SphereCollider>();
    volume.SetIsTrigger(true);
    sensor.AddComponent<ContactLog>();
    // The chest's near face is at z = 4.5. With the player at z = 3.5 the sensor's centre is at
    // 4.3 and overlaps it, while the player's own capsule ends at 4.0 and does not.
    MakeBox("Chest", {0, 0.5f, 5}, {1, 1, 1});
    Step(1, 0.02);
    EXPECT_TRUE(Take().empty());
    player->transform().SetPosition({0, 0.1f, 3.5f});
    Step(1, 0.02);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Sensor.TriggerEnter(Chest)"}));
}

TEST_F(ContactTest, FallingBodyCollidesWithTheFloorAndItsParentHearsToo) {
    GameObject& crate = *GameObject::Create("Crate");
    crate.transform().SetPosition({-3, 2, 0});
    crate.AddComponent<Rigidbody>();
    crate.AddComponent<ContactLog>();
    GameObject& part = *GameObject::Create("Part", &crate.transform());
    // The collider sits on the child and the Rigidbody on the parent. Both objects log the hit,
    // the collider's own object first.
    part.AddComponent<BoxCollider>();
    part.AddComponent<ContactLog>();
    for (int i = 0; i < 100; ++i)
        Step(1, 0.02);
    EXPECT_NEAR(crate.transform().Position().y, 0.5f, 0.05f);
    std::vector<std::string> got = Take();
    // Stops the test here if too few events came, since the next lines index the list.
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[0], "Part.CollisionEnter(Floor)");
    EXPECT_EQ(got[1], "Crate.CollisionEnter(Floor)");
    // The normal points up, from the floor towards the crate.
    EXPECT_NEAR(crate.GetComponent<ContactLog>()->lastNormal.y, 1, 0.01f);
}

}  // namespace
}  // namespace engine
