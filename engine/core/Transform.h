#pragma once
// Position, rotation and scale in a hierarchy. A transform owns its children's objects.
// Euler angles in degrees (applied Z, X, Y); world values are computed from the chain
// of parents.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

enum class Space { World, Self };

// Hears when a watched transform, or one above it, changes its pose, scale or parent. Several
// watchers may watch one transform; each watches at most one.
class TransformWatcher {
public:
    virtual void TransformChanged() = 0;

protected:
    ~TransformWatcher() = default;

private:
    friend class Transform;
    TransformWatcher* nextWatcher_ = nullptr;
};

class Transform : public Component {
public:
    ~Transform() override;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Changed();
    }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion r) {
        localRotation_ = glm::normalize(r);
        Changed();
    }
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Changed();
    }
    void SetLocalPositionAndRotation(Vector3 p, Quaternion r);

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion r);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    void SetPositionAndRotation(Vector3 p, Quaternion r);
    // Product of the scales up the chain (exact without rotated non-uniform parents).
    Vector3 LossyScale() const;

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;
    void SetForward(Vector3 direction);

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;  // rotation only
    Vector3 InverseTransformDirection(Vector3 world) const;
    Vector3 TransformVector(Vector3 local) const;  // rotation and scale
    Vector3 InverseTransformVector(Vector3 world) const;

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vec3::up);
    void LookAt(const Transform& target, Vector3 worldUp = Vec3::up);

    Transform* Parent() const { return parent_; }
    // Moves this object under parent (null: to the root of its scene), keeping its world
    // pose when worldPositionStays. Refused (logged) when parent is this or below it.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

private:
    friend class GameObject;
    friend class World;
    friend class Scene;
    friend class HierarchyAccess;
    Transform() = default;
    std::vector<std::unique_ptr<GameObject>>& SiblingList();
    void Changed() {
        if (watchedBelow_) TellWatchers();
    }
    // Tells the watchers of this subtree; false when none was left in it.
    bool TellWatchers();
    void MarkWatchedUpwards();

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    TransformWatcher* watchers_ = nullptr;
    bool watchedBelow_ = false;  // a watcher on this transform or below it (may be stale)
};

}  // namespace engine
