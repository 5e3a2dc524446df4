/*
 * Assembles WAV and Ogg files byte by byte, writes them to a folder of the test's own and loads
 * them as AudioClips. Good files must yield length, frequency and channels from their headers; bad
 * ones must yield null and an error with the file's name and the problem. The sound data is only
 * zeros or filler, so nothing here depends on decoding it.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Least significant byte first, as both formats store numbers: 8000 is 0x1F40 and becomes 40 1F 00
// 00. The braced list keeps zero bytes that a C string would end at.
std::string U32(uint32_t v) {
    return {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
}
std::string U16(uint16_t v) {
    return {char(v & 0xff), char(v >> 8)};
}

// 16-bit PCM; a LIST chunk of odd size before the format shows the chunk walk and padding.
std::string Wav(int channels, int rate, uint32_t frames, bool withData = true) {
    // RIFF chunks begin at even offsets. The size says 3, but a fourth byte pads it, and a reader
    // that forgets the padding looks for "fmt " one byte too early.
    std::string list = "LIST" + U32(3) + "abc" + '\0';
    // After the PCM tag and channel count come frames per second, bytes per second, bytes per
    // frame and bits per sample. Stereo at 44100 gives 176400 bytes per second and 4 per frame.
    std::string fmt = "fmt " + U32(16) + U16(1) + U16(channels) + U32(rate) + U32(rate * channels * 2) +
                      U16(channels * 2) + U16(16);
    std::string data =
        withData ? "data" + U32(frames * channels * 2) + std::string(frames * channels * 2, '\0') : "";
    std::string body = "WAVE" + list + fmt + data;
    // The outer size counts everything after itself, from "WAVE" onwards, and so leaves out the
    // first 8 bytes.
    return "RIFF" + U32(static_cast<uint32_t>(body.size())) + body;
}

// Makes a page holding one whole packet. Its length goes into a single segment byte, where 255
// would mean that the packet continues, so packets must stay shorter than that.
std::string OggPage(uint64_t granule, const std::string& packet) {
    std::string page = "OggS";
    page += '\0';  // version
    page += '\0';  // header type
    page += U32(static_cast<uint32_t>(granule)) + U32(static_cast<uint32_t>(granule >> 32));
    page += U32(1) + U32(0) + U32(0);  // serial, sequence, checksum (not checked)
    page += char(1);
    page += char(packet.size());
    return page + packet;
}

std::string OggVorbis(int channels, int rate, uint64_t samples) {
    std::string id = std::string("\x01vorbis") + U32(0) + char(channels) + U32(rate) + U32(0) + U32(0) +
                     U32(0) + char(0xb8) + char(1);
    return OggPage(0, id) + OggPage(samples / 2, std::string(20, 'x')) +
           OggPage(samples, std::string(20, 'y'));
}

class AudioClipTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        std::filesystem::path file = folder / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Made anew for each test and removed in TearDown. The process id keeps test processes that
    // run side by side out of each other's files.
    std::filesystem::path folder = [] {
        auto path =
            std::filesystem::temp_directory_path() / ("audio-clip-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
};

TEST_F(AudioClipTest, TheLengthComesFromTheFileHeader) {
    struct Case {
        const char* file;
        std::string bytes;
        float seconds;
        int frequency;
        int channels;
    };
    // Lengths are frames over rate, whatever the channel count: 4000 / 8000 is 0.5 s, and 88200 /
    // 44100 is 2 s in stereo.
    const Case cases[] = {
        {"Jump.wav", Wav(1, 8000, 4000), 0.5f, 8000, 1},
        {"Music.wav", Wav(2, 44100, 88200), 2, 44100, 2},
        {"Click.ogg", OggVorbis(2, 22050, 33075), 1.5f, 22050, 2},
    };
    for (const Case& c : cases) {
        auto clip = AudioClip::Load(Write(c.file, c.bytes));
        ASSERT_TRUE(clip) << c.file;
        EXPECT_NEAR(clip->Length(), c.seconds, 1e-5f) << c.file;
        EXPECT_EQ(clip->Frequency(), c.frequency) << c.file;
        EXPECT_EQ(clip->Channels(), c.channels) << c.file;
        EXPECT_EQ(clip->Name(), std::filesystem::path(c.file).stem().string());
        EXPECT_EQ(clip->SourcePath(), folder / c.file);
    }
}

TEST_F(AudioClipTest, AFileThatIsNoSoundIsAnErrorNamingIt) {
    struct Case {
        const char* file;
        std::string bytes;
        const char* problem;
    };
    // A missing data chunk and a data chunk of size 0 are separate problems with separate
    // messages. The Opus case is a well-formed Ogg page, so it is refused only for its first
    // packet.
    const Case cases[] = {
        {"Text.wav", "hello", "neither a WAV nor an Ogg file"},
        {"NoData.wav", Wav(1, 8000, 0, false), "no data chunk"},
        {"Empty.wav", Wav(1, 8000, 0), "holds no sound"},
        {"Opus.ogg", OggPage(0, "OpusHead........"), "not a Vorbis stream"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(AudioClip::Load(Write(c.file, c.bytes))) << c.file;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.file)) << c.file;
        EXPECT_TRUE(log.Contains(c.problem)) << c.file;
    }
    LogCapture log;
    EXPECT_FALSE(AudioClip::Load(folder / "Missing.wav"));
    EXPECT_TRUE(log.Contains("Missing.wav: cannot be read"));
}

}  // namespace
}  // namespace engine
