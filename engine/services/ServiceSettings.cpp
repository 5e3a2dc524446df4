/*
 * Settings are built in layers: the values in the struct, then the bundled file, then the player's
 * own file, each replacing just the fields it names. The Read helpers and Section throw a
 * FieldError naming the offending field; Overlay catches it and turns it into a text, which Load
 * logs. Since Overlay works on a copy, a file is taken whole or not at all.
 */
#include "engine/services/ServiceSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

namespace {

using nlohmann::json;

// A field's problem, with its path in the file ("ads.banner.fillRate").
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The pointer leads into the parsed document and is valid only as long as that lives; null means
// the name is absent.
const json* Member(const json& object, const char* name) {
    auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

void Read(const json& object, const std::string& path, const char* name, double& out, double min,
          double max) {
    const json* value = Member(object, name);
    // An absent field keeps what the layer below set, which is what lets a file name only the
    // fields it changes.
    if (!value) return;
    if (!value->is_number()) throw FieldError(path + name + " must be a number");
    double number = value->get<double>();
    // Both limits are allowed values. A fillRate of 3 under "banner" is reported as
    // "ads.banner.fillRate is out of range".
    if (number < min || number > max) throw FieldError(path + name + " is out of range");
    out = number;
}

void Read(const json& object, const std::string& path, const char* name, bool& out) {
    if (const json* value = Member(object, name)) {
        if (!value->is_boolean()) throw FieldError(path + name + " must be true or false");
        out = value->get<bool>();
    }
}

void Read(const json& object, const std::string& path, const char* name, std::string& out) {
    if (const json* value = Member(object, name)) {
        if (!value->is_string()) throw FieldError(path + name + " must be a text");
        out = value->get<std::string>();
    }
}

const json* Section(const json& object, const std::string& path, const char* name) {
    const json* section = Member(object, name);
    // An absent section is fine and gives null, but one that is present with another type, JSON
    // null included, is an error.
    if (section && !section->is_object()) throw FieldError(path + name + " must be an object");
    return section;
}

// The upper limit for fields that need only a lower one.
constexpr double Unbounded = 1e9;

void Apply(const json& root, ServiceSettings& settings) {
    if (!root.is_object()) throw FieldError("the file must hold an object");
    if (const json* ads = Section(root, "", "ads")) {
        auto& s = settings.ads;
        Read(*ads, "ads.", "initSeconds", s.initSeconds, 0, Unbounded);
        Read(*ads, "ads.", "showSeconds", s.showSeconds, 0, Unbounded);
        Read(*ads, "ads.", "networkName", s.networkName);
        Read(*ads, "ads.", "countryCode", s.countryCode);
        // Indexed in step with s.formats, so the names must keep the order of AdFormat and be as
        // many as the array has entries.
        const char* formatNames[] = {"banner", "interstitial", "rewarded", "appOpen"};
        for (size_t i = 0; i < s.formats.size(); ++i) {
            const json* format = Section(*ads, "ads.", formatNames[i]);
            if (!format) continue;
            std::string path = std::string("ads.") + formatNames[i] + ".";
            Read(*format, path, "fillRate", s.formats[i].fillRate, 0, 1);
            Read(*format, path, "loadSeconds", s.formats[i].loadSeconds, 0, Unbounded);
            Read(*format, path, "revenue", s.formats[i].revenue, 0, Unbounded);
        }
    }
    if (const json* remote = Section(root, "", "remoteConfig")) {
        auto& s = settings.remoteConfig;
        Read(*remote, "remoteConfig.", "dependenciesAvailable", s.dependenciesAvailable);
        Read(*remote, "remoteConfig.", "fetchSeconds", s.fetchSeconds, 0, Unbounded);
        Read(*remote, "remoteConfig.", "fetchFails", s.fetchFails);
    }
    if (const json* urls = Section(root, "", "urls")) {
        Read(*urls, "urls.", "opener", settings.urls.opener);
        Read(*urls, "urls.", "storeScheme", settings.urls.storeScheme);
        Read(*urls, "urls.", "storeHost", settings.urls.storeHost);
        // The comparison is case-sensitive, so "HTTPS" is refused.
        if (settings.urls.storeScheme != "http" && settings.urls.storeScheme != "https")
            throw FieldError("urls.storeScheme must be http or https");
        // An empty host passes, which stands for no store being configured. A port is refused
        // through its colon, as in "store.example:8080".
        if (settings.urls.storeHost.find_first_of("/?#@: \t") != std::string::npos)
            throw FieldError("urls.storeHost must be a bare host name");
    }
}

// Overlays the file on settings; on any problem returns its description and leaves
// settings as they were.
std::string Overlay(const std::filesystem::path& file, ServiceSettings& settings) {
    if (!std::filesystem::exists(file)) return "is missing";
    std::ifstream in(file);
    if (!in) return "cannot be read";
    json root = json::parse(in, nullptr, false);
    if (root.is_discarded()) return "is not valid JSON";
    // Apply writes fields as it goes, so a file with good ads and a bad urls section would
    // otherwise leave settings half changed.
    ServiceSettings updated = settings;
    try {
        Apply(root, updated);
    } catch (const FieldError& e) {
        // An empty text means success to the caller, so a FieldError must carry a message.
        return e.what();
    }
    settings = std::move(updated);
    return {};
}

}  // namespace

ServiceSettings ServiceSettings::Load(const std::filesystem::path& dataFolder,
                                      const std::filesystem::path& contentFolder) {
    ServiceSettings settings;
    std::filesystem::path bundled = contentFolder / "Services" / FileName;
    // Not fatal: the settings stay at the struct's values and the player's file is still tried.
    if (std::string problem = Overlay(bundled, settings); !problem.empty())
        Log::Error("Service settings " + bundled.string() + ": " + problem + "; using built-in values");
    std::filesystem::path own = dataFolder / FileName;
    // If neither file exists, this is skipped and the overlay further down reports the player's
    // file as missing.
    if (!std::filesystem::exists(own) && std::filesystem::exists(bundled)) {
        // A first start: the player's own copy begins as the bundled one, to edit later.
        std::error_code ec;
        // These overloads report through ec instead of throwing. copy_file overwrites the first
        // result, but it fails as well when the folder could not be made.
        std::filesystem::create_directories(dataFolder, ec);
        std::filesystem::copy_file(bundled, own, ec);
        if (ec)
            Log::Error("Service settings: cannot write the bundled defaults to " + own.string() + ": " +
                       ec.message());
        else
            Log::Info("Service settings: wrote the bundled defaults to " + own.string());
        // The new copy holds what was just overlaid, so reading it back would add nothing.
        return settings;
    }
    if (std::string problem = Overlay(own, settings); !problem.empty())
        Log::Error("Service settings " + own.string() + ": " + problem + "; using the bundled defaults");
    return settings;
}

}  // namespace engine
