#pragma once
// Assets by path under content/Resources/, without the extension ("GUI/LoadingGUI",
// "Datas/_List/Skins"). Each file is loaded once and cached. A missing path, or one that
// holds no asset of the asked type, gives null and logs an error. Assets may refer to each
// other in loops (a room and its world): a reference back to an asset still loading gets that
// same asset, its fields perhaps not all read yet. Main thread only (LoadAsync reads and
// parses its file on a worker).
#include <concepts>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/data/ResourceRequest.h"

namespace engine {

struct ParsedFile;

class Resources {
public:
    // Null with the error logged when the file cannot be made into an asset.
    using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file)>;

    // Files ending in extension (".png") load through loader, which replaces any loader the
    // extension had. ".json" (data assets and templates) is built in.
    static void RegisterLoader(std::string extension, Loader loader);
    static void RemoveLoader(std::string_view extension);

    template <std::derived_from<Asset> T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(
            Load(path, [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }));
    }
    // Loads at the start of a later frame (at once when no engine runs).
    template <std::derived_from<Asset> T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return LoadAsync(path, [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; });
    }

    // Whatever asset the path holds; a missing file is left to the caller to report
    // (content files name the field that holds the path).
    static std::shared_ptr<Asset> LoadAny(std::string_view path);

    // Drops the cache (assets still held elsewhere stay alive). Each reference that closed a
    // loop while loading (the one back to an asset still loading) is cleared, so that the
    // loop is freed; assets of a loop kept past this may no longer name each other.
    static void UnloadAll();

    // For loaders: the asset being loaded, once it exists and before it loads the resources
    // it refers to, so that references back to it get this one. Outside a load, nothing.
    static void LoadStarted(const std::shared_ptr<Asset>& asset);

private:
    using Filter = bool (*)(const Asset&);
    static std::shared_ptr<Asset> Load(std::string_view path, Filter isWanted, bool reportMissing = true,
                                       const ParsedFile* parsed = nullptr);
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, Filter isWanted);
};

}  // namespace engine
