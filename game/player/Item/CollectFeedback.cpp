/*
 * Buzzes first and plays the configured collect sound second, so the buzz still comes when the
 * gameplay manager, its audio settings or the audio manager is absent.
 */
#include "game/player/Item/CollectFeedback.h"

#include "game/core/Managers/GameplayManagerQXNew.h"
#include "modules/zem/Packages/Audio/AudioManager.h"
#include "modules/zem/Prefs/Vibrator.h"

void PlayCollectFeedback() {
    ZemExtension::Vibrator::SoftVibrate();
    const GameplayManagerQXNew* gameplay = GameplayManagerQXNew::Ins();
    if (!gameplay || !gameplay->configs || !gameplay->configs->Audio) return;
    if (auto* audio = ZemExtension::AudioManager::Ins()) audio->PlaySFX(gameplay->configs->Audio->Collect);
}
