/*
 * Checks the camera ray's queries against spheres and a wall whose crossings can be worked out by
 * hand. The fixture wires a camera, a crosshair and the component under test, and two tests call
 * its queries directly. The quadratic solver is static, so its test needs neither the fixture nor
 * an engine.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/player/Camera/CameraRayNew.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VectorAsserts.h"

namespace {

using engine::Vector3;

constexpr int kObstacleLayer = 3;

// A camera at the origin looking along +Z, with the crosshair in the middle of the screen, so
// the crosshair ray is the camera's forward axis.
class CameraRayTest : public engine::testing::EngineWith<engine::PhysicsWorld> {
protected:
    CameraRayTest() {
        auto& camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        auto& crosshair = engine::GameObject::Create("Crosshair")->AddComponent<engine::RectTransform>();
        crosshair.transform().SetPosition(
            {engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f, 0});
        engine::GameObject* go = engine::GameObject::Create("Camera ray");
        // The object stays inactive until the camera and crosshair are assigned, so the component
        // never becomes active with these fields unset.
        go->SetActive(false);
        ray = &go->AddComponent<CameraRayNew>();
        ray->_mainCamera = &camera;
        ray->point = &crosshair;
        go->SetActive(true);
    }

    CameraRayNew* ray;
};

TEST_F(CameraRayTest, TheRayPointLiesAtTheDistanceInFrontOfTheCamera) {
    struct Case {
        const char* name;
        Vector3 center;
        float distance;
        Vector3 expected;
    };
    // The result is where the ray meets a sphere of radius distance around center. With the arm
    // beside the ray, half the chord is sqrt(25 - 9) = 4, so the far crossing is 5 + 4 = 9. From
    // inside the sphere the crossings are -4 and 2, and only 2 lies ahead.
    const Case cases[] = {
        {"camera outside the sphere: the far crossing", {0, 0, 5}, 2, {0, 0, 7}},
        {"arm beside the ray", {0, 3, 5}, 5, {0, 0, 9}},
        {"camera inside the sphere: the crossing ahead", {0, 0, -1}, 3, {0, 0, 2}},
        {"ray passes too far away: the camera", {0, 4, 5}, 2, {0, 0, 0}},
        {"sphere behind the camera: the camera", {0, 0, -6}, 2, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::ExpectNear(ray->GetRayPoint(c.center, c.distance), c.expected);
    }
}

TEST_F(CameraRayTest, ObstaclesAreFoundOnTheirLayerBetweenCameraAndPoint) {
    engine::GameObject& wall = *engine::GameObject::Create("Wall");
    wall.SetLayer(kObstacleLayer);
    wall.transform().SetPosition({0, 0, 5});
    wall.AddComponent<engine::BoxCollider>().SetSize({4, 4, 0.2f});
    Step();
    struct Case {
        const char* name;
        Vector3 point;
        engine::LayerMask mask;
        bool hit;
    };
    // The last row casts over zero length, which has no direction and must count as no hit.
    const Case cases[] = {
        {"wall between", {0, 0, 10}, engine::LayerMask::Of(kObstacleLayer), true},
        {"point before the wall", {0, 0, 3}, engine::LayerMask::Of(kObstacleLayer), false},
        {"wall on another layer", {0, 0, 10}, engine::LayerMask::Of(0), false},
        {"the camera's own position", {0, 0, 0}, engine::LayerMask::Of(kObstacleLayer), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RaycastHit hit;
        ASSERT_EQ(ray->CheckObstacle(c.point, hit, c.mask), c.hit);
        if (c.hit) {
            // The wall is 0.2 thick around z = 5, so its near face is at 5 - 0.1 = 4.9.
            EXPECT_NEAR(hit.point.z, 4.9f, 1e-3f);
        }
    }
}

TEST(SolveQuadratic, RealRootsLargerFirstElseBothZero) {
    float x1 = -1, x2 = -1;
    // The discriminant is 4 + 96 = 100, giving (2 + 10) / 4 = 3 and (2 - 10) / 4 = -2.
    EXPECT_TRUE(CameraRayNew::SolveQuadratic(2, -2, -12, x1, x2));
    EXPECT_FLOAT_EQ(x1, 3);
    EXPECT_FLOAT_EQ(x2, -2);
    // Both outputs still hold 3 and -2 here, so the zeros below prove that a failed solve
    // overwrites them.
    EXPECT_FALSE(CameraRayNew::SolveQuadratic(1, 0, 1, x1, x2));
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 0);
}

}  // namespace
