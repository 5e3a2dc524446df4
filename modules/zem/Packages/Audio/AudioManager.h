#pragma once
// All sound: effects on pooled items (plain, throttled per clip, or at a point in 3D), one
// looping music track and the shared click sound, through a mixer whose three group volumes
// follow the saved settings.
#include <memory>
#include <queue>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Vector.h"
#include "modules/zem/Extensions/Singleton.h"
#include "modules/zem/Packages/Audio/AudioItem.h"
#include "modules/zem/Packages/Audio/AudioMixerGroupType.h"
#include "modules/zem/Packages/Audio/SoundPlayer.h"

namespace ZemExtension {

class AudioManager : public Singleton<AudioManager> {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    std::shared_ptr<engine::AudioMixer> mainMixer;
    engine::Ref<AudioItem> audioItemPrefab;
    float defaultBGMusicVolume = 1;  // 0..1
    float defaultSfxVolume = 1;
    std::shared_ptr<engine::AudioClip> buttonClickAudio;

    void Start() override;

    // Every play ignores a missing clip.
    void PlaySFX(const Clip& clip);
    void PlaySFX(const std::vector<Clip>& clips);
    // At most once per timeDelay seconds of real time for this clip; the gap given applies
    // to the following calls.
    void PlayDelaySFX(const Clip& clip, float timeDelay);
    void Play3DSFX(const Clip& clip, engine::Vector3 position, float maxDistance,
                   engine::AudioRolloffMode mode);
    // The caller owns the item until it is recycled.
    AudioItem* PlaySound(const Clip& clip, AudioMixerGroupType type, bool isLoop);
    void PlayButtonClickSFX() { PlaySFX(buttonClickAudio); }

    // The same clip keeps playing unless overrideClip.
    void ChangeBGMusic(const Clip& clip, bool overrideClip);
    void PauseBGMusic();
    void UnPauseBGMusic();
    void ReplayBGMusic();
    AudioItem* BgAudioItem() const { return bgAudioItem.Get(); }

    // A spare item, else a new copy of the template; null, with one error line for the
    // manager's life, when there is no template.
    AudioItem* GetAudioItem();
    AudioItem* GetAudioItem(AudioMixerGroupType type);
    std::shared_ptr<engine::AudioMixerGroup> GetMixerGroup(AudioMixerGroupType type) const;
    void RecycleAudioItem(AudioItem& item);
    size_t SpareCount() const { return UnuseAudioItems.size(); }

    void SetMixerVolume(AudioMixerGroupType type, float value);
    void SetMixerVolume(std::string_view parameter, float value);
    void ResetMixerVolumn(AudioMixerGroupType type);

    void Fields(engine::FieldVisitor& v) {
        v.Field("mainMixer", mainMixer);
        v.Field("audioItemPrefab", audioItemPrefab);
        v.Field("defaultBGMusicVolume", defaultBGMusicVolume);
        v.Field("defaultSfxVolume", defaultSfxVolume);
        v.Field("buttonClickAudio", buttonClickAudio);
    }

private:
    int playingBGMusicID = 0;
    bool reportedMissingItem = false;
    engine::Ref<AudioItem> bgAudioItem;
    std::queue<engine::Ref<AudioItem>> UnuseAudioItems;
    std::unordered_map<int, SoundPlayer> soundPlayers;
};

}  // namespace ZemExtension
