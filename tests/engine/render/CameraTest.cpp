/*
 * Checks the camera's conversions between world, screen and viewport space, its matrices, the
 * choice of the main camera, and the screen's aspect and safe area. The fixture fixes the
 * resolution at 1280 by 720, which the expected pixel values rely on. One parameterised test runs
 * the same round trip through several lenses; the others each build their own cameras with
 * NewCamera.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VectorAsserts.h"

namespace engine {
namespace {

using testing::ExpectNear;

class CameraTest : public testing::EngineFixture {
protected:
    // Screen holds this as global state and some tests change it, so it is set again for each
    // test.
    CameraTest() { Screen::SetResolution(1280, 720); }
    Camera& NewCamera(const char* tag = "MainCamera") {
        GameObject* go = GameObject::Create("Camera");
        go->SetTag(tag);
        return go->AddComponent<Camera>();
    }
};

// One camera setup for the round trip. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct Lens {
    const char* name;
    bool orthographic;
    float fieldOfView;
    // In fractions of the screen: {0.5, 0, 0.5, 1} is the right half.
    Rect viewport;
    Vector3 position;
    Vector3 euler;
};

// Adds the parameter to the existing fixture, so these tests get the same resolution and
// NewCamera.
class CameraRoundTrip : public CameraTest, public ::testing::WithParamInterface<Lens> {};

TEST_P(CameraRoundTrip, WorldToScreenAndBackAndRaysThroughTheScreenPoint) {
    const Lens& lens = GetParam();
    Camera& camera = NewCamera();
    camera.SetOrthographic(lens.orthographic);
    camera.SetFieldOfView(lens.fieldOfView);
    camera.SetViewportRect(lens.viewport);
    camera.transform().SetPosition(lens.position);
    camera.transform().SetEulerAngles(lens.euler);

    // Points are chosen in the camera's own space, all in front of it, so local.z is the depth to
    // expect whatever the lens's position and rotation.
    for (Vector3 local : {Vector3{0, 0, 10}, Vector3{2, -1, 5}, Vector3{-3, 2, 40}}) {
        Vector3 world = lens.position + Quat::Euler(lens.euler) * local;
        Vector3 screen = camera.WorldToScreenPoint(world);
        EXPECT_NEAR(screen.z, local.z, 1e-3f) << "z is the forward distance";
        // The way back works because screen.z carries the depth; x and y alone would fix only a
        // ray.
        ExpectNear(camera.ScreenToWorldPoint(screen), world);

        Ray ray = camera.ScreenPointToRay(screen);
        Vector3 toWorld = world - ray.origin;
        // The cross product is zero when the point lies on the ray's line, but also when it lies
        // behind the origin. The dot product below rules that out.
        EXPECT_NEAR(Vec3::Magnitude(glm::cross(ray.direction, toWorld)), 0, 1e-3f)
            << "the ray passes the point";
        EXPECT_GT(glm::dot(ray.direction, toWorld), 0) << "and points towards it";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lenses, CameraRoundTrip,
    ::testing::Values(Lens{"Perspective", false, 60, {0, 0, 1, 1}, {0, 0, 0}, {0, 0, 0}},
                      Lens{"TurnedAndMoved", false, 40, {0, 0, 1, 1}, {5, 3, -2}, {20, 135, 10}},
                      Lens{"SplitViewport", false, 75, {0.5f, 0, 0.5f, 1}, {1, 2, 3}, {-10, 30, 0}},
                      Lens{"Orthographic", true, 60, {0, 0, 1, 1}, {0, 10, 0}, {90, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, ScreenCornersAndCentreMapToTheFrustum) {
    Camera& camera = NewCamera();
    camera.SetFieldOfView(90);

    // Half of 1280 by 720, with the depth passed through as z. The corner checked next is the
    // upper right one, so screen y grows upwards.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 5}), {640, 360, 5});
    // At 90 degrees the half height equals the distance; the width follows the 16:9 aspect.
    ExpectNear(camera.WorldToScreenPoint({5 * 16.0f / 9, 5, 5}), {1280, 720, 5});
    ExpectNear(camera.ViewportPointToRay({0.5f, 0.5f, 0}).direction, Vec3::forward);
    EXPECT_NEAR(camera.ViewportPointToRay({0.5f, 0.5f, 0}).origin.z, camera.NearClipPlane(), 1e-4f);
}

TEST_F(CameraTest, ProjectionMatrixAgreesWithViewportPoints) {
    for (bool orthographic : {false, true}) {
        Camera& camera = NewCamera();
        camera.SetOrthographic(orthographic);
        camera.transform().SetPosition({1, 2, 3});
        camera.transform().SetEulerAngles({15, -40, 0});
        Vector3 world{-2, 4, 20};

        Vector4 clip = camera.ProjectionMatrix() * camera.WorldToCameraMatrix() * Vector4(world, 1);
        Vector3 viewport = camera.WorldToViewportPoint(world);
        // Dividing by w gives -1 to 1 across the view, and (v + 1) / 2 maps that to the viewport's
        // 0 to 1.
        EXPECT_NEAR((clip.x / clip.w + 1) / 2, viewport.x, 1e-4f);
        EXPECT_NEAR((clip.y / clip.w + 1) / 2, viewport.y, 1e-4f);

        // The points are given straight in camera space, where forward is +z. The near plane must
        // map to a depth of -1 and the far plane to 1.
        Vector4 nearClip = camera.ProjectionMatrix() * Vector4(0, 0, camera.NearClipPlane(), 1);
        Vector4 farClip = camera.ProjectionMatrix() * Vector4(0, 0, camera.FarClipPlane(), 1);
        EXPECT_NEAR(nearClip.z / nearClip.w, -1, 1e-4f);
        EXPECT_NEAR(farClip.z / farClip.w, 1, 1e-4f);
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    // Created first but without the tag, so creation order alone must not make it the main camera.
    Camera& overlay = NewCamera("Untagged");
    Camera& first = NewCamera();
    Camera& second = NewCamera();
    EXPECT_EQ(Camera::Main(), &first);

    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);

    // Switching off the object must count the same as disabling the component. Only the untagged
    // camera is left, so there is no main one.
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCameras(), std::vector<Camera*>{&overlay});
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
    Camera& camera = NewCamera();
    EXPECT_FLOAT_EQ(camera.Aspect(), 1280.0f / 720);
    Screen::SetResolution(720, 1280);
    EXPECT_FLOAT_EQ(camera.Aspect(), 720.0f / 1280);
    // A set aspect replaces the one derived from the resolution.
    camera.SetAspect(2);
    EXPECT_FLOAT_EQ(camera.Aspect(), 2);
}

TEST_F(CameraTest, SafeAreaStaysOnTheScreenAndResetsWithTheResolution) {
    Screen::SetSafeArea({-20, 30, 1400, 800});
    // The area is cut to the screen edge by edge. The left goes from -20 to 0, the right from 1380
    // to 1280, and the top from 830 to 720, which leaves a height of 720 - 30 = 690.
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 30, 1280, 690}));
    Screen::SetResolution(800, 600);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 800, 600}));
}

}  // namespace
}  // namespace engine
