/*
 * Parses mixers from JSON and checks how groups are found, how exposed parameters change their
 * gain, and how malformed assets are refused. Volumes are set in decibels and read back as linear
 * gain, which includes the gain of the parent group.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Sfx starts at -6 dB while the other two groups give no volume, which leaves them at full gain.
constexpr const char* mixerJson = R"({
  "groups": [{"name": "Master"}, {"name": "BgMusic", "parent": "Master"}, {"name": "Sfx", "parent": "Master", "volume": -6}],
  "exposed": [{"name": "MasterVolume", "group": "Master"}, {"name": "BgMusicVolume", "group": "BgMusic"},
              {"name": "SfxVolume", "group": "Sfx"}]
})";

// The small addend keeps the logarithm away from zero: silence becomes 20 * log10(0.000001), or
// -120 dB, and 0.5 becomes about -6.02 dB.
float Decibels(float linear) {
    return 20 * std::log10(linear + 1e-6f);
}

TEST(AudioMixerTest, GroupsAreFoundByNameOrPathInTheirOrder) {
    auto mixer = AudioMixer::Parse(mixerJson, "Main");
    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer->FindMatchingGroups("Sfx").at(0)->Path(), "Master/Sfx");
    EXPECT_EQ(mixer->FindMatchingGroups("Master").at(0)->Name(), "Master");
    // All three paths contain "Master", as the children are Master/BgMusic and Master/Sfx, so the
    // search matches whole paths and lists the parent first.
    EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 3u);
    EXPECT_TRUE(mixer->FindMatchingGroups("Voice").empty());
}

TEST(AudioMixerTest, ExposedVolumesInDecibelsScaleTheGroupAndItsChildren) {
    auto mixer = AudioMixer::Parse(mixerJson, "Main");
    ASSERT_TRUE(mixer);
    auto sfx = mixer->FindMatchingGroups("Sfx").at(0);
    float db = 0;
    ASSERT_TRUE(mixer->GetFloat("SfxVolume", db));
    EXPECT_FLOAT_EQ(db, -6);
    // -6 dB as a linear factor is 10^(-6/20), about 0.501.
    EXPECT_NEAR(sfx->Gain(), 0.501f, 1e-3f);

    // Switched off, a group sits at the silence floor; switched back on, at its saved volume.
    ASSERT_TRUE(mixer->SetFloat("SfxVolume", Decibels(0)));
    ASSERT_TRUE(mixer->GetFloat("SfxVolume", db));
    EXPECT_NEAR(db, -120, 1e-3f);
    EXPECT_LT(sfx->Gain(), 1e-5f);
    ASSERT_TRUE(mixer->SetFloat("SfxVolume", Decibels(0.5f)));
    EXPECT_NEAR(sfx->Gain(), 0.5f, 1e-4f);

    // Gains multiply down the tree: 0.5 for Master times 0.5 for Sfx gives 0.25.
    ASSERT_TRUE(mixer->SetFloat("MasterVolume", Decibels(0.5f)));
    EXPECT_NEAR(sfx->Gain(), 0.25f, 1e-4f) << "the parent's volume applies too";
    EXPECT_FALSE(mixer->SetFloat("sfxVolume", 0)) << "names are exact";
    EXPECT_FALSE(mixer->GetFloat("Nope", db));
}

TEST(AudioMixerTest, AMalformedAssetIsRefusedNamingTheField) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // A parent must be listed before its children, so even a parent that appears later in the list
    // would count as unknown. Entries are numbered from 0 in the messages.
    const Case cases[] = {
        {"[", "not valid JSON"},
        {R"({"exposed": []})", "groups: needs a list"},
        {R"({"groups": [{"name": "Sfx", "parent": "Master"}]})",
         "groups[0].parent: names no group listed before it"},
        {R"({"groups": [{"name": "A"}, {"name": "A"}]})", "groups[1].name: \"A\" is listed twice"},
        {R"({"groups": [{"name": "A", "volume": "loud"}]})", "groups[0].volume"},
        {R"({"groups": [{"name": "A"}], "exposed": [{"name": "V", "group": "B"}]})",
         "exposed[0].group: names no group"},
        {R"({"groups": [{}]})", "groups[0].name: needs a non-empty text"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so an error from an earlier case cannot satisfy this one.
        LogCapture log;
        EXPECT_FALSE(AudioMixer::Parse(c.json, "Main.json")) << c.json;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio mixer Main.json")) << c.json;
        EXPECT_TRUE(log.Contains(c.expected)) << c.json;
    }
}

}  // namespace
}  // namespace engine
