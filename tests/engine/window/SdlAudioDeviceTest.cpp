/*
 * Mixes two voices of one decoded sound file and checks the samples that come out for gain, pan
 * and silence. The file holds a single constant value, so neither resampling nor the position
 * within the clip changes the expected result. Voices are handed over as a complete list, and Mix
 * renders whatever list was given last.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/window/SdlAudioDevice.h"

namespace engine {
namespace {

// A mono 16-bit WAV of one second at 22.05 kHz holding one constant sample value.
std::filesystem::path WriteConstantWav(int16_t value) {
    auto path = std::filesystem::temp_directory_path() / "constant.wav";
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t rate = 22050, samples = rate;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus 44100
    // bytes of samples.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    // A 16-byte format block follows: PCM, one channel, the sample rate, bytes per second, 2 bytes
    // per frame and 16 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i)
        out.write(reinterpret_cast<const char*>(&value), 2);
    // The stream is closed when it goes out of scope here, so the caller gets the path of a
    // finished file.
    return path;
}

TEST(SdlAudioDeviceTest, MixesDecodedVoicesWithGainAndPan) {
    // SDL reads this when its audio starts, so it has to be set before the device is opened. The
    // dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = SdlAudioDevice::Open();
    ASSERT_NE(device, nullptr);
    auto clip = std::make_shared<AudioClip>("constant", 1.0f, 22050, 1, WriteConstantWav(16384));
    AudioVoice left{.clip = clip, .sourceId = 1, .gain = 0.5f, .pan = -1};
    AudioVoice both{.clip = clip, .sourceId = 2, .gain = 0.25f};
    AudioVoice voices[] = {left, both};
    device->Output(voices);
    // Four stereo frames, left and right interleaved, hence eight floats.
    float out[8];
    device->Mix(out, 4);
    // The voice panned fully left adds 0.25 on the left only. The centred one adds 0.125 to each
    // side without loss, giving 0.375 and 0.125.
    EXPECT_NEAR(out[0], 0.5f * 0.5f + 0.25f * 0.5f, 1e-3);  // the sample is half of full scale
    EXPECT_NEAR(out[1], 0.25f * 0.5f, 1e-3);

    device->Output({});
    device->Mix(out, 4);
    EXPECT_EQ(out[0], 0.0f) << "voices no longer handed over are silent";
}

}  // namespace
}  // namespace engine
