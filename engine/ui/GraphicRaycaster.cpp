/*
 * Recurses down the canvas tree, handing each object its parent's size and the pointer's ray in
 * local space, so a rectangle test needs no world matrix. Only graphics that pass this cheap test
 * go on to Graphic::Raycast, which climbs back up the tree. Hits are appended to the caller's
 * vector, which is not cleared first.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <cmath>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine::GraphicRaycaster {

namespace {

// The direction is not normalised: origin and direction are transformed alike, so a distance t
// marks the same point in every space.
struct LocalRay {
    Vector3 origin, direction;
};

struct Walk {
    Vector2 screenPoint;
    const Camera* camera;
    std::vector<Graphic*>& hits;
};

// The ray in a child's space from the ray in its parent's space (inverse of T * R * S).
LocalRay IntoChild(const LocalRay& ray, const Transform& child) {
    // The conjugate is the inverse only for a unit quaternion. A zero scale gives infinities or
    // NaN, which PointOnPlane turns into a miss.
    const Quaternion inverse = glm::conjugate(child.LocalRotation());
    const Vector3 scale = child.LocalScale();
    return {(inverse * (ray.origin - child.LocalPosition())) / scale, (inverse * ray.direction) / scale};
}

// Where the ray meets the object's z = 0 plane; false when it runs along the plane or, seen
// through a camera, the plane is behind it.
bool PointOnPlane(const LocalRay& ray, bool fromCamera, Vector2& point) {
    // Written as a negated comparison so that a NaN direction is refused too.
    if (!(std::abs(ray.direction.z) > 1e-12f)) return false;
    const float t = -ray.origin.z / ray.direction.z;
    // Without a camera the ray is just a line, so objects on either side of its start can be hit.
    if (fromCamera && t < 0) return false;
    point = {ray.origin.x + ray.direction.x * t, ray.origin.y + ray.direction.y * t};
    return std::isfinite(point.x) && std::isfinite(point.y);
}

void Visit(const Walk& walk, const Transform& node, const LocalRay& ray, Vector2 parentSize) {
    const RectTransform* rect = nullptr;
    bool masked = false;
    for (const auto& component : node.gameObject().Components()) {
        const auto& type = typeid(*component);
        // Comparing exact types is enough here, and cheaper than a cast, because RectTransform and
        // Mask are final.
        if (type == typeid(RectTransform)) rect = static_cast<const RectTransform*>(component.get());
        if (type == typeid(Mask)) masked = true;
    }
    Vector2 size{0, 0};
    if (rect) {
        // The same sum as RectTransform::GetRect: parent width 200, anchors 0 to 1 and delta -20
        // give 180.
        size = parentSize * (rect->AnchorMax() - rect->AnchorMin()) + rect->SizeDelta();
        Vector2 point;
        const bool onPlane = PointOnPlane(ray, walk.camera != nullptr, point);
        const Vector2 low = -rect->Pivot() * size;
        // The upper edges are excluded, so two touching rectangles do not both claim their shared
        // edge.
        const bool inside = onPlane && point.x >= low.x && point.y >= low.y && point.x < low.x + size.x &&
                            point.y < low.y + size.y;
        if (masked && !inside) return;  // nothing below a mask shows outside it
        if (inside) {
            for (const auto& component : node.gameObject().Components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (graphic && graphic->RaycastTarget() && graphic->Enabled() &&
                    graphic->Raycast(walk.screenPoint, walk.camera)) {
                    // Added before the children are visited, which keeps parents below them in the
                    // results.
                    walk.hits.push_back(graphic);
                }
            }
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Transform& child = *node.GetChild(i);
        if (child.gameObject().ActiveSelf()) Visit(walk, child, IntoChild(ray, child), size);
    }
}

}  // namespace

void Raycast(const Canvas& rootCanvas, Vector2 screenPoint, std::vector<Graphic*>& hits) {
    const Camera* camera = rootCanvas.EventCamera();
    if (!camera && rootCanvas.RenderMode() == Canvas::Mode::WorldSpace)
        return;  // a world canvas needs a camera
    const Ray world = camera ? camera->ScreenPointToRay({screenPoint, 0}) : Ray({screenPoint, 0}, {0, 0, 1});
    const Matrix4x4 toCanvas = rootCanvas.transform().WorldToLocalMatrix();
    // The w of 1 applies the canvas's translation to the origin; the 0 leaves it out of the
    // direction.
    const LocalRay ray{Vector3(toCanvas * Vector4(world.origin, 1)),
                       Vector3(toCanvas * Vector4(world.direction, 0))};
    Visit({screenPoint, camera, hits}, rootCanvas.transform(), ray, {0, 0});
}

}  // namespace engine::GraphicRaycaster
