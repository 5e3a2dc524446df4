/*
 * Copies the followed object's position, or does nothing without one.
 */
#include "game/core/GamePlay/FollowTransformObjectQXNew.h"

void FollowTransformObjectQXNew::Update() {
    if (engine::Transform* followed = followTransform.Get()) transform().SetPosition(followed->Position());
}
