/*
 * Keeps the playback state of one source and turns it into voices for the device. While enabled
 * the source is in the audio system's list; each frame the system calls Advance to move the clip
 * and the one-shots on, then CollectVoices to add what is still sounding. One pause flag, one
 * pitch and one volume cover the main clip and the one-shots alike.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"

namespace engine {

// One-shots play on, and since the pause is lifted, paused ones resume.
void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.0f, 3.0f);
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::SetMinDistance(float metres) {
    minDistance_ = std::max(0.0f, metres);
    // Pushes the max distance out when needed, as the linear rolloff divides by the gap between
    // the two.
    maxDistance_ = std::max(maxDistance_, minDistance_ + 0.01f);
}

void AudioSource::SetMaxDistance(float metres) {
    maxDistance_ = std::max(metres, minDistance_ + 0.01f);
}

void AudioSource::Play() {
    if (!clip_) return;
    // A paused clip still counts as playing, so Play restarts it, while UnPause carries on from
    // where it was.
    if (playing_) time_ = 0;
    playing_ = true;
    paused_ = false;
}

// Does not lift a pause: a one-shot added to a paused source waits for UnPause or Play.
void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (clip) oneShots_.push_back({std::move(clip), std::clamp(volumeScale, 0.0f, 1.0f), 0});
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

bool AudioSource::IsPlaying() const {
    return !paused_ && (playing_ || !oneShots_.empty());
}

void AudioSource::SetTime(float seconds) {
    time_ = clip_ ? std::clamp<double>(seconds, 0, clip_->Length()) : 0;
}

// With distances 1 and 500, logarithmic gives 0.25 at 4 m and stays at 0.002 from 500 m on. With 1
// and 11, linear gives 0.5 at 6 m. A min distance of 0 makes logarithmic silent at any distance
// above 0.
float AudioSource::Attenuation(float distance) const {
    if (distance <= minDistance_) return 1;
    if (rolloff_ == AudioRolloffMode::Linear)
        return std::max(0.0f, (maxDistance_ - distance) / (maxDistance_ - minDistance_));
    return minDistance_ / std::min(distance, maxDistance_);
}

void AudioSource::OnEnable() {
    Engine::System<AudioSystem>().AddSource(*this);
    // Happens at every enabling, and from the start of the clip, because OnDisable stops and
    // rewinds.
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (auto* system = Engine::FindSystem<AudioSystem>()) system->RemoveSource(*this);
}

void AudioSource::Advance(double seconds) {
    if (!clip_) playing_ = false;  // the clip field may have been cleared by loading
    if (paused_) return;
    double played = seconds * pitch_;
    if (playing_) {
        time_ += played;
        double length = clip_->Length();
        if (time_ >= length) {
            if (loop_) {
                // Keeps the overshoot so that loops stay in time: 2.2 seconds into a 2-second clip
                // becomes 0.2.
                time_ = std::fmod(time_, length);
            } else {
                playing_ = false;
                time_ = 0;
            }
        }
    }
    for (OneShot& shot : oneShots_)
        shot.time += played;
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.time >= shot.clip->Length(); });
}

void AudioSource::CollectVoices(const Transform* listener, std::vector<AudioVoice>& voices) const {
    if (!IsPlaying()) return;
    // A muted source still hands over voices, at gain 0, and its time keeps running.
    float gain = mute_ ? 0 : volume_ * (output_ ? output_->Gain() : 1);
    float pan = 0;
    if (listener && spatialBlend_ > 0) {
        Vector3 offset = transform().Position() - listener->Position();
        float distance = Vec3::Magnitude(offset);
        // The blend moves the factor from 1 towards the attenuation: 0.25 at blend 0.5 gives 1 -
        // 0.75 * 0.5 = 0.625.
        gain *= 1 + (Attenuation(distance) - 1) * spatialBlend_;
        // At distance 0 there is no direction to divide out, so the pan stays central.
        if (distance > 0) pan = glm::dot(offset / distance, listener->Right()) * spatialBlend_;
    }
    int id = GetInstanceID();
    if (playing_) voices.push_back({clip_, id, time_, gain, pitch_, pan, loop_, false});
    for (const OneShot& shot : oneShots_)
        voices.push_back({shot.clip, id, shot.time, gain * shot.volumeScale, pitch_, pan, false, true});
}

}  // namespace engine
