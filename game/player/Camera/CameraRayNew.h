#pragma once
// The ray from the main camera through the on-screen crosshair: where it passes a given
// distance from a point (the grab arms aim there), and whether anything blocks the way from
// the camera to a point.
#include "engine/core/Layers.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "modules/zem/Extensions/Singleton.h"

class CameraRayNew : public ZemExtension::Singleton<CameraRayNew> {
public:
    engine::Ref<engine::RectTransform> point;  // the crosshair
    engine::Ref<engine::Camera> _mainCamera;
    float gizmosDistance = 10;

    void Fields(engine::FieldVisitor& v) {
        v.Field("point", point);
        v.Field("_mainCamera", _mainCamera);
        v.Field("gizmosDistance", gizmosDistance);
    }

    engine::Ray GetRay() const;
    // The point of the crosshair ray in front of the camera at distance from center: the far
    // crossing of the sphere when the camera is outside it, the one ahead when inside. The
    // camera's own position when the ray misses the sphere or the sphere lies behind it.
    engine::Vector3 GetRayPoint(engine::Vector3 center, float distance) const;
    // A cast from the camera to point on the obstacle layers.
    bool CheckObstacle(engine::Vector3 point, engine::RaycastHit& hit, engine::LayerMask obstacleLayer) const;

    // Roots of a x² + b x + c; false (both 0) when they are not real.
    static bool SolveQuadratic(float a, float b, float c, float& x1, float& x2);
};
