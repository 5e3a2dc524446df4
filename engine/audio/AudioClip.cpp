/*
 * Works out a sound's length, rate and channel count from its file header, without decoding
 * samples. Load reads the whole file into memory, picks a parser by the opening tags and turns the
 * result into a clip. Both parsers use the little-endian readers below, which do no bounds checks,
 * so a parser must compare its offsets with the byte count first. A parser that fails fills in the
 * problem text, which Load logs before returning null.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct Header {
    double seconds;
    int frequency;
    int channels;
};

// Least significant byte first: the bytes 44 AC 00 00 (hex) give 0xAC44, which is 44100. The cast
// to unsigned char stops bytes of 0x80 and above from being sign-extended into the higher bits.
uint32_t ReadU32(const std::vector<char>& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

uint16_t ReadU16(const std::vector<char>& bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                 static_cast<unsigned char>(bytes[at + 1]) << 8);
}

uint64_t ReadU64(const std::vector<char>& bytes, size_t at) {
    return static_cast<uint64_t>(ReadU32(bytes, at + 4)) << 32 | ReadU32(bytes, at);
}

// Also false when the tag would run past the end, so it can be asked of a file of any size, even
// an empty one.
bool Tagged(const std::vector<char>& bytes, size_t at, std::string_view tag) {
    return at + tag.size() <= bytes.size() && std::memcmp(bytes.data() + at, tag.data(), tag.size()) == 0;
}

// RIFF chunks: the "fmt " chunk gives the rate and frame size, the "data" chunk's size the
// number of frames.
std::optional<Header> ReadWav(const std::vector<char>& bytes, std::string& problem) {
    int frequency = 0, channels = 0, frameBytes = 0;
    // Chunks start after the 12 bytes of "RIFF", the file size and "WAVE"; each has a 4-byte tag
    // and a 4-byte size before its body.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = ReadU32(bytes, at + 4);
        size_t body = at + 8;
        if (Tagged(bytes, at, "fmt ") && size >= 16 && body + 16 <= bytes.size()) {
            channels = ReadU16(bytes, body + 2);
            frequency = static_cast<int>(ReadU32(bytes, body + 4));
            frameBytes = ReadU16(bytes, body + 12);
        } else if (Tagged(bytes, at, "data")) {
            // The length needs the format, so the format chunk must come first. This also keeps
            // zero out of both divisions below.
            if (frequency <= 0 || frameBytes <= 0 || channels <= 0) {
                problem = "no usable format chunk before the data";
                return std::nullopt;
            }
            // A streamed file may give a size past its end; what is there is what plays.
            uint64_t present = std::min<uint64_t>(size, bytes.size() - body);
            // Whole frames only, as the first division is an integer one: 176400 bytes at 4 bytes
            // a frame are 44100 frames, which at 44100 Hz last 1 second.
            return Header{static_cast<double>(present / frameBytes) / frequency, frequency, channels};
        }
        // Chunk bodies are padded to an even length: a body of 5 bytes at 20 puts the next chunk
        // at 26, not 25.
        at = body + size + (size & 1);
    }
    problem = "no data chunk";
    return std::nullopt;
}

// The first page carries the Vorbis identification header (channels, rate); the last page's
// granule position is the number of samples in the stream.
std::optional<Header> ReadOggVorbis(const std::vector<char>& bytes, std::string& problem) {
    if (bytes.size() < 28) {
        problem = "truncated";
        return std::nullopt;
    }
    // The page header is 27 bytes, then a table with as many entries as byte 26 says; the first
    // packet follows the table.
    size_t packet = 27 + static_cast<unsigned char>(bytes[26]);
    if (!Tagged(bytes, packet, "\x01vorbis") || packet + 16 > bytes.size()) {
        problem = "not a Vorbis stream";
        return std::nullopt;
    }
    int channels = static_cast<unsigned char>(bytes[packet + 11]);
    int frequency = static_cast<int>(ReadU32(bytes, packet + 12));
    // Searches backwards so that the last page is met first. It stops before offset 0, so the
    // opening page does not count as the final one, and a page cut off before the end of its
    // granule position is passed over.
    for (size_t at = bytes.size() - 4; at > 0; --at) {
        if (Tagged(bytes, at, "OggS") && at + 14 <= bytes.size()) {
            uint64_t granule = ReadU64(bytes, at + 6);
            if (frequency <= 0 || channels <= 0) {
                problem = "bad identification header";
                return std::nullopt;
            }
            return Header{static_cast<double>(granule) / frequency, frequency, channels};
        }
    }
    problem = "no final page";
    return std::nullopt;
}
}  // namespace

AudioClip::AudioClip(std::string name, float seconds, int frequency, int channels,
                     std::filesystem::path sourcePath)
    : name_(std::move(name)),
      length_(seconds),
      frequency_(frequency),
      channels_(channels),
      sourcePath_(std::move(sourcePath)) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(Format("Audio clip {0}: cannot be read", file.string()));
        return nullptr;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Stays as the message when neither parser is chosen, for example for a RIFF file that is not
    // WAVE.
    std::string problem = "neither a WAV nor an Ogg file";
    std::optional<Header> header;
    if (Tagged(bytes, 0, "RIFF") && Tagged(bytes, 8, "WAVE"))
        header = ReadWav(bytes, problem);
    else if (Tagged(bytes, 0, "OggS"))
        header = ReadOggVorbis(bytes, problem);
    // A header can parse and still give zero frames; such a clip is refused, which keeps the
    // constructor's rule that seconds are above 0.
    if (!header || !(header->seconds > 0)) {
        Log::Error(Format("Audio clip {0}: {1}", file.string(), header ? "holds no sound" : problem));
        return nullptr;
    }
    return std::make_shared<AudioClip>(file.stem().string(), static_cast<float>(header->seconds),
                                       header->frequency, header->channels, file);
}

}  // namespace engine
