#pragma once
// The transform properties that the transform shortcuts tween, read and written by direct
// calls: these run for every such tween every frame, where a pair of std::function calls
// costs more than the write itself. Each reads its transform through a Ref, and the tween's
// target check ends the tween once the transform is destroyed, so neither runs on a dead one.
// Writes take the target the tween has already looked up this update: when that is the
// channel's transform, as it is for the shortcuts, the Ref is not looked up a second time.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// The channel's transform: the tween's live target when it is that one, else through its Ref.
inline Transform& ChannelTransform(const Ref<Transform>& transform, Object* liveTarget) {
    if (liveTarget && liveTarget->Handle() == transform.Handle()) return static_cast<Transform&>(*liveTarget);
    return *transform;
}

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

    void Set(Vector3 v, Object* liveTarget = nullptr) const {
        Transform& t = ChannelTransform(transform_, liveTarget);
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
    void Set(Quaternion q, Object* liveTarget = nullptr) const {
        Transform& t = ChannelTransform(transform_, liveTarget);
        local_ ? t.SetLocalRotation(q) : t.SetRotation(q);
    }

private:
    Ref<Transform> transform_;
    bool local_;
};

}  // namespace engine
