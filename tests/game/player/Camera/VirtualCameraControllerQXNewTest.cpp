/*
 * Drives the virtual camera controller through its public calls and reads the effect off the
 * cameras themselves. The fixture supplies a main camera with a blending brain, and each test
 * builds a rig with as many cameras as it needs, then runs a frame before using it. Settings and
 * gameplay managers are added only where a test depends on them. Shakes are followed over
 * simulated time, while switches, targets and distances are checked straight after the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraCollider.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/ThirdPersonFollow.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Datas/GameConfigsQXNew.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "game/core/Managers/GameplayManagerQXNew.h"
#include "game/player/Camera/CameraPreviewPointQXNew.h"
#include "game/player/Camera/VirtualCameraControllerQXNew.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::CameraNoise;
using engine::VirtualCamera;

// A main camera with a brain, and the controller over three cameras hung under its object, each
// with a follow body, noise and a collision extension.
class CameraControllerTest
    : public engine::testing::EngineWith<engine::PhysicsWorld, engine::VirtualCameraSystem,
                                         engine::TweenSystem> {
protected:
    // The brain's default blend time, which the controller must report as its camera change time.
    static constexpr float kBlendTime = 0.75f;

    CameraControllerTest() {
        engine::Prefs::UseInMemoryStore();
        // The store is reached through static calls and is not tied to one fixture, so it is
        // emptied before a test builds anything that may read a saved setting.
        engine::Prefs::DeleteAll();
        engine::GameObject* main = engine::GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        main->AddComponent<engine::Camera>();
        main->AddComponent<engine::CameraBrain>().SetDefaultBlend(
            {engine::CameraBlend::Style::Linear, kBlendTime});
    }
    ~CameraControllerTest() override { engine::Prefs::UseInMemoryStore(); }

    // Builds an inactive rig, fills in the limits, shake settings and camera list, and activates
    // it last, so the controller wakes up with complete data. The caller still has to run a frame
    // before relying on the controller.
    VirtualCameraControllerQXNew& NewController(int cameraCount) {
        engine::GameObject* rig = engine::GameObject::Create("Cameras");
        rig->SetActive(false);
        auto& controller = rig->AddComponent<VirtualCameraControllerQXNew>();
        controller.minFOV = 40;
        controller.maxFOV = 90;
        controller.bigShakeMagnitude = 3;
        controller.smallShakeMagnitude = 1;
        controller.smallShakeDuration = 0.5f;
        for (int i = 0; i < cameraCount; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Virtual Camera", &rig->transform());
            auto& camera = go->AddComponent<VirtualCamera>();
            go->AddComponent<engine::ThirdPersonFollow>();
            // Noise starts at zero, so a gain seen later comes from a shake.
            go->AddComponent<CameraNoise>().SetAmplitudeGain(0);
            go->AddComponent<engine::CameraCollider>();
            // Both lists are filled in the same order, so cameras[i] in a test is the controller's
            // camera i. A test that builds a second rig must clear this list first, or it keeps
            // pointers to the destroyed cameras.
            cameras.push_back(&camera);
            controller.cameras.emplace_back(&camera);
        }
        rig->SetActive(true);
        return controller;
    }
    // Awake, never started: managers that only answer questions here.
    template <class Manager>
    static Manager& NewIdleManager() {
        // Disabling the manager while its object is inactive comes before activation, so it is
        // already disabled when the object wakes.
        engine::GameObject* go = engine::GameObject::Create("Manager");
        go->SetActive(false);
        auto& manager = go->AddComponent<Manager>();
        manager.SetEnabled(false);
        go->SetActive(true);
        return manager;
    }
    int EnabledCount() const {
        int count = 0;
        for (VirtualCamera* camera : cameras)
            count += camera->Enabled();
        return count;
    }
    static float Gain(VirtualCamera* camera) { return camera->GetComponent<CameraNoise>()->AmplitudeGain(); }

    std::vector<VirtualCamera*> cameras;
};

TEST_F(CameraControllerTest, TheSavedSettingGivesEveryCameraOneFieldOfView) {
    struct Case {
        const char* name;
        bool saved;
        float setting;
        float fieldOfView;
    };
    // The setting is a fraction of the range from minFOV to maxFOV: 0.5 gives 40 + 0.5 * (90 - 40)
    // = 65. With nothing saved the result is the same as for 0.5, not for 0.
    const Case cases[] = {
        {"nothing saved: the middle", false, 0, 65},
        {"setting 0", true, 0, 40},
        {"setting 0.5", true, 0.5f, 65},
        {"setting 1", true, 1, 90},
    };
    DataManagerQXNew& dataManager = NewIdleManager<DataManagerQXNew>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        // Saved before the controller exists, so the first check covers the value read from the
        // store. The later call with 1 has to reach the running controller, with no frame in
        // between.
        if (c.saved) dataManager.SetFOVSeting(c.setting);
        cameras.clear();
        VirtualCameraControllerQXNew& controller = NewController(2);
        Step();
        for (VirtualCamera* camera : cameras)
            EXPECT_FLOAT_EQ(camera->FieldOfView(), c.fieldOfView);
        dataManager.SetFOVSeting(1);  // the settings slider
        for (VirtualCamera* camera : cameras)
            EXPECT_FLOAT_EQ(camera->FieldOfView(), 90);
        // The rig is destroyed and a frame run before the next case, so two controllers do not
        // respond to the same setting.
        engine::Destroy(&controller.gameObject());
        Step();
    }
}

TEST_F(CameraControllerTest, SwitchingCyclesThroughTheListWithOneLiveCamera) {
    VirtualCameraControllerQXNew& controller = NewController(3);
    Step();
    ASSERT_EQ(EnabledCount(), 1);
    EXPECT_TRUE(cameras[0]->Enabled());
    EXPECT_FLOAT_EQ(controller.TimeChangeCamera(), kBlendTime);

    engine::Transform& player = engine::GameObject::Create("Player")->transform();
    engine::Transform& viewPoint = engine::GameObject::Create("View point")->transform();
    // No target has been set yet, so a plain comparison of the live camera's target with null
    // would wrongly answer true.
    EXPECT_FALSE(controller.IsFollowing(nullptr)) << "following nothing is not following";
    controller.SetCameraFollow(&player, false);
    EXPECT_TRUE(controller.IsFollowing(&player));
    EXPECT_EQ(cameras[0]->LookAt(), &player);

    // True asks for a switch first, so the new target goes to camera 1, while false above set the
    // target on the live camera.
    controller.SetCameraFollow(&viewPoint, true);
    EXPECT_TRUE(cameras[1]->Enabled());
    EXPECT_EQ(EnabledCount(), 1);
    EXPECT_EQ(cameras[1]->Follow(), &viewPoint);
    EXPECT_EQ(cameras[0]->Follow(), &player) << "the camera left behind keeps its target";
    EXPECT_FALSE(controller.IsFollowing(&player));

    // Two switches go from index 1 to 2 and then wrap to 0. Camera 0 is live again with the target
    // it was given earlier, so the player counts as followed once more.
    controller.SwitchCamera();
    controller.SwitchCamera();
    EXPECT_EQ(controller.CurrentCameraIndex(), 0) << "wraps to the first";
    EXPECT_TRUE(cameras[0]->Enabled());
    EXPECT_EQ(EnabledCount(), 1);
    EXPECT_TRUE(controller.IsFollowing(&player));
}

TEST_F(CameraControllerTest, TheBaseViewDistanceIsTheViewInPlays) {
    DataManagerQXNew& data = NewIdleManager<DataManagerQXNew>();
    auto& gameplay = NewIdleManager<GameplayManagerQXNew>();
    gameplay.configs = std::make_shared<GameConfigsQXNew>();
    gameplay.configs->TPSConfigs.CameraDistance = 4;
    gameplay.configs->FPSConfigs.CameraDistance = 0;
    VirtualCameraControllerQXNew& controller = NewController(2);
    Step();
    // Third person comes first, so the first person pass has to bring the distance down from 4 to
    // 0 on cameras that were already set.
    for (const bool isTps : {true, false}) {
        SCOPED_TRACE(isTps ? "third person" : "first person");
        data.SetIsTPS(isTps);
        controller.ResetBaseViewDistance();
        for (VirtualCamera* camera : cameras)
            EXPECT_FLOAT_EQ(camera->GetComponent<engine::ThirdPersonFollow>()->CameraDistance(),
                            isTps ? 4 : 0);
    }
}

TEST_F(CameraControllerTest, SwitchingASingleCameraKeepsItLive) {
    VirtualCameraControllerQXNew& controller = NewController(1);
    Step();
    // With one camera the next one is also the current one. Enabling the next and then disabling
    // the previous would leave no camera live.
    controller.SwitchCamera();
    Step();
    EXPECT_TRUE(cameras[0]->Enabled());
    EXPECT_EQ(controller.CurrentCamera(), cameras[0]);
}

TEST_F(CameraControllerTest, DistanceAndCollisionGoToEveryCamera) {
    VirtualCameraControllerQXNew& controller = NewController(3);
    Step();
    controller.SetFollowDistance(4.5f);
    controller.ToggleColliderNew(false);
    // Only one of the three cameras is enabled, yet the disabled ones must change too, or the view
    // would jump at the next switch.
    for (VirtualCamera* camera : cameras) {
        EXPECT_FLOAT_EQ(camera->GetComponent<engine::ThirdPersonFollow>()->CameraDistance(), 4.5f);
        EXPECT_FALSE(camera->GetComponent<engine::CameraCollider>()->Enabled());
    }
    controller.ToggleColliderNew(true);
    for (VirtualCamera* camera : cameras)
        EXPECT_TRUE(camera->GetComponent<engine::CameraCollider>()->Enabled());
}

TEST_F(CameraControllerTest, EachShakeFadesTheCameraItShook) {
    VirtualCameraControllerQXNew& controller = NewController(2);
    Step();
    controller.CameraSmallShake();  // camera 0, fades from 0.5 s
    EXPECT_FLOAT_EQ(Gain(cameras[0]), 1);
    controller.SwitchCamera();
    controller.CameraBigShake(2);  // camera 1, fades from 2 s
    EXPECT_FLOAT_EQ(Gain(cameras[1]), 3);

    // The big shake holds for 2 s, so at 2.5 s it is 0.5 s into its fade and its gain lies between
    // 0 and 3. Each shake has to remember its own camera: fading whichever camera is live would
    // leave camera 0 shaking.
    Step(50, 0.05);  // 2.5 s: the small shake has faded, the big one is fading
    EXPECT_FLOAT_EQ(Gain(cameras[0]), 0) << "the first camera must not shake for good";
    EXPECT_GT(Gain(cameras[1]), 0);
    EXPECT_LT(Gain(cameras[1]), 3);

    // Another 1.5 s brings the total to 4 s, by which time the big shake must be over.
    Step(30, 0.05);
    EXPECT_FLOAT_EQ(Gain(cameras[1]), 0);
}

TEST_F(CameraControllerTest, APausedGameHoldsTheShake) {
    VirtualCameraControllerQXNew& controller = NewController(1);
    Step();
    controller.CameraBigShake(0.5f);
    engine::Time::SetTimeScale(0);
    // This is 6 s of frames at time scale 0, far longer than the 0.5 s hold, so a shake timed on
    // real time would have ended. The 2 s after the scale returns to 1 cover the hold and the
    // fade.
    Step(120, 0.05);
    EXPECT_FLOAT_EQ(Gain(cameras[0]), 3);
    engine::Time::SetTimeScale(1);
    Step(40, 0.05);
    EXPECT_FLOAT_EQ(Gain(cameras[0]), 0);
}

TEST_F(CameraControllerTest, APreviewPointHasTheLiveCameraLookAtIt) {
    VirtualCameraControllerQXNew& controller = NewController(2);
    Step();
    engine::LogCapture log;
    // The preview point is handed no controller, so it has to find the running one by itself. The
    // log capture is already in place to catch its message.
    auto& preview = engine::GameObject::Create("Preview point")->AddComponent<CameraPreviewPointQXNew>();
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Preview"));
    EXPECT_TRUE(controller.IsFollowing(&preview.transform()));
    EXPECT_EQ(cameras[0]->LookAt(), &preview.transform());
    EXPECT_TRUE(cameras[0]->Enabled()) << "no switch";
}

}  // namespace
