/*
 * Plays clips through an AudioSource and checks its clock, its state and the voices that reach the
 * audio device. The device is a NullAudioDevice, whose voice list shows the gain, pan and kind of
 * each sound. Tests change the source, call Step so that the AudioSystem passes the change on, and
 * then read the voices; the source's own state can be read at once. A step lasts 1/60 s.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class AudioSourceTest : public testing::EngineWith<AudioSystem> {
protected:
    AudioSourceTest() {
        speaker = GameObject::Create("Speaker");
        source = &speaker->AddComponent<AudioSource>();
        // The clip is declared further down but is initialised before this constructor body runs,
        // so it is ready to be assigned here.
        source->SetClip(clip);
    }

    // The cast is unchecked and holds only while the engine under test runs on the null device.
    const std::vector<AudioVoice>& Voices() {
        return static_cast<NullAudioDevice&>(Engine::System<AudioSystem>().Device()).Voices();
    }

    // One second long, so 60 steps at normal pitch play it through.
    std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>("Hit", 1.0f);
    GameObject* speaker = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AClipPlaysToItsEndOnRealTimeEvenWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    source->Play();
    Step(30);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4f);
    // 61 steps in all, one more than the clip lasts, so rounding at the exact end cannot decide
    // the result. A finished source reports time 0.
    Step(31);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
}

TEST_F(AudioSourceTest, LoopAndPitchChangeHowTimeRuns) {
    source->SetLoop(true);
    // Pitch multiplies the clock: 0.75 s becomes 1.5 s of clip, which the loop wraps to 0.5.
    source->SetPitch(2);
    source->Play();
    Step(45);  // 0.75 s at double rate: half-way into the second loop
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, 1e-3f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndStopGoesBackToTheStart) {
    source->Play();
    Step(15);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // As long as the whole clip: had time run on during the pause, the source would have finished
    // and gone back to 0.
    Step(60);
    EXPECT_NEAR(source->Time(), 0.25f, 1e-4f);
    source->UnPause();
    Step(15);
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4f);
    source->Play();  // playing again starts over
    EXPECT_EQ(source->Time(), 0);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipUntilEachEnds) {
    auto shortClip = std::make_shared<AudioClip>("Blip", 0.25f);
    source->PlayOneShot(shortClip, 0.5f);
    // A null clip is ignored, which is why one voice is counted below and not two.
    source->PlayOneShot(nullptr);
    Step();
    EXPECT_TRUE(source->IsPlaying());
    ASSERT_EQ(Voices().size(), 1u);
    EXPECT_TRUE(Voices()[0].oneShot);
    EXPECT_FLOAT_EQ(Voices()[0].gain, 0.5f);
    // 17 steps in all, about 0.283 s, take the 0.25 s clip past its end.
    Step(16);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Voices().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnActivationAndDeactivationStops) {
    GameObject* item = GameObject::Create("Item");
    // Inactive while it is set up, so that activation finds a clip to play. On an active object
    // the component would come alive before SetClip.
    item->SetActive(false);
    auto& itemSource = item->AddComponent<AudioSource>();
    itemSource.SetClip(clip);
    item->SetActive(true);
    EXPECT_TRUE(itemSource.IsPlaying());
    Step(10);
    item->SetActive(false);
    EXPECT_FALSE(itemSource.IsPlaying());
    // Time is back at 0 after ten steps of playing, so deactivating stops the source rather than
    // pausing it.
    EXPECT_EQ(itemSource.Time(), 0);
}

TEST_F(AudioSourceTest, ThreeDimensionalSourcesFadeWithDistance) {
    struct Case {
        AudioRolloffMode mode;
        float distance;
        float expected;
    };
    // Logarithmic fading is minimum over distance, with the distance held between 2 and 16: 2 / 4
    // is 0.5, and beyond 16 it stays at 2 / 16, or 0.125. Linear fading runs from 1 at 2 down to 0
    // at 16, so at 9 it is (16 - 9) / 14, or 0.5.
    const Case cases[] = {
        {AudioRolloffMode::Logarithmic, 1, 1},
        {AudioRolloffMode::Logarithmic, 4, 0.5f},
        {AudioRolloffMode::Logarithmic, 16, 0.125f},
        {AudioRolloffMode::Logarithmic, 100, 0.125f},
        {AudioRolloffMode::Linear, 2, 1},
        {AudioRolloffMode::Linear, 9, 0.5f},
        {AudioRolloffMode::Linear, 16, 0},
        {AudioRolloffMode::Linear, 40, 0},
    };
    for (const Case& c : cases) {
        source->SetRolloffMode(c.mode);
        source->SetMinDistance(2);
        source->SetMaxDistance(16);
        EXPECT_NEAR(source->Attenuation(c.distance), c.expected, 1e-5f)
            << "mode " << static_cast<int>(c.mode) << " at " << c.distance;
    }
}

TEST_F(AudioSourceTest, TheListenerHearsAThreeDimensionalSourceByItsBlendAndSide) {
    GameObject* ears = GameObject::Create("Ears");
    ears->AddComponent<AudioListener>();
    speaker->transform().SetPosition({8, 0, 0});  // to the listener's right
    source->SetMinDistance(2);
    source->SetMaxDistance(50);
    source->SetLoop(true);
    source->Play();
    struct Case {
        float blend;
        float gain;
        float pan;
    };
    // Full 3D gain at distance 8 is 2 / 8, or 0.25, panned fully right. The blend mixes that with
    // the flat sound: at 0.5 the gain is (1 + 0.25) / 2, or 0.625, and the pan is halved.
    const Case cases[] = {{0, 1, 0}, {1, 0.25f, 1}, {0.5f, 0.625f, 0.5f}};
    for (const Case& c : cases) {
        source->SetSpatialBlend(c.blend);
        Step();
        ASSERT_EQ(Voices().size(), 1u);
        EXPECT_NEAR(Voices()[0].gain, c.gain, 1e-5f) << "blend " << c.blend;
        EXPECT_NEAR(Voices()[0].pan, c.pan, 1e-5f) << "blend " << c.blend;
    }
}

TEST_F(AudioSourceTest, TheOutputGroupsVolumeAndMuteReachTheVoice) {
    auto mixer = std::make_shared<AudioMixer>();
    auto master = mixer->AddGroup("Master");
    auto sfx = mixer->AddGroup("Sfx", master);
    mixer->Expose("SfxVolume", sfx);
    source->SetOutputAudioMixerGroup(sfx);
    source->SetVolume(0.5f);
    source->SetLoop(true);
    source->Play();
    // -120 dB is a factor of 0.000001, and the source's own volume halves it again, which puts it
    // under the limit below.
    mixer->SetFloat("SfxVolume", -120);
    Step();
    EXPECT_LT(Voices().at(0).gain, 1e-6f);
    mixer->SetFloat("SfxVolume", 0);
    Step();
    EXPECT_FLOAT_EQ(Voices().at(0).gain, 0.5f);
    source->SetMute(true);
    Step();
    // A muted source keeps its voice at gain 0 instead of dropping it, so unmuting can resume at
    // the right place.
    EXPECT_EQ(Voices().at(0).gain, 0);
    EXPECT_TRUE(source->IsPlaying()) << "muted sound still plays on";
}

}  // namespace
}  // namespace engine
