#pragma once
// A pooled UI element kept over a point of the 3D world, repositioned after every frame.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "modules/zem/Pool/RecyclableObject.h"

namespace ZemExtension {

class TransformFollowerUI : public RecyclableObject {
public:
    bool notFollowByTransform = false;  // stay over where the target was when set

    void Awake() override;
    void Start() override;
    void LateUpdate() override { Follow(); }

    TransformFollowerUI& SetFollowTarget(engine::Transform& target);
    TransformFollowerUI& SetParent(engine::RectTransform& parent);
    TransformFollowerUI& ResetTransform();
    TransformFollowerUI& ResetPos();
    void Follow();
    // In the parent's space; (100, 100) without a target.
    engine::Vector2 GetAnchorPos() const;
    void ScaleUp();
    void ScaleDown();
    static float GetRightZAngle(engine::Vector3 direction);

    void Fields(engine::FieldVisitor& v) {
        RecyclableObject::Fields(v);
        v.Field("notFollowByTransform", notFollowByTransform);
    }

private:
    void ScaleTo(float scale);

    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::RectTransform> parent;
    engine::Vector2 targetAnchorPos;
    engine::Tween tween;
    engine::Vector3 targetPosition;
};

}  // namespace ZemExtension
