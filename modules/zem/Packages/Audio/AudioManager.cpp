/*
 * Plays sounds on pooled AudioItems and keeps the mixer in step with the saved settings. A sound
 * takes a spare or new item, routes it to its group and starts it; effects register a completion
 * callback that puts the item back in the queue. Music holds on to one item and swaps clips on it.
 * Settings changes arrive as events and make the group's volume be read again, so the settings
 * remain the single source.
 */
#include "modules/zem/Packages/Audio/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "modules/zem/Packages/Audio/AudioUltilities.h"
#include "modules/zem/Packages/Audio/ZemAudioSettings.h"

namespace ZemExtension {

void AudioManager::Start() {
    auto reset = [this](AudioMixerGroupType type) { ResetMixerVolumn(type); };
    ZemAudioSettings::OnChangeAudioState().Subscribe(*this, reset);
    ZemAudioSettings::OnChangeAudioVolumn().Subscribe(*this, reset);
    // Defaults go in before the resets below, which fall back on them when nothing is saved.
    // SetDefault raises no event, so the resets have to be called here.
    ZemAudioSettings::SetDefault(AudioMixerGroupType::BgMusic, defaultBGMusicVolume);
    ZemAudioSettings::SetDefault(AudioMixerGroupType::SFX, defaultSfxVolume);
    ResetMixerVolumn(AudioMixerGroupType::Master);
    ResetMixerVolumn(AudioMixerGroupType::BgMusic);
    ResetMixerVolumn(AudioMixerGroupType::SFX);
}

void AudioManager::PlaySFX(const Clip& clip) {
    AudioItem* item = PlaySound(clip, AudioMixerGroupType::SFX, false);
    if (!item) return;
    // The item may be destroyed before the clip ends, so the callback holds a Ref it can test
    // instead of a bare pointer.
    engine::Ref<AudioItem> played(*item);
    item->OnCompleted([played] {
        if (played) played->Recyle();
    });
}

void AudioManager::PlaySFX(const std::vector<Clip>& clips) {
    for (const Clip& clip : clips)
        PlaySFX(clip);
}

void AudioManager::PlayDelaySFX(const Clip& clip, float timeDelay) {
    if (!clip) return;
    // One throttle per clip, found by instance ID. The 0.1 s gap applies only when the entry is
    // first created; later calls find the existing player with its last play time.
    SoundPlayer& player = soundPlayers.try_emplace(clip->GetInstanceID(), 0.1f).first->second;
    player.PlaySound(clip).SetTimeDelay(timeDelay);
}

void AudioManager::Play3DSFX(const Clip& clip, engine::Vector3 position, float maxDistance,
                             engine::AudioRolloffMode mode) {
    AudioItem* item = PlaySound(clip, AudioMixerGroupType::SFX, false);
    if (!item) return;
    item->transform().SetPosition(position);
    item->Set3DSound(mode, 0, maxDistance);
    engine::Ref<AudioItem> played(*item);
    item->OnCompleted([played] {
        if (!played) return;
        // The item goes back to a pool shared with flat sounds, so its 3D blend has to be removed
        // first.
        played->SetNormalSound();
        played->Recyle();
    });
}

AudioItem* AudioManager::PlaySound(const Clip& clip, AudioMixerGroupType type, bool isLoop) {
    if (!clip) return nullptr;
    AudioItem* item = GetAudioItem(type);
    if (!item) return nullptr;
    if (isLoop)
        item->PlaySoundLoop(clip);
    else
        item->PlaySoundOnce(clip);
    return item;
}

void AudioManager::ChangeBGMusic(const Clip& clip, bool overrideClip) {
    if (!clip) return;
    // Asking for the current track again leaves it running, so repeated requests do not restart
    // the music.
    if (clip->GetInstanceID() == playingBGMusicID && !overrideClip) return;
    playingBGMusicID = clip->GetInstanceID();
    // The first track takes an item from the pool; later ones reuse it, so two tracks do not
    // overlap.
    if (bgAudioItem)
        bgAudioItem->PlaySoundLoop(clip);
    else
        bgAudioItem = PlaySound(clip, AudioMixerGroupType::BgMusic, true);
}

void AudioManager::PauseBGMusic() {
    if (bgAudioItem) bgAudioItem->PauseImmedietely();
}

void AudioManager::UnPauseBGMusic() {
    if (bgAudioItem) bgAudioItem->UnpauseImmedietely();
}

void AudioManager::ReplayBGMusic() {
    if (!bgAudioItem) return;
    // PauseBGMusic leaves the volume at 0 and Play does not raise it, so without this the replay
    // would be silent.
    bgAudioItem->UnpauseImmedietely();
    bgAudioItem->Play();
}

AudioItem* AudioManager::GetAudioItem() {
    while (!UnuseAudioItems.empty()) {
        engine::Ref<AudioItem> spare = UnuseAudioItems.front();
        UnuseAudioItems.pop();
        // Items destroyed while waiting in the queue are dropped here, and the search goes on to
        // the next one.
        if (spare) return spare.Get();
    }
    if (!audioItemPrefab) {
        if (!reportedMissingItem)
            engine::Log::Error(
                "[AudioManager] Cant find audioItemPrefab. Please check the audio item template "
                "of the AudioManager to play sounds.");
        reportedMissingItem = true;
        return nullptr;
    }
    return engine::Instantiate(*audioItemPrefab, &transform());
}

AudioItem* AudioManager::GetAudioItem(AudioMixerGroupType type) {
    AudioItem* item = GetAudioItem();
    // Set on each request, because a spare item still carries the group of its last use.
    if (item) item->SetMixer(GetMixerGroup(type));
    return item;
}

std::shared_ptr<engine::AudioMixerGroup> AudioManager::GetMixerGroup(AudioMixerGroupType type) const {
    if (!mainMixer) return nullptr;
    auto groups = mainMixer->FindMatchingGroups(AudioUltilities::GetMixerGroupName(type));
    return groups.empty() ? nullptr : groups.front();
}

void AudioManager::RecycleAudioItem(AudioItem& item) {
    UnuseAudioItems.emplace(&item);
    // Ends any fade and puts the volume back to 1, so the next user does not inherit a muted item.
    item.UnpauseImmedietely();
    item.transform().SetParent(&transform());
    // A spare stays inactive until one of the item's play methods activates it again.
    item.gameObject().SetActive(false);
}

void AudioManager::SetMixerVolume(AudioMixerGroupType type, float value) {
    SetMixerVolume(AudioUltilities::GetVolumnParamName(type), value);
}

void AudioManager::SetMixerVolume(std::string_view parameter, float value) {
    // Callers pass linear volume, while the mixer parameter takes decibels.
    if (mainMixer) mainMixer->SetFloat(parameter, AudioUltilities::GetDbValue(value));
}

void AudioManager::ResetMixerVolumn(AudioMixerGroupType type) {
    // GetVolumn reports 0 for a group that is switched off, so this one path handles both muting
    // and volume changes.
    SetMixerVolume(AudioUltilities::GetVolumnParamName(type), ZemAudioSettings::GetVolumn(type));
}

}  // namespace ZemExtension
