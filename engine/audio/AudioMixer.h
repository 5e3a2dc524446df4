#pragma once
// The mixer: named groups in a tree and exposed parameters, each the volume of one group
// in decibels. Read from a JSON asset:
//   {"groups": [{"name": "Master"}, {"name": "Sfx", "parent": "Master", "volume": -6}],
//    "exposed": [{"name": "SfxVolume", "group": "Sfx"}]}
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Asset.h"

namespace engine {

class AudioMixer : public Asset {
public:
    // Null, with an error naming the file and the field, when missing or malformed.
    static std::shared_ptr<AudioMixer> Load(const std::filesystem::path& file);
    static std::shared_ptr<AudioMixer> Parse(std::string_view json, std::string_view source);

    // parent: a group of this mixer, or null for a top group.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name,
                                              std::shared_ptr<const AudioMixerGroup> parent = nullptr);
    // Makes a group's volume settable by name; false when the name is taken.
    bool Expose(std::string parameter, std::shared_ptr<AudioMixerGroup> group);

    const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return groups_; }
    // Groups whose name or path begins with subPath, in the order they were added.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

    // False, changing nothing, for a name that is not exposed.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

private:
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::unordered_map<std::string, std::shared_ptr<AudioMixerGroup>> exposed_;
};

}  // namespace engine
