#pragma once
// A pooled object with an audio source: plays a clip once or looped and fades its volume,
// all on real time so sound goes on while the game is paused.
#include <functional>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace ZemExtension {

class AudioItem : public engine::Behaviour {
public:
    engine::AudioSource* Source();
    bool IsPlaying();

    // finished runs 0.1 s of real time after the clip ends, unless the object is disabled.
    void PlaySoundOnce(std::shared_ptr<const engine::AudioClip> clip);
    void PlaySoundLoop(std::shared_ptr<const engine::AudioClip> clip);
    void Play();
    void StopSound();

    void PauseImmedietely();    // volume 0, paused
    void UnpauseImmedietely();  // volume 1, playing on
    // Closes the gap to value by speed x real frame time a frame; finish once within 0.01.
    void SmoothVolumn(float value, float speed, std::function<void()> finish);
    void PauseSmoothy(float speed);
    void UnpauseSmoothy(float speed);
    void StopIESmooth();

    void OnCompleted(std::function<void()> callback) { finished = std::move(callback); }
    void Recyle();

    void SetMixer(std::shared_ptr<const engine::AudioMixerGroup> group);
    // Fully 3D between the distances (metres).
    void Set3DSound(engine::AudioRolloffMode mode, float minDistance, float maxDistance);
    void SetNormalSound();

private:
    engine::Routine OnceRoutine();
    engine::Routine SmoothRoutine(float value, float speed, std::function<void()> finish);

    engine::Ref<engine::AudioSource> source;
    std::function<void()> finished;
    engine::RoutineHandle ieSmooth;
    engine::RoutineHandle ieOnce;
};

}  // namespace ZemExtension
