#include "engine/data/Resources.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/JsonAssetLoader.h"

namespace engine {

namespace {

struct Registry {
    std::vector<std::pair<std::string, Resources::Loader>> loaders{{".json", &LoadJsonAsset}};
    std::map<std::filesystem::path, std::shared_ptr<Asset>> cache;
    std::set<std::filesystem::path> loading;  // catches assets that refer to themselves
};

// Never destroyed: cached templates hold objects, which must not outlive the object
// registry during exit-time teardown.
Registry& TheRegistry() {
    static Registry& registry = *new Registry();
    return registry;
}

bool AnyAsset(const Asset&) {
    return true;
}

}  // namespace

void Resources::RegisterLoader(std::string extension, Loader loader) {
    RemoveLoader(extension);
    TheRegistry().loaders.emplace_back(std::move(extension), std::move(loader));
}

void Resources::RemoveLoader(std::string_view extension) {
    std::erase_if(TheRegistry().loaders, [&](const auto& entry) { return entry.first == extension; });
}

std::shared_ptr<Asset> Resources::Load(std::string_view path, Filter isWanted, bool reportMissing) {
    Registry& registry = TheRegistry();
    const std::filesystem::path root = Application::ContentPath() / "Resources";
    bool foundFile = false;
    bool loadFailed = false;  // the loader has said why
    for (const auto& [extension, loader] : registry.loaders) {
        std::filesystem::path file = root / (std::string(path) + extension);
        std::shared_ptr<Asset> asset;
        if (auto cached = registry.cache.find(file); cached != registry.cache.end()) {
            asset = cached->second;
        } else {
            if (!std::filesystem::is_regular_file(file)) continue;
            if (!registry.loading.insert(file).second) {
                Log::Error(
                    Format("Resources: \"{0}\" is part of a loop of assets referring to each other", path));
                return nullptr;
            }
            asset = loader(file);
            registry.loading.erase(file);
            if (!asset) {
                loadFailed = true;
                continue;
            }
            asset->SetPath(std::string(path));
            registry.cache[file] = asset;
        }
        foundFile = true;
        if (isWanted(*asset)) return asset;
    }
    if (loadFailed && !foundFile) return nullptr;
    if (foundFile)
        Log::Error(Format("Resources: \"{0}\" holds no asset of the asked type", path));
    else if (reportMissing)
        Log::Error(Format("Resources: no resource at \"{0}\" (under {1})", path, root.string()));
    return nullptr;
}

std::shared_ptr<Asset> Resources::LoadAny(std::string_view path) {
    return Load(path, &AnyAsset, false);
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path, Filter isWanted) {
    auto request = std::make_shared<ResourceRequest>();
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        request->Finish(Load(path, isWanted));
        return request;
    }
    engine->Post([request, path = std::string(path), isWanted] { request->Finish(Load(path, isWanted)); });
    return request;
}

void Resources::UnloadAll() {
    TheRegistry().cache.clear();
}

}  // namespace engine
