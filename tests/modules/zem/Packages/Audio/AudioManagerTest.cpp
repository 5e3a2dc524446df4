/*
 * Checks the path of a sound from a request to the manager, through a pooled audio item, to a
 * mixer group and its saved volume. StartManager() builds a manager around a template item and a
 * small mixer; tests then request sounds and step time by hand. Active items under the manager
 * count as playing, and returned ones wait as spares to be used again. Volume settings live in
 * static storage and preferences, so the fixture resets both before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/ui/Slider.h"
#include "modules/zem/Packages/Audio/AudioExtension.h"
#include "modules/zem/Packages/Audio/AudioManager.h"
#include "modules/zem/Packages/Audio/AudioSettingSlider.h"
#include "modules/zem/Packages/Audio/ZemAudioSettings.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

using Group = AudioMixerGroupType;

class AudioManagerTest : public engine::testing::EngineFixture {
protected:
    AudioManagerTest() : itemTemplate(engine::GameObject::CreateDetached("AudioItem")) {
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
        // Defaults are static and a starting manager can replace one, as StartManager(0.8f) does
        // for the music, so each group goes back to 1 here.
        for (Group g : {Group::Master, Group::BgMusic, Group::SFX})
            ZemAudioSettings::SetDefault(g, 1);
        itemTemplate->AddComponent<engine::AudioSource>().SetPlayOnAwake(false);
        itemTemplate->AddComponent<AudioItem>();

        mixer = std::make_shared<engine::AudioMixer>();
        // Music and effects are children of the master group, and each of the three groups has its
        // own exposed volume parameter that Db() can read.
        auto master = mixer->AddGroup("Master");
        mixer->Expose("MasterVolume", master);
        mixer->Expose("BgMusicVolume", mixer->AddGroup("BgMusic", master));
        mixer->Expose("SfxVolume", mixer->AddGroup("Sfx", master));
    }
    AudioManager& StartManager(float musicDefault = 1) {
        engine::GameObject* go = engine::GameObject::Create("Audio");
        // Fields are set while the object is inactive, so the manager's hooks find the mixer, the
        // template and the default volume in place.
        go->SetActive(false);
        AudioManager& manager = go->AddComponent<AudioManager>();
        manager.mainMixer = mixer;
        manager.audioItemPrefab = itemTemplate->GetComponent<AudioItem>();
        manager.defaultBGMusicVolume = musicDefault;
        go->SetActive(true);
        Step();
        return manager;
    }
    // Counts the items that are active at this moment; a bool adds 0 or 1 to the sum.
    int PlayingItems(const AudioManager& manager) const {
        int count = 0;
        for (AudioItem* item : manager.gameObject().GetComponentsInChildren<AudioItem>())
            count += item->gameObject().ActiveSelf();
        return count;
    }
    float Db(const char* parameter) const {
        // Starts at 1, a level no test expects, so a parameter that was left unwritten could not
        // pass for a correct one.
        float db = 1;
        mixer->GetFloat(parameter, db);
        return db;
    }

    std::unique_ptr<engine::GameObject> itemTemplate;
    std::shared_ptr<engine::AudioMixer> mixer;
};

TEST_F(AudioManagerTest, ThrottledEffectsPlayOncePerGapOfRealTimePerClip) {
    AudioManager& manager = StartManager();
    // Both clips last 10 s, far longer than the 2.1 s simulated, so no item returns during the
    // loop and the final count equals the number of plays.
    auto shot = std::make_shared<engine::AudioClip>("shot", 10.0f);
    auto voice = std::make_shared<engine::AudioClip>("voice", 10.0f);
    // Stopping game time proves that the gaps are measured in real time.
    engine::Time::SetTimeScale(0);
    int shots = 0;
    for (int frame = 0; frame < 70; ++frame) {  // 2.1 s of real time at 0.03 s a frame
        Step(1, 0.03);
        // The count is taken around the shot's call alone, which keeps voices out of the total of
        // shots.
        const int before = PlayingItems(manager);
        manager.PlayDelaySFX(shot, 0.5f);
        shots += PlayingItems(manager) - before;
        manager.PlayDelaySFX(voice, 1.0f);
    }
    // Shots at 0.12 s (past the first 0.1 s gap), 0.63, 1.14 and 1.65; voices at 0.12 and 1.14.
    EXPECT_EQ(shots, 4);
    // Four shots and two voices: each clip keeps its own gap, so neither holds back the other.
    EXPECT_EQ(PlayingItems(manager), 6);
}

TEST_F(AudioManagerTest, EffectItemsReturnUnpausedAndInactiveAfterTheClipAndAreReused) {
    AudioManager& manager = StartManager();
    auto click = std::make_shared<engine::AudioClip>("click", 0.2f);
    manager.PlaySFX(click);
    AudioItem* item = manager.gameObject().GetComponentInChildren<AudioItem>();
    ASSERT_NE(item, nullptr);
    // A paused item must still return on time, and it must not carry the pause into its next use;
    // the volume of 1 below checks that.
    item->PauseImmedietely();
    Step(10, 0.03);  // 0.3 s: the clip's length plus 0.1 s
    EXPECT_TRUE(item->gameObject().ActiveSelf());
    Step(1, 0.03);
    EXPECT_FALSE(item->gameObject().ActiveSelf());
    EXPECT_EQ(item->Source()->Volume(), 1);
    EXPECT_EQ(manager.SpareCount(), 1u);

    manager.PlaySFX(click);
    // Passing true counts inactive items as well, so a total of 1 means the spare was used again
    // and no copy was made.
    EXPECT_EQ(manager.gameObject().GetComponentsInChildren<AudioItem>(true).size(), 1u);
    // The only item is busy at this point, so a null clip that took an item would raise the total
    // to 2.
    manager.PlaySFX(nullptr);
    EXPECT_EQ(manager.gameObject().GetComponentsInChildren<AudioItem>(true).size(), 1u);
}

TEST_F(AudioManagerTest, EffectAtAPointIsBackIn2DWhenReused) {
    AudioManager& manager = StartManager();
    auto blast = std::make_shared<engine::AudioClip>("blast", 0.2f);
    manager.Play3DSFX(blast, {4, 0, 2}, 30, engine::AudioRolloffMode::Linear);
    AudioItem* item = manager.gameObject().GetComponentInChildren<AudioItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Source()->SpatialBlend(), 1);
    EXPECT_EQ(item->Source()->MaxDistance(), 30);
    // 12 frames of 0.03 s make 0.36 s, past the clip's 0.2 s plus the 0.1 s that an item is kept
    // after it.
    Step(12, 0.03);
    ASSERT_EQ(manager.SpareCount(), 1u);
    manager.PlaySFX(blast);
    // The blend check below means something only if the same item came back, since a new copy
    // would be 2D anyway.
    EXPECT_EQ(manager.gameObject().GetComponentInChildren<AudioItem>(), item);
    EXPECT_EQ(item->Source()->SpatialBlend(), 0) << "a plain effect must not play at the old point";
}

TEST_F(AudioManagerTest, OwnedItemsGoBackTogether) {
    AudioManager& manager = StartManager();
    auto engineHum = std::make_shared<engine::AudioClip>("hum", 2.0f);
    std::vector<AudioItem*> loops;
    for (int i = 0; i < 3; ++i)
        loops.push_back(manager.PlaySound(engineHum, Group::SFX, true));
    // The list is emptied along with the return, so its owner keeps no pointers to items that may
    // soon play another sound.
    AudioExtension::Recyle(loops);
    EXPECT_TRUE(loops.empty());
    EXPECT_EQ(manager.SpareCount(), 3u);
    EXPECT_EQ(PlayingItems(manager), 0);
}

TEST_F(AudioManagerTest, WithoutAnItemTemplateSoundsAreSkippedWithOneError) {
    AudioManager& manager = StartManager();
    // The template is removed after the start, so each of the five requests below has to cope
    // without it, and together they may log one error.
    manager.audioItemPrefab = nullptr;
    manager.buttonClickAudio = std::make_shared<engine::AudioClip>("click", 0.2f);
    engine::LogCapture log;
    manager.PlayButtonClickSFX();
    manager.PlaySFX(manager.buttonClickAudio);
    manager.Play3DSFX(manager.buttonClickAudio, {}, 10, engine::AudioRolloffMode::Linear);
    manager.ChangeBGMusic(std::make_shared<engine::AudioClip>("theme", 30.0f), false);
    EXPECT_EQ(manager.PlaySound(manager.buttonClickAudio, Group::SFX, false), nullptr);
    EXPECT_EQ(manager.BgAudioItem(), nullptr);
    EXPECT_TRUE(manager.gameObject().GetComponentsInChildren<AudioItem>(true).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cant find audioItemPrefab"));
}

TEST_F(AudioManagerTest, MusicRestartsOnlyForANewClipOrWhenOverridden) {
    AudioManager& manager = StartManager();
    auto theme = std::make_shared<engine::AudioClip>("theme", 30.0f);
    manager.ChangeBGMusic(theme, false);
    AudioItem* music = manager.BgAudioItem();
    ASSERT_NE(music, nullptr);
    // The position of 5 s is a marker: it survives if the same clip is left running and drops to 0
    // if the music is restarted.
    music->Source()->SetTime(5);
    manager.ChangeBGMusic(theme, false);
    EXPECT_EQ(music->Source()->Time(), 5);
    manager.ChangeBGMusic(theme, true);
    EXPECT_EQ(music->Source()->Time(), 0);
    EXPECT_EQ(manager.BgAudioItem(), music);
    EXPECT_EQ(music->Source()->OutputAudioMixerGroup()->Name(), "BgMusic");
}

TEST_F(AudioManagerTest, GroupSwitchesAndVolumesDriveTheMixerFromSavedKeys) {
    EXPECT_EQ(ZemAudioSettings::GetVolumn(Group::BgMusic), 1.0f) << "before the manager starts";
    // These values are saved before the manager starts, so the mixer has to pick them up during
    // the start and not through a later change.
    engine::Prefs::SetInt("is_audio_on_SFX", 0);
    engine::Prefs::SetFloat("audio_volumn_SFX", 0.5f);
    StartManager(0.8f);
    EXPECT_FLOAT_EQ(ZemAudioSettings::GetVolumn(Group::BgMusic), 0.8f);
    EXPECT_EQ(ZemAudioSettings::GetVolumn(Group::SFX), 0);
    // A switched-off group reads as volume 0, and its level goes to the floor of -120 dB because
    // the logarithm of 0 has no finite value.
    EXPECT_NEAR(Db("SfxVolume"), -120, 0.01);

    ZemAudioSettings::SetOn(Group::SFX, true);
    EXPECT_EQ(engine::Prefs::GetInt("is_audio_on_SFX"), 1);
    // Switching on brings back the saved 0.5, which the off switch had hidden and not overwritten:
    // 20 * log10(0.5) is about -6.02 dB, and 0.1 below gives -20 dB.
    EXPECT_NEAR(Db("SfxVolume"), -6.02, 0.01);
    ZemAudioSettings::SetVolumn(Group::Master, 0.1f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("audio_volumn_Master"), 0.1f);
    EXPECT_NEAR(Db("MasterVolume"), -20, 0.01);
}

TEST_F(AudioManagerTest, SliderOfASwitchedOffGroupKeepsItsSavedVolume) {
    engine::Prefs::SetInt("is_audio_on_BgMusic", 0);
    engine::Prefs::SetFloat("audio_volumn_BgMusic", 0.7f);
    engine::GameObject* go = engine::GameObject::Create("Settings");
    engine::Slider& slider = go->AddComponent<engine::Slider>();
    slider.SetValue(1);
    AudioSettingSlider& setting = go->AddComponent<AudioSettingSlider>();
    setting.mixerType = Group::BgMusic;
    setting.slider = &slider;
    Step();
    // Starting moves the slider from 1 to 0 to show the group as off. That move must not be stored
    // as a volume the player chose, so the saved 0.7 has to remain.
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("audio_volumn_BgMusic"), 0.7f);

    // A change made while the group is off is still saved, and it takes effect when the group is
    // switched on.
    slider.SetValue(0.4f);
    ZemAudioSettings::SetOn(Group::BgMusic, true);
    EXPECT_FLOAT_EQ(ZemAudioSettings::GetVolumn(Group::BgMusic), 0.4f);
}

}  // namespace
}  // namespace ZemExtension
