/*
 * Converts points between world, viewport and screen space, and builds the matching view and
 * projection matrices. HalfExtentAt gives the size of the view at a depth, and both the point
 * conversions and the projection rest on it, so they agree. Screen conversions go through viewport
 * space. Enabled cameras register themselves in one shared list, from which the static lookups
 * read.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
std::vector<Ref<Camera>>& EnabledCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : AllCameras()) {
        if (camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

// Returns a separate list, so a caller may enable or disable cameras while walking it.
std::vector<Camera*> Camera::AllCameras() {
    auto& cameras = EnabledCameras();
    std::erase_if(cameras, [](const Ref<Camera>& c) { return !c; });  // from an engine torn down
    std::vector<Camera*> out;
    for (const auto& c : cameras)
        out.push_back(c.Get());
    return out;
}

void Camera::OnEnable() {
    EnabledCameras().push_back(Ref<Camera>(this));
}

void Camera::OnDisable() {
    // Also drops entries whose camera is gone.
    std::erase_if(EnabledCameras(), [this](const Ref<Camera>& c) { return c.Get() == this || !c; });
}

void Camera::SetFieldOfView(float degrees) {
    fieldOfView_ = Mathf::Clamp(degrees, 1.0f, 179.0f);
}

float Camera::Aspect() const {
    if (aspect_ > 0) return aspect_;
    Rect pixels = PixelRect();
    // A view 960 wide and 1080 high gives 0.89; one without height gives 1 instead of dividing by
    // zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Rect Camera::PixelRect() const {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

// Perspective grows with distance: 60 degrees at distance 10 gives a half height of 10 * tan(30°),
// about 5.77. Orthographic size is the same at every distance.
Vector2 Camera::HalfExtentAt(float distance) const {
    float halfHeight =
        orthographic_ ? orthographicSize_ : distance * std::tan(fieldOfView_ * Mathf::Deg2Rad / 2);
    return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 local = Vector3(WorldToCameraMatrix() * Vector4(world, 1));
    Vector2 half = HalfExtentAt(local.z);
    // Maps -half..half to 0..1, so a point on the forward axis lands at 0.5 and one at the right
    // edge at 1. z stays in world units, which lets ViewportToWorldPoint undo this.
    return {(local.x / half.x + 1) / 2, (local.y / half.y + 1) / 2, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector2 half = HalfExtentAt(viewport.z);
    Vector3 local{(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z};
    return transform().Position() + transform().Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect pixels = PixelRect();
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // The incoming z is ignored: the ray starts on the near plane.
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane_});
    // Orthographic rays run parallel, while perspective rays fan out from the camera's position.
    Vector3 direction = orthographic_ ? transform().Forward() : nearPoint - transform().Position();
    return Ray(nearPoint, direction);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    // Leaves out the transform's scale, as ViewportToWorldPoint does; otherwise the two would not
    // be inverses.
    Matrix4x4 cameraToWorld =
        glm::translate(Matrix4x4(1), transform().Position()) * glm::mat4_cast(transform().Rotation());
    return glm::inverse(cameraToWorld);
}

Matrix4x4 Camera::ProjectionMatrix() const {
    float n = nearClipPlane_, f = farClipPlane_;
    // The extent at distance 1 is enough, since dividing by w scales it to the real depth.
    Vector2 half = HalfExtentAt(1);
    Matrix4x4 m(0);  // glm is column-major: m[column][row]
    m[0][0] = 1 / half.x;
    m[1][1] = 1 / half.y;
    if (orthographic_) {
        m[2][2] = 2 / (f - n);
        m[3][2] = -(f + n) / (f - n);
        m[3][3] = 1;
    } else {
        // With n = 1 and f = 3 these terms are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3 gives
        // 3 / 3 = 1.
        m[2][2] = (f + n) / (f - n);
        m[3][2] = -2 * f * n / (f - n);
        // Copies the forward distance into w for the perspective divide.
        m[2][3] = 1;
    }
    return m;
}

}  // namespace engine
