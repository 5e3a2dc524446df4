#include "game/player/Character/PlayerQXNew.h"

#include "engine/core/Log.h"

engine::Event<>& PlayerQXNew::OnDead() {
    static engine::Event<> event;
    return event;
}

engine::Event<const BigMoneyNew&, const BigMoneyNew&>& PlayerQXNew::OnChangeStats() {
    static engine::Event<const BigMoneyNew&, const BigMoneyNew&> event;
    return event;
}

engine::Event<bool>& PlayerQXNew::OnBoostEXP() {
    static engine::Event<bool> event;
    return event;
}

void PlayerQXNew::SetPosition(const engine::Transform& point, bool /*refocus: the camera rig comes later*/) {
    engine::Log::Info("Set position");
    mover->SetPosition(point.Position(), point.Rotation());
}

engine::Event<>& PlayerQXNew::OnMove() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& PlayerQXNew::OnHitTrapGround() {
    static engine::Event<> event;
    return event;
}

engine::Event<bool>& PlayerQXNew::OnBoostDamage() {
    static engine::Event<bool> event;
    return event;
}

engine::Event<bool>& PlayerQXNew::OnBoostSpeed() {
    static engine::Event<bool> event;
    return event;
}

engine::Event<bool>& PlayerQXNew::OnBoostDefense() {
    static engine::Event<bool> event;
    return event;
}
