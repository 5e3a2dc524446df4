/*
 * Keeps a UI element over a target by asking TransformFollowerManager for the target's position in
 * the parent's space and writing it as the anchored position. The setters return the follower so
 * that the spawning code can chain them; target and parent have to be known before Follow gives a
 * real position.
 */
#include "modules/zem/Packages/Followers/TransformFollowerUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "modules/zem/Packages/Followers/TransformFollowerManager.h"

namespace ZemExtension {

void TransformFollowerUI::Awake() {
    rect = gameObject().GetComponent<engine::RectTransform>();
}

void TransformFollowerUI::Start() {
    // A parent given through SetParent before Start is kept.
    if (!parent && rect) parent = rect->ParentRect();
}

TransformFollowerUI& TransformFollowerUI::SetFollowTarget(engine::Transform& followTarget) {
    target = &followTarget;
    // This snapshot is what notFollowByTransform uses, so in that mode the follower keeps its
    // place even after the target is gone.
    targetPosition = followTarget.Position();
    return *this;
}

TransformFollowerUI& TransformFollowerUI::SetParent(engine::RectTransform& newParent) {
    parent = &newParent;
    transform().SetParent(&newParent.transform());
    return *this;
}

TransformFollowerUI& TransformFollowerUI::ResetTransform() {
    // A reused follower may still carry the scale of an earlier ScaleUp.
    transform().SetLocalRotation(engine::Quat::identity);
    transform().SetLocalScale({1, 1, 1});
    return *this;
}

TransformFollowerUI& TransformFollowerUI::ResetPos() {
    Follow();
    return *this;
}

void TransformFollowerUI::Follow() {
    targetAnchorPos = GetAnchorPos();
    if (rect) rect->SetAnchoredPosition(targetAnchorPos);
}

engine::Vector2 TransformFollowerUI::GetAnchorPos() const {
    TransformFollowerManager* manager = TransformFollowerManager::Ins();
    if (!manager || !parent || (!notFollowByTransform && !target)) return {100, 100};
    return manager->GetAnchorPos(*parent, notFollowByTransform ? targetPosition : target->Position());
}

void TransformFollowerUI::ScaleTo(float scale) {
    // Stops the running tween so that a quick up and down does not leave two of them writing the
    // same scale.
    tween.Kill();
    tween = engine::Tweens::Scale(transform(), scale, 0.2f).SetEase(engine::Ease::InOutSine);
}

void TransformFollowerUI::ScaleUp() {
    ScaleTo(1.3f);
}
void TransformFollowerUI::ScaleDown() {
    ScaleTo(1.0f);
}

float TransformFollowerUI::GetRightZAngle(engine::Vector3 direction) {
    // Degrees from the positive x axis, counterclockwise, with z ignored: (0, 1) gives 90, (-1, 0)
    // gives 180 and (1, -1) gives -45. The factor is 180 / pi.
    return std::atan2(direction.y, direction.x) * 57.29578f;
}

}  // namespace ZemExtension
