/*
 * Start looks up the main camera once; Update copies its rotation, and does nothing while the
 * reference is empty.
 */
#include "game/core/GamePlay/FollowCameraObjectQXNew.h"

#include "engine/core/Transform.h"

void FollowCameraObjectQXNew::Start() {
    if (engine::Camera* main = engine::Camera::Main()) _camera = *main;
}

void FollowCameraObjectQXNew::Update() {
    if (engine::Camera* camera = _camera.Get()) transform().SetRotation(camera->transform().Rotation());
}
