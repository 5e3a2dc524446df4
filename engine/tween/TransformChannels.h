#pragma once
// The transform properties that the transform shortcuts tween, read and written by direct
// calls: these run for every such tween every frame, where a pair of std::function calls
// costs more than the write itself. Each reads its transform through a Ref, and the tween's
// target check ends the tween once the transform is destroyed, so neither runs on a dead one.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

enum class TransformProperty {
    Position,
    LocalPosition,
    EulerAngles,       // degrees
    LocalEulerAngles,  // degrees
    LocalScale,
};

class TransformChannel {
public:
    TransformChannel(Transform& transform, TransformProperty property)
        : transform_(transform), property_(property) {}

    Vector3 Get() const {
        const Transform& t = *transform_;
        switch (property_) {
            case TransformProperty::Position:
                return t.Position();
            case TransformProperty::LocalPosition:
                return t.LocalPosition();
            case TransformProperty::EulerAngles:
                return t.EulerAngles();
            case TransformProperty::LocalEulerAngles:
                return t.LocalEulerAngles();
            case TransformProperty::LocalScale:
                break;
        }
        return t.LocalScale();
    }

    void Set(Vector3 v) const {
        Transform& t = *transform_;
        switch (property_) {
            case TransformProperty::Position:
                return t.SetPosition(v);
            case TransformProperty::LocalPosition:
                return t.SetLocalPosition(v);
            case TransformProperty::EulerAngles:
                return t.SetEulerAngles(v);
            case TransformProperty::LocalEulerAngles:
                return t.SetLocalEulerAngles(v);
            case TransformProperty::LocalScale:
                break;
        }
        t.SetLocalScale(v);
    }

private:
    Ref<Transform> transform_;
    TransformProperty property_;
};

// World or local rotation of a transform.
class RotationChannel {
public:
    RotationChannel(Transform& transform, bool local) : transform_(transform), local_(local) {}

    Quaternion Get() const { return local_ ? transform_->LocalRotation() : transform_->Rotation(); }
    void Set(Quaternion q) const { local_ ? transform_->SetLocalRotation(q) : transform_->SetRotation(q); }

private:
    Ref<Transform> transform_;
    bool local_;
};

}  // namespace engine
