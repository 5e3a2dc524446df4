/*
 * Wraps one audio source so that AudioManager can reuse the object for many sounds. Starting a
 * sound activates the object, and a one-shot also starts a timed wait that ends by running the
 * completion callback. Fades run as a second routine held in ieSmooth; a new fade or an immediate
 * pause or unpause cancels the one in progress.
 */
#include "modules/zem/Packages/Audio/AudioItem.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "modules/zem/Packages/Audio/AudioManager.h"

namespace ZemExtension {

engine::AudioSource* AudioItem::Source() {
    if (!source) source = gameObject().GetComponent<engine::AudioSource>();
    return source.Get();
}

bool AudioItem::IsPlaying() {
    return Source() && Source()->IsPlaying();
}

void AudioItem::PlaySoundOnce(std::shared_ptr<const engine::AudioClip> clip) {
    if (!clip || !Source()) return;
    gameObject().SetActive(true);
    engine::AudioSource& s = *Source();
    s.SetVolume(1);
    s.SetLoop(false);
    s.SetClip(std::move(clip));
    s.SetTime(0);
    s.Play();
    // Drops the wait for an earlier clip, which would otherwise run the callback partway through
    // this one.
    StopRoutine(ieOnce);
    ieOnce = StartRoutine(OnceRoutine());
}

engine::Routine AudioItem::OnceRoutine() {
    co_await engine::WaitForSecondsRealtime{Source()->Clip()->Length() + 0.1f};
    // The callback is taken out and the field cleared before the call, so a callback that sets a
    // new one on this item does not have it erased. The explicit null is needed because a
    // moved-from function has no guaranteed state.
    std::function<void()> callback = std::move(finished);
    finished = nullptr;
    if (callback) callback();
}

void AudioItem::PlaySoundLoop(std::shared_ptr<const engine::AudioClip> clip) {
    if (!Source()) return;
    gameObject().SetActive(true);
    engine::AudioSource& s = *Source();
    s.SetClip(std::move(clip));
    s.SetLoop(true);
    s.SetVolume(1);
    s.Play();
}

void AudioItem::Play() {
    gameObject().SetActive(true);
    if (Source()) Source()->Play();
}

void AudioItem::StopSound() {
    if (Source()) Source()->Stop();
}

void AudioItem::PauseImmedietely() {
    // A fade still running would overwrite the volume set below on its next frame.
    StopIESmooth();
    if (!Source()) return;
    Source()->SetVolume(0);
    Source()->Pause();
}

void AudioItem::UnpauseImmedietely() {
    StopIESmooth();
    if (!Source()) return;
    Source()->SetVolume(1);
    Source()->UnPause();
}

void AudioItem::SmoothVolumn(float value, float speed, std::function<void()> finish) {
    // The finish action lives inside the routine, so stopping a fade also drops its finish: a new
    // fade begun during PauseSmoothy cancels the coming pause.
    StopIESmooth();
    ieSmooth = StartRoutine(SmoothRoutine(value, speed, std::move(finish)));
}

engine::Routine AudioItem::SmoothRoutine(float value, float speed, std::function<void()> finish) {
    while (Source() && std::abs(Source()->Volume() - value) > 0.01f) {
        const float volume = Source()->Volume();
        // Each step covers a share of the remaining gap, so the fade slows as it nears the target.
        // From 0 to 1 at speed 5 with 0.02 s frames, the volume goes 0.1, then 0.19. Clamping the
        // share to 1 keeps a long frame from overshooting.
        Source()->SetVolume(volume + (value - volume) *
                                         engine::Mathf::Clamp01(speed * engine::Time::UnscaledDeltaTime()));
        co_await engine::NextFrame{};
    }
    if (finish) finish();
}

void AudioItem::PauseSmoothy(float speed) {
    SmoothVolumn(0, speed, [this] {
        if (Source()) Source()->Pause();
    });
}

void AudioItem::UnpauseSmoothy(float speed) {
    SmoothVolumn(1, speed, [this] {
        if (Source()) Source()->UnPause();
    });
}

void AudioItem::StopIESmooth() {
    StopRoutine(ieSmooth);
}

void AudioItem::Recyle() {
    if (AudioManager* manager = AudioManager::Ins()) manager->RecycleAudioItem(*this);
}

void AudioItem::SetMixer(std::shared_ptr<const engine::AudioMixerGroup> group) {
    if (Source()) Source()->SetOutputAudioMixerGroup(std::move(group));
}

void AudioItem::Set3DSound(engine::AudioRolloffMode mode, float minDistance, float maxDistance) {
    if (!Source()) return;
    Source()->SetSpatialBlend(1);
    Source()->SetRolloffMode(mode);
    Source()->SetMinDistance(minDistance);
    Source()->SetMaxDistance(maxDistance);
}

void AudioItem::SetNormalSound() {
    // Undoes the 3D blend of Set3DSound; the rolloff mode and distances stay as they were.
    if (Source()) Source()->SetSpatialBlend(0);
}

}  // namespace ZemExtension
