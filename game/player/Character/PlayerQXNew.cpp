#include "game/player/Character/PlayerQXNew.h"

#include "engine/core/Log.h"

void PlayerQXNew::SetPosition(const engine::Transform& point, bool /*refocus: the camera rig comes later*/) {
    engine::Log::Info("Set position");
    mover->SetPosition(point.Position(), point.Rotation());
}
