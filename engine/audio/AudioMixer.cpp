/*
 * Builds a mixer from JSON and lets callers change group volumes through exposed names. Load reads
 * the text and Parse does the checking: groups first, then the exposed parameters that refer to
 * them. Any error inside Parse is thrown, caught at its end, logged with the source and turned
 * into null, so a half-built mixer does not reach the caller. Groups are shared objects, so a
 * volume set here is heard by each source routed to that group or to one below it.
 */
#include "engine/audio/AudioMixer.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
using Json = nlohmann::json;

// Carries the path of the bad field in its message, such as "groups[1].name: needs a non-empty
// text". A type of its own lets Parse log it apart from the JSON library's exceptions.
struct FieldError : std::runtime_error {
    FieldError(const std::string& field, const std::string& problem)
        : std::runtime_error(field + ": " + problem) {}
};

// The order of the tests matters: the const lookup by key needs an object that holds the key. path
// is used only for the error message.
std::string Text(const Json& entry, const char* key, const std::string& path) {
    if (!entry.is_object() || !entry.contains(key) || !entry[key].is_string() ||
        entry[key].get<std::string>().empty())
        throw FieldError(path + "." + key, "needs a non-empty text");
    return entry[key].get<std::string>();
}

}  // namespace

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name,
                                                      std::shared_ptr<const AudioMixerGroup> parent) {
    groups_.push_back(std::make_shared<AudioMixerGroup>(std::move(name), std::move(parent)));
    return groups_.back();
}

// A taken name keeps its first group, since emplace does not overwrite. Several parameters may
// share one group and then read and write the same volume.
bool AudioMixer::Expose(std::string parameter, std::shared_ptr<AudioMixerGroup> group) {
    return exposed_.emplace(std::move(parameter), std::move(group)).second;
}

// A plain prefix test with no regard for "/": "Master" finds Master and Master/Sfx, but would find
// Master2 as well. "Sfx" finds Master/Sfx by its name, and an empty text finds every group.
std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& group : groups_) {
        if (group->Name().starts_with(subPath) || group->Path().starts_with(subPath)) found.push_back(group);
    }
    return found;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    auto it = exposed_.find(std::string(parameter));
    if (it == exposed_.end()) return false;
    it->second->SetVolumeDecibels(decibels);
    return true;
}

// decibels is left as it was when the name is unknown.
bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    auto it = exposed_.find(std::string(parameter));
    if (it == exposed_.end()) return false;
    decibels = it->second->VolumeDecibels();
    return true;
}

std::shared_ptr<AudioMixer> AudioMixer::Parse(std::string_view json, std::string_view source) {
    auto mixer = std::make_shared<AudioMixer>();
    try {
        Json root = Json::parse(json);
        if (!root.is_object() || !root.contains("groups") || !root["groups"].is_array())
            throw FieldError("groups", "needs a list");
        // Parents and exposed groups are looked up here by plain name, not by path, so a name must
        // be unique in the whole mixer, even under different parents.
        std::unordered_map<std::string, std::shared_ptr<AudioMixerGroup>> byName;
        const Json& groups = root["groups"];
        for (size_t i = 0; i < groups.size(); ++i) {
            std::string path = Format("groups[{0}]", i);
            std::string name = Text(groups[i], "name", path);
            std::shared_ptr<AudioMixerGroup> parent;
            if (groups[i].contains("parent")) {
                auto it = byName.find(Text(groups[i], "parent", path));
                // Parents must be listed first, so a group cannot be its own ancestor;
                // AudioMixerGroup::Gain relies on that to end its climb.
                if (it == byName.end()) throw FieldError(path + ".parent", "names no group listed before it");
                parent = it->second;
            }
            auto group = mixer->AddGroup(name, parent);
            // Without a volume the group stays at its default of 0 dB, a factor of 1.
            if (groups[i].contains("volume")) {
                if (!groups[i]["volume"].is_number())
                    throw FieldError(path + ".volume", "needs a number of decibels");
                group->SetVolumeDecibels(groups[i]["volume"].get<float>());
            }
            // The group is already in the mixer by now, which does no harm because the throw
            // discards the whole mixer.
            if (!byName.emplace(name, group).second)
                throw FieldError(path + ".name", "\"" + name + "\" is listed twice");
        }
        if (root.contains("exposed")) {
            const Json& exposed = root["exposed"];
            if (!exposed.is_array()) throw FieldError("exposed", "needs a list");
            for (size_t i = 0; i < exposed.size(); ++i) {
                std::string path = Format("exposed[{0}]", i);
                std::string name = Text(exposed[i], "name", path);
                auto it = byName.find(Text(exposed[i], "group", path));
                if (it == byName.end()) throw FieldError(path + ".group", "names no group");
                if (!mixer->Expose(name, it->second))
                    throw FieldError(path + ".name", "\"" + name + "\" is listed twice");
            }
        }
    } catch (const Json::exception& e) {
        Log::Error(Format("Audio mixer {0}: not valid JSON: {1}", source, e.what()));
        return nullptr;
    } catch (const FieldError& e) {
        Log::Error(Format("Audio mixer {0}: {1}", source, e.what()));
        return nullptr;
    }
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(Format("Audio mixer {0}: cannot be read", file.string()));
        return nullptr;
    }
    std::ostringstream text;
    // An empty file arrives in Parse as empty text and is refused there as invalid JSON.
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

}  // namespace engine
