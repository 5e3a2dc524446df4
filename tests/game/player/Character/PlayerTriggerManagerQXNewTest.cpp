/*
 * Checks how the player's dispatcher turns physics overlaps into enter, stay and exit calls on the
 * objects touched. Volumes carry a recorder that appends to one log shared through the fixture,
 * and the tests compare that log with what the player did. A volume has to exist and a physics
 * step has to run before the engine reports it, so most tests create volumes, run some frames,
 * move or remove something, then run again. Teleports, motor switches and the direct check calls
 * are examined before the next step, since their exits must come at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GamePlay/Map/IPlayerEnterTriggerQXNew.h"
#include "game/core/GamePlay/Map/IPlayerExitTriggerQXNew.h"
#include "game/core/GamePlay/Map/IPlayerStayTriggerQXNew.h"
#include "game/core/Managers/WorldLoaderQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "game/player/Character/PlayerTriggerManagerQXNew.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MotorSettings.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Log = std::vector<std::string>;

constexpr float kFrame = 0.02f;  // one physics step a frame
// Five frames of kFrame, so half a second of contact holds about five stay passes.
constexpr float kStayDelay = 0.1f;

// Writes "enter X", "stay X" and "exit X" as the player touches its object's volumes.
class Recorder : public engine::Behaviour,
                 public IPlayerEnterTriggerQXNew,
                 public IPlayerExitTriggerQXNew,
                 public IPlayerStayTriggerQXNew {
public:
    std::string name;
    // Points at the fixture's log. The callbacks use it unchecked, so it must be set before a step
    // can report the volume.
    Log* log = nullptr;
    void OnPlayerEnter(PlayerQXNew&) override { log->push_back("enter " + name); }
    void OnPlayerExit(PlayerQXNew&) override { log->push_back("exit " + name); }
    void OnPlayerStay(PlayerQXNew&) override { log->push_back("stay " + name); }
};

// A player with its capsule (feet at the object's position, 2 high, radius 0.5), motor and
// dispatcher, standing at the origin; volumes made to order.
class TriggerDispatchTest : public engine::testing::EngineWith<engine::PhysicsWorld, engine::TweenSystem> {
protected:
    TriggerDispatchTest() {
        GameObject* go = GameObject::Create("Player");
        // Kept inactive until the dispatcher has its player, capsule, motor and delay, so it does
        // not become active half wired.
        go->SetActive(false);
        auto& capsule = go->AddComponent<engine::CharacterController>();
        capsule.SetCenter({0, 1, 0});
        auto& motor = go->AddComponent<SCharacter::SimpleCharacterControllerNew>();
        motor.configs = game_testing::WalkingMotorSettings();
        auto& player = go->AddComponent<PlayerQXNew>();
        player.mover = &motor;
        dispatcher = &go->AddComponent<PlayerTriggerManagerQXNew>();
        dispatcher->player = &player;
        dispatcher->controller = &capsule;
        dispatcher->playerMover = &motor;
        dispatcher->stayCaller.SetDelayTime(kStayDelay);
        go->SetActive(true);
        // The local reference hides the member of the same name, hence the explicit this.
        this->motor = &motor;
    }

    // A trigger box on a new object with a recorder, or a further box on an existing object.
    GameObject& Volume(const std::string& name, Vector3 center, Vector3 size = {2, 3, 2}) {
        GameObject& go = *GameObject::Create(name);
        go.transform().SetPosition(center);
        // The default size around a centre at height 1 reaches from -0.5 to 2.5, which encloses
        // the whole 2 high capsule of a player standing there.
        AddBox(go, {0, 0, 0}, size);
        auto& recorder = go.AddComponent<Recorder>();
        recorder.name = name;
        recorder.log = &log;
        return go;
    }
    static engine::BoxCollider& AddBox(GameObject& go, Vector3 center, Vector3 size) {
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetCenter(center);
        box.SetSize(size);
        return box;
    }
    // Adds a half before truncating to get the nearest frame count. 0.1 / 0.02 may come out
    // slightly under 5 in floating point and would otherwise lose a frame.
    void Run(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }
    // Moves the transform without the motor's SetPosition, so the change is found by the following
    // physics steps, as in ordinary walking, and not handled as a teleport.
    void MovePlayer(Vector3 position) { motor->transform().SetPosition(position); }

    PlayerTriggerManagerQXNew* dispatcher;
    SCharacter::SimpleCharacterControllerNew* motor;
    Log log;
};

TEST_F(TriggerDispatchTest, EnterThenStaysAtTheGatesRateThenExit) {
    // Spans x 9 to 11, out of reach of the capsule at the origin, so the first run must log
    // nothing.
    Volume("A", {10, 1, 0});
    Run(0.1f);
    MovePlayer({10, 0, 0});
    Run(0.12f);  // the gate opens within its delay
    ASSERT_EQ(log, (Log{"enter A", "stay A"}));
    Run(0.5f);
    // 0.5 s at one pass per 0.1 s adds about five stays to the first one, so six are expected,
    // with one either way for frame alignment.
    EXPECT_GE(Count("stay A"), 5);
    EXPECT_LE(Count("stay A"), 7);

    MovePlayer({20, 0, 0});
    Run(0.5f);
    // The exit being the last line also shows that no stay follows it.
    EXPECT_EQ(log.back(), "exit A");
    EXPECT_EQ(Count("exit A"), 1);
    EXPECT_EQ(Count("enter A"), 1);
    EXPECT_TRUE(dispatcher->StayingTriggers().empty());
}

TEST_F(TriggerDispatchTest, TwoStayVolumesOfOneObjectShareOneEntry) {
    GameObject& both = Volume("A", {0, 1, 0});
    // The centre is local to an object at height 1, so this box covers heights 1 to 2 and overlaps
    // the player together with the first box.
    AddBox(both, {0, 0.5f, 0}, {1, 1, 1});
    Volume("Solo", {0, 1, 0});  // counts the passes
    Run(0.6f);
    EXPECT_EQ(Count("enter A"), 2) << "each volume enters";
    EXPECT_GT(Count("stay Solo"), 0);
    EXPECT_EQ(Count("stay A"), Count("stay Solo")) << "one stay call a pass for the object";
    // Two entries for three volumes: one for A with both its boxes, one for Solo.
    EXPECT_EQ(dispatcher->StayingTriggers().size(), 2u);
}

TEST_F(TriggerDispatchTest, SwitchedOffOrDestroyedVolumesStopStaying) {
    enum class End { DisableCollider, DeactivateObject, DestroyObject, DestroyStayComponent };
    struct Case {
        const char* name;
        End end;
        int exits;  // the engine's exit for a volume leaving the world; none for the interface alone
    };
    const Case cases[] = {
        {"collider switched off", End::DisableCollider, 1},
        {"object switched off", End::DeactivateObject, 1},
        {"object destroyed", End::DestroyObject, 1},
        {"stay component destroyed", End::DestroyStayComponent, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        GameObject& volume = Volume("A", {0, 1, 0});
        Run(0.2f);
        ASSERT_EQ(Count("enter A"), 1);
        switch (c.end) {
            case End::DisableCollider:
                volume.GetComponent<engine::BoxCollider>()->SetEnabled(false);
                break;
            case End::DeactivateObject:
                volume.SetActive(false);
                break;
            case End::DestroyObject:
                engine::Destroy(&volume);
                break;
            case End::DestroyStayComponent:
                engine::Destroy(volume.GetComponent<Recorder>());
                break;
        }
        // One frame for the change to be noticed. A stay logged in that frame is still counted in
        // the baseline below, and after it none may follow.
        Run(0.02f);
        const int stays = Count("stay A");
        Run(0.5f);
        EXPECT_EQ(Count("stay A"), stays);
        EXPECT_EQ(Count("exit A"), c.exits);
        EXPECT_TRUE(dispatcher->StayingTriggers().empty());
        // Switching the collider back on with the player still inside must count as a fresh
        // contact, with a second enter and stays resuming.
        if (c.end == End::DisableCollider) {
            volume.GetComponent<engine::BoxCollider>()->SetEnabled(true);
            Run(0.2f);
            EXPECT_EQ(Count("enter A"), 2) << "back through a new enter";
            EXPECT_GT(Count("stay A"), stays);
        }
        // The case that destroyed the object leaves nothing to find, hence the check. Whatever
        // this clean-up logs is dropped by the clear at the start of the next case.
        if (GameObject* alive = GameObject::Find("A")) engine::Destroy(alive);
        Run(0.1f);
    }
}

TEST_F(TriggerDispatchTest, TeleportAndSwitchOffExitEachEnteredVolumeOnce) {
    enum class Move { Teleport, TeleportIntoB, Deactive, DeactiveThenActive };
    struct Case {
        const char* name;
        Move move;
        int bodyEnters;  // of the volume about the whole body, by the end
        int enteredB;
    };
    const Case cases[] = {
        {"teleport away", Move::Teleport, 1, 0},
        {"teleport into another volume", Move::TeleportIntoB, 1, 1},
        {"motor switched off", Move::Deactive, 1, 0},
        {"switched off and on in place", Move::DeactiveThenActive, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The previous case may have left the motor off or the player far away, so both are reset
        // before new volumes are made.
        motor->Active();
        motor->SetPosition({0, 0, 0}, engine::Quaternion{1, 0, 0, 0});
        Run(0.1f);
        Volume("Body", {0, 1, 0});
        // Covers heights 0 to 0.3. An exit worked out from the overlap capsule alone would miss
        // it, so the dispatcher has to remember what was entered.
        Volume("Feet", {0, 0.15f, 0}, {2, 0.3f, 2});  // below the dispatcher's overlap capsule
        Volume("B", {30, 1, 0});
        Run(0.1f);
        ASSERT_EQ(Count("enter Body"), 1);
        ASSERT_EQ(Count("enter Feet"), 1);
        Volume("Unseen", {0, 1, 0});  // overlapped, but no physics step has reported it yet

        switch (c.move) {
            case Move::Teleport:
                motor->SetPosition({60, 0, 0}, engine::Quaternion{1, 0, 0, 0});
                break;
            case Move::TeleportIntoB:
                motor->SetPosition({30, 0, 0}, engine::Quaternion{1, 0, 0, 0});
                break;
            case Move::Deactive:
                motor->Deactive();
                break;
            case Move::DeactiveThenActive:
                motor->Deactive();
                motor->Active();
                break;
        }
        // No step has run since the move, so these exits come from within the motor call itself.
        // The run below then gives physics the chance to report the same departure, which must not
        // produce a second exit.
        EXPECT_EQ(Count("exit Body"), 1);
        EXPECT_EQ(Count("exit Feet"), 1);
        EXPECT_EQ(Count("exit Unseen"), 0) << "never entered";
        Run(0.3f);
        EXPECT_EQ(Count("exit Body"), 1) << "no second exit from the engine";
        EXPECT_EQ(Count("exit Feet"), 1);
        // Two for the off and on case: the exit at switch-off ended the first contact, so the same
        // volume enters anew without the player having moved.
        EXPECT_EQ(Count("enter Body"), c.bodyEnters);
        EXPECT_EQ(Count("enter B"), c.enteredB);
        for (const char* name : {"Body", "Feet", "B", "Unseen"})
            engine::Destroy(GameObject::Find(name));
        Run(0.1f);
    }
}

TEST_F(TriggerDispatchTest, AWorldLoadForgetsStaysWithoutExits) {
    Volume("A", {0, 1, 0});
    Run(0.2f);
    ASSERT_GT(Count("stay A"), 0);
    // Raises the event without loading anything. The volume still surrounds the player, so the
    // silence afterwards comes from the dispatcher dropping its entries.
    WorldLoaderQXNew::OnLoadedNewWorld().Raise();
    const int stays = Count("stay A");
    Run(0.5f);
    EXPECT_EQ(Count("stay A"), stays);
    EXPECT_EQ(Count("exit A"), 0);
}

TEST_F(TriggerDispatchTest, ARefreshedMoveKeepsTheVolumesOverlappedAtBothPlaces) {
    // Wide spans x -2 to 6, Left -1 to 1 and Right 3 to 5. The player therefore touches Wide and
    // Left at x 0, and Wide and Right at x 4.
    Volume("Wide", {2, 1, 0}, {8, 3, 2});
    Volume("Left", {0, 1, 0});
    Volume("Right", {4, 1, 0});
    Run(0.1f);
    ASSERT_EQ(log, (Log{"enter Wide", "enter Left", "stay Wide", "stay Left"}));
    log.clear();
    // The order matters: the exit check takes the destination while the player is still at the old
    // place, and the enter check looks around the player once it has moved.
    dispatcher->CheckExitTrigger({4, 0, 0});
    motor->transform().SetPosition({4, 0, 0});
    dispatcher->CheckEnterTrigger();
    EXPECT_EQ(log, (Log{"exit Left", "enter Right"}));
    // Physics now finds Right on its own and must not repeat the enter already given.
    Run(0.3f);
    EXPECT_EQ(Count("exit Wide"), 0);
    EXPECT_EQ(Count("enter Right"), 1) << "the engine's own enter is not a second one";
    EXPECT_EQ(Count("exit Left"), 1);
}

}  // namespace
