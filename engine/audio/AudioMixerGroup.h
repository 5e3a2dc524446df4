#pragma once
// A bus of the mixer: sources routed to it are scaled by its volume and its parents'.
#include <memory>
#include <string>

namespace engine {

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent);

    const std::string& Name() const { return name_; }
    // "Master/Sfx": the names from the top group down.
    const std::string& Path() const { return path_; }
    const std::shared_ptr<const AudioMixerGroup>& Parent() const { return parent_; }

    float VolumeDecibels() const { return volumeDb_; }
    void SetVolumeDecibels(float decibels) { volumeDb_ = decibels; }
    // Linear factor of this group and every parent: 0 dB is 1, -120 dB is a millionth.
    float Gain() const;

private:
    std::string name_;
    std::string path_;
    std::shared_ptr<const AudioMixerGroup> parent_;
    float volumeDb_ = 0;
};

}  // namespace engine
