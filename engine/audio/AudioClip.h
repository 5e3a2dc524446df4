#pragma once
// A sound's facts: name, length, rate and channels. Headless play needs only the length,
// read from the file's header (WAV, or Ogg Vorbis); the window backend decodes the samples
// from SourcePath() later.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Object.h"

namespace engine {

class AudioClip final : public Object, public Asset {
public:
    // seconds > 0; frequency in samples a second.
    AudioClip(std::string name, float seconds, int frequency = 44100, int channels = 1,
              std::filesystem::path sourcePath = {});

    // Null, with an error naming the file, when it cannot be read or is not a WAV or
    // Ogg Vorbis file. The clip is named after the file without its extension.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);

    const std::string& Name() const { return name_; }
    std::string DebugName() const override { return name_; }
    float Length() const { return length_; }  // seconds
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    const std::filesystem::path& SourcePath() const { return sourcePath_; }

private:
    std::string name_;
    float length_;
    int frequency_;
    int channels_;
    std::filesystem::path sourcePath_;
};

}  // namespace engine
