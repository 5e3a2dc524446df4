#pragma once
// A view into the world: perspective or orthographic projection, clip planes and a viewport.
// Camera space: +X right, +Y up, +Z forward, unscaled by the transform.
// Screen points are pixels from the bottom-left corner, with z the distance along the camera's
// forward axis in world units; viewport points are fractions of the camera's rectangle.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"

namespace engine {

class Camera : public Behaviour {
public:
    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* Main();
    // Every enabled camera on an active object, in enable order.
    static std::vector<Camera*> AllCameras();

    float FieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees);                 // clamped to [1, 179]
    float NearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float FarClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    float OrthographicSize() const { return orthographicSize_; }  // half the view height, world units
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Width over height: the pixel rectangle's unless set.
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0; }
    // The viewport as fractions of the screen (0..1), from the bottom-left corner.
    Rect ViewportRect() const { return rect_; }
    void SetViewportRect(Rect rect) { rect_ = rect; }
    Rect PixelRect() const;
    float PixelWidth() const { return PixelRect().width; }
    float PixelHeight() const { return PixelRect().height; }
    // Cameras of higher depth draw later, over lower ones.
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    int CullingMask() const { return cullingMask_; }  // bit per layer
    void SetCullingMask(int mask) { cullingMask_ = mask; }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point, unit direction.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // World to camera space (translation and rotation only).
    Matrix4x4 WorldToCameraMatrix() const;
    // Camera space to clip space; depth maps near..far to -1..1, w is the forward distance.
    Matrix4x4 ProjectionMatrix() const;

    void Fields(FieldVisitor& v) {
        v.Field("fieldOfView", fieldOfView_);
        v.Field("nearClipPlane", nearClipPlane_);
        v.Field("farClipPlane", farClipPlane_);
        v.Field("orthographic", orthographic_);
        v.Field("orthographicSize", orthographicSize_);
        v.Field("depth", depth_);
        v.Field("backgroundColor", backgroundColor_);
        v.Field("cullingMask", cullingMask_);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the view's width and height at a forward distance (world units).
    Vector2 HalfExtentAt(float distance) const;

    float fieldOfView_ = 60;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000;
    bool orthographic_ = false;
    float orthographicSize_ = 5;
    float aspect_ = 0;  // 0: from the pixel rectangle
    Rect rect_{0, 0, 1, 1};
    float depth_ = 0;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1};
    int cullingMask_ = -1;
};

}  // namespace engine
