/*
 * Each frame Update picks the pacing timer for the player's stance, asks CanPlayFootStep whether a
 * step may sound at all, and leaves it to the timer to say when. Sounds are random picks from the
 * clip lists in soundConfigs; the particles follow the player's state directly, without a timer.
 */
#include "game/player/Character/PlayerEffectorQXNew.h"

#include "engine/core/GameObject.h"
#include "modules/zem/Common/ListExtension.h"
#include "modules/zem/Packages/Audio/AudioManager.h"

namespace {

void PlayRandom(const PlayerSoundConfigQXNew::Clips& clips) {
    if (clips.empty()) return;
    if (auto* audio = ZemExtension::AudioManager::Ins())
        audio->PlaySFX(ZemExtension::ListExtension::RandomElement(clips));
}

}  // namespace

void PlayerEffectorQXNew::Start() {
    if (player) player->OnLanded.Subscribe(*this, [this](float fallSpeed) { OnPlayerLanded(fallSpeed); });
}

void PlayerEffectorQXNew::Update() {
    if (!player || !player->mover) return;
    const bool moving = player->mover->isMoving();
    if (moving) {
        // Held by reference, so the timing advanced here stays in the member for the next frame.
        ZemExtension::DelayCaller& caller = GetCaller();
        if (!CanPlayFootStep())
            caller.ResetNextTime();
        else if (caller.Call())
            FootStepAudio();
    }
    if (speedParticle) speedParticle->IsPlaying = player->IsSpeedUp;
    if (movingParticle) movingParticle->gameObject().SetActive(player->IsGrounded() && moving);
}

void PlayerEffectorQXNew::OnPlayerJump() {
    if (soundConfigs) PlayRandom(soundConfigs->jumpSounds);
}

void PlayerEffectorQXNew::FootStepAudio() {
    if (soundConfigs) PlayRandom(soundConfigs->footStepRunSounds);
}

bool PlayerEffectorQXNew::CanPlayFootStep() const {
    const CharacterGraphicQXNew* graphic = player->graphic.Get();
    // Needs a set player and mover; Update tests both before calling.
    const SCharacter::SimpleCharacterControllerNew& mover = *player->mover;
    const CharacterModelQXNew* model = graphic ? graphic->Model() : nullptr;
    // A missing model or animator counts as not acting, so steps can still sound.
    const bool acting = model && model->animator && model->animator->IsDoingAction();
    return !(graphic && graphic->HasVehicle()) && player->IsActivated && player->IsAlive &&
           mover.isGrounded() && !player->IsFlying() && !mover.IsClimbing() && !acting;
}
