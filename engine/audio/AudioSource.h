#pragma once
// Plays clips on its object: one main clip (play, pause, stop, loop) plus any number of
// one-shots over it. Playback runs on real time, so sound goes on while the game is paused.
// Spatial blend 0 is plain 2D; 1 is fully 3D, fading with distance from the listener
// between the min and max distances.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Vector.h"

namespace engine {

enum class AudioRolloffMode {
    Logarithmic,  // minDistance / distance past the min distance, held from the max distance on
    Linear,       // 1 at the min distance down to 0 at the max distance
};

class AudioSource : public Behaviour {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip);  // stops the current play
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // 0..1
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);  // playback rate, 0..3
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);  // 0 (2D) .. 1 (3D)
    float MinDistance() const { return minDistance_; }
    void SetMinDistance(float metres);  // >= 0
    float MaxDistance() const { return maxDistance_; }
    void SetMaxDistance(float metres);  // > min distance
    AudioRolloffMode RolloffMode() const { return rolloff_; }
    void SetRolloffMode(AudioRolloffMode mode) { rolloff_ = mode; }
    const std::shared_ptr<const AudioMixerGroup>& OutputAudioMixerGroup() const { return output_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<const AudioMixerGroup> group) {
        output_ = std::move(group);
    }

    // From the start of the clip (nothing without a clip); a stopped source starts at Time().
    void Play();
    // Over whatever plays; volumeScale 0..1. A missing clip is ignored.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    void Stop();  // the clip and every one-shot; back to the start
    void Pause();
    void UnPause();
    // The clip or a one-shot is sounding (false while paused).
    bool IsPlaying() const;
    // Seconds into the main clip.
    float Time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);  // clamped to the clip

    // Distance factor for a listener this far away (metres), before the spatial blend.
    float Attenuation(float distance) const;

    void OnEnable() override;
    void OnDisable() override;

    // The output group is routed by code: groups belong to the mixer asset.
    void Fields(FieldVisitor& v) {
        v.Field("clip", clip_);
        v.Field("volume", volume_);
        v.Field("pitch", pitch_);
        v.Field("loop", loop_);
        v.Field("mute", mute_);
        v.Field("playOnAwake", playOnAwake_);
        v.Field("spatialBlend", spatialBlend_);
        v.Field("minDistance", minDistance_);
        v.Field("maxDistance", maxDistance_);
        v.Field("rolloffMode", rolloff_);
    }

private:
    friend class AudioSystem;
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        float volumeScale;
        double time;
    };
    void Advance(double seconds);
    // listener: where it is heard from, or null to hear it unattenuated.
    void CollectVoices(const Transform* listener, std::vector<AudioVoice>& voices) const;

    std::shared_ptr<const AudioClip> clip_;
    std::shared_ptr<const AudioMixerGroup> output_;
    std::vector<OneShot> oneShots_;
    double time_ = 0;
    float volume_ = 1;
    float pitch_ = 1;
    float spatialBlend_ = 0;
    float minDistance_ = 1;
    float maxDistance_ = 500;
    AudioRolloffMode rolloff_ = AudioRolloffMode::Logarithmic;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine
