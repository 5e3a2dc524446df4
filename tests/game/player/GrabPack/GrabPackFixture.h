/*
 * Builds the scene for the grab pack tests from code. The constructor sets up the camera ray, the
 * two hand records, the data manager that lists them, the arm settings and finally the player with
 * its pack, and each step uses what the earlier ones made. The arms stay empty until Init is
 * called, which InitWithHands does after saving both IDs. From there a test fires through Left and
 * Right and moves time with the Step helpers, at 60 frames per second.
 */
#pragma once
// A grab pack on a player, the camera at the origin looking along +Z with the crosshair in the
// middle of the screen, and two grab hands in the data manager's list ("left_claw" for the
// left arm, "right_claw" for the right). Obstacles sit on ObstacleLayer along the crosshair
// ray; shots reach 10 units from the arm.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/data/Prefs.h"
#include "engine/data/Template.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "game/player/Camera/CameraRayNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "game/player/GrabPack/GrabPackNew.h"
#include "tests/support/EngineFixture.h"

namespace grabpack_testing {

inline constexpr int ObstacleLayer = 3;
inline constexpr float FireDistance = 10;

// The shot's hit effect; counts its spawns.
class Spark : public ZemExtension::RecyclableObject {
public:
    // One count for all sparks in the process. It outlives a single test, so the fixture's
    // constructor sets it back to 0.
    inline static int spawned = 0;
    void OnSpawn() override {
        RecyclableObject::OnSpawn();
        ++spawned;
    }
};

class GrabPackFixture
    : public engine::testing::EngineWith<engine::Input, engine::PhysicsWorld, engine::TweenSystem> {
public:
    GrabPackFixture() {
        // Comes before anything that reads or writes a saved hand, so the choices stay in memory
        // and out of the real settings.
        engine::Prefs::UseInMemoryStore();
        Spark::spawned = 0;
        CreateCameraRay();
        // Both records must exist before CreateDataManager, which copies the two pointers into its
        // list and would otherwise list nulls.
        leftHand = MakeHand("left_claw", HandSide::Left);
        rightHand = MakeHand("right_claw", HandSide::Right);
        CreateDataManager();
        config = std::make_shared<GrabArmConfigNew>();
        // Both arms share this one settings object, so changing it in a test changes the reach or
        // the layer for left and right alike.
        config->fireDistance = FireDistance;
        config->obstacleLayer = engine::LayerMask::Of(ObstacleLayer);
        effect = std::make_shared<engine::Template>(engine::GameObject::CreateDetached("Spark"));
        effect->Root().AddComponent<Spark>();
        config->interactEffect = effect;

        // The player only stands for whom the arms work; asleep, it asks for none of its parts.
        engine::GameObject* playerObject = engine::GameObject::Create("Player");
        playerObject->SetActive(false);
        player = &playerObject->AddComponent<PlayerQXNew>();
        root = &engine::GameObject::Create("Hands root")->transform();
        engine::GameObject* packObject = engine::GameObject::Create("GrabPack");
        pack = &packObject->AddComponent<GrabPackNew>();
        // The arms stand 0.3 to either side of the crosshair ray. Distances measured from an arm
        // therefore differ slightly from z along the ray.
        pack->leftArm = &MakeArm("LeftArm", packObject->transform(), {-0.3f, 0, 0});
        pack->rightArm = &MakeArm("RightArm", packObject->transform(), {0.3f, 0, 0});
        player->grabPack = pack;
    }
    ~GrabPackFixture() override { engine::Prefs::UseInMemoryStore(); }

    GrabArmNew& Left() const { return *pack->leftArm; }
    GrabArmNew& Right() const { return *pack->rightArm; }

    // Writes under the keys the pack reads when it restores its hands. It changes no arm by
    // itself; Init has to follow.
    void Save(HandSide side, const std::string& id) {
        engine::Prefs::SetString(
            side == HandSide::Left ? "equiped_hand_id_key_Left" : "equiped_hand_id_key_Right", id);
    }
    // Both saved hands restored, as at the player's set-up.
    void InitWithHands() {
        Save(HandSide::Left, "left_claw");
        Save(HandSide::Right, "right_claw");
        pack->Init(*player, *root);
    }

    // Adding 0.5 rounds to the nearest frame instead of cutting off: 0.25 s gives 15 frames and
    // 1.1 s gives 66, even if the product comes out a hair too low.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
    // Frames until the arm's shot is over (at most ten seconds).
    void StepUntilBack(const GrabArmNew& arm) {
        // The limit lets a shot that never ends show up as a failed check on isFiring instead of a
        // hanging test.
        for (int i = 0; i < 600 && arm.isFiring; ++i)
            Step();
    }

    // A box across the crosshair ray at distance z, on the obstacle layer.
    engine::GameObject& Obstacle(const char* name, float z) {
        engine::GameObject& box = *engine::GameObject::Create(name);
        box.SetLayer(ObstacleLayer);
        box.transform().SetPosition({0, 0, z});
        // 4 by 4 across and 0.2 deep around its centre, so the face towards the camera is at z -
        // 0.1. The width leaves room for the line from an arm at the side.
        box.AddComponent<engine::BoxCollider>().SetSize({4, 4, 0.2f});
        return box;
    }

    // The keys all go down before one step, so a combination counts as held in the same frame. The
    // second step takes in the releases, and a later call can press the same key afresh.
    void PressKeys(std::vector<engine::KeyCode> keys) {
        for (engine::KeyCode key : keys)
            engine.System<engine::Input>().PushEvent(engine::InputEvent::KeyEvent(key, true));
        Step();
        for (engine::KeyCode key : keys)
            engine.System<engine::Input>().PushEvent(engine::InputEvent::KeyEvent(key, false));
        Step();
    }

    std::shared_ptr<GrabHandDataQXNew> leftHand, rightHand;
    std::shared_ptr<GrabArmConfigNew> config;
    std::shared_ptr<engine::Template> effect;
    // Initialized before the constructor's body runs, so MakeHand can already give it to the
    // hands. Both hands share this one line template.
    std::shared_ptr<engine::Template> line = MakeLine();
    PlayerQXNew* player = nullptr;
    engine::Transform* root = nullptr;
    GrabPackNew* pack = nullptr;

private:
    void CreateCameraRay() {
        auto& camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        auto& crosshair = engine::GameObject::Create("Crosshair")->AddComponent<engine::RectTransform>();
        crosshair.transform().SetPosition(
            {engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f, 0});
        engine::GameObject* go = engine::GameObject::Create("Camera ray");
        // Kept off while the references are filled in, so that the ray wakes up with its camera
        // and crosshair in place.
        go->SetActive(false);
        auto& ray = go->AddComponent<CameraRayNew>();
        ray._mainCamera = &camera;
        ray.point = &crosshair;
        go->SetActive(true);
    }
    void CreateDataManager() {
        engine::GameObject* go = engine::GameObject::Create("Data");
        go->SetActive(false);
        auto& data = go->AddComponent<DataManagerQXNew>();
        data.SetEnabled(false);  // answers the list, loads nothing
        // These two records are the complete set of known hands. Any other saved ID counts as
        // unknown.
        data.GrabHands = std::make_shared<ListGrabHandDataNew>();
        data.GrabHands->Datas = {leftHand, rightHand};
        go->SetActive(true);
    }
    static std::shared_ptr<engine::Template> MakeLine() {
        auto root = engine::GameObject::CreateDetached("Line");
        root->AddComponent<FollowLineNew>();
        return std::make_shared<engine::Template>(std::move(root));
    }
    std::shared_ptr<GrabHandDataQXNew> MakeHand(const std::string& id, HandSide side) {
        auto data = std::make_shared<GrabHandDataQXNew>();
        data->ID = id;
        data->Side = side;
        // A local root that hides the member of the same name. It becomes the template's object
        // when it is moved into Prefab at the end, and must not be used after that.
        auto root = engine::GameObject::CreateDetached("Hand " + id);
        auto& hand = root->AddComponent<GrabHandNew>();
        // Its own record of the ID: the list's asset holds the template, which must not hold it back.
        hand.Data = std::make_shared<GrabHandDataQXNew>();
        hand.Data->ID = id;
        // The way out is five times as fast as the way back, so much of a shot's time goes into
        // the return.
        hand.moveSpeed = 50;
        hand.moveBackSpeed = 10;
        hand.connectLinePrefab = line;
        engine::GameObject::Create("Fingers", &root->transform())->AddComponent<GrabHandAnimatorNew>();
        hand.holder =
            &engine::GameObject::Create("Grip", &root->transform())->AddComponent<ItemHolderQXNew>();
        data->Prefab = std::make_shared<engine::Template>(std::move(root));
        return data;
    }
    GrabArmNew& MakeArm(const std::string& name, engine::Transform& parent, engine::Vector3 position) {
        engine::GameObject* go = engine::GameObject::Create(name, &parent);
        go->transform().SetPosition(position);
        auto& arm = go->AddComponent<GrabArmNew>();
        arm.configs = config;
        arm.handSlot = &engine::GameObject::Create(name + " slot", &go->transform())->transform();
        auto& robot = go->AddComponent<RobotArmNew>();
        // Pitch is a child of yaw and the connect point a child of pitch, so the point, where the
        // hand's line ends, turns with both axes.
        robot.yAxis = &engine::GameObject::Create("Yaw", &go->transform())->AddComponent<RotateToPlaneNew>();
        robot.xAxis =
            &engine::GameObject::Create("Pitch", &robot.yAxis->transform())->AddComponent<RotateToPlaneNew>();
        robot.connectPoint = &engine::GameObject::Create("Connect", &robot.xAxis->transform())->transform();
        arm.arm = &robot;
        auto& equip = go->AddComponent<EquipHandAnimationNew>();
        // Three parts, started 0.1 s apart and scaling for 0.2 s each. Tests of the equip
        // animation rely on these numbers.
        equip.timeScale = 0.2f;
        equip.timeStep = 0.1f;
        for (const char* part : {"Shoulder", "Elbow", "Wrist"})
            equip.targets.push_back(&engine::GameObject::Create(part, &go->transform())->transform());
        arm.equipAnimation = &equip;
        return arm;
    }
};

}  // namespace grabpack_testing
