#include "engine/data/Resources.h"

#include <algorithm>
#include <future>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/DataAsset.h"
#include "engine/data/JsonAssetLoader.h"
#include "engine/data/JsonFile.h"
#include "engine/data/Template.h"

namespace engine {

// A ".json" resource read and parsed ahead, on a worker.
struct ParsedFile {
    std::filesystem::path file;
    std::optional<Json> document;  // empty when it could not be read (the error is logged)
};

namespace {

struct Loading {
    std::filesystem::path file;
    std::string path;
    std::shared_ptr<Asset> asset;  // null until its loader has made it
};

// A reference from an asset to one still loading: it closed a loop.
struct LoopReference {
    std::weak_ptr<Asset> from;
    std::weak_ptr<Asset> to;
};

struct Registry {
    std::vector<std::pair<std::string, Resources::Loader>> loaders{{".json", &LoadJsonAsset}};
    std::map<std::filesystem::path, std::shared_ptr<Asset>> cache;
    std::vector<Loading> loading;  // the loads under way, the innermost last
    std::vector<LoopReference> loopReferences;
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

std::filesystem::path ResourcesRoot() {
    return Application::ContentPath() / "Resources";
}

std::shared_ptr<Asset> LoadFile(const std::filesystem::path& file, const Resources::Loader& loader,
                                const ParsedFile* parsed) {
    if (!parsed || parsed->file != file) return loader(file);
    return parsed->document ? BuildJsonAsset(*parsed->document, file) : nullptr;
}

// Clears the asset fields that hold the target.
class ReferenceClearer final : public SlotVisitor {
public:
    explicit ReferenceClearer(const Asset& target) : target_(target) {}
    void VisitAsset(std::string_view, AssetSlot& slot) override {
        if (slot.Get() == &target_) slot.Set(nullptr);
    }

private:
    const Asset& target_;
};

// A data asset's own fields, or those of every component of a template.
void ClearReferences(Asset& from, const Asset& to) {
    ReferenceClearer clearer(to);
    if (auto* data = dynamic_cast<DataAsset*>(&from)) data->Fields(clearer);
    if (auto* prefab = dynamic_cast<Template*>(&from)) {
        for (Component* component : prefab->Root().GetComponentsInChildren<Component>(true))
            component->VisitFields(clearer);
    }
}

}  // namespace

void Resources::RegisterLoader(std::string extension, Loader loader) {
    RemoveLoader(extension);
    TheRegistry().loaders.emplace_back(std::move(extension), std::move(loader));
}

void Resources::RemoveLoader(std::string_view extension) {
    std::erase_if(TheRegistry().loaders, [&](const auto& entry) { return entry.first == extension; });
}

std::shared_ptr<Asset> Resources::Load(std::string_view path, Filter isWanted, bool reportMissing,
                                       const ParsedFile* parsed) {
    Registry& registry = TheRegistry();
    const std::filesystem::path root = ResourcesRoot();
    bool foundFile = false;
    bool loadFailed = false;  // the loader has said why
    for (const auto& [extension, loader] : registry.loaders) {
        std::filesystem::path file = root / (std::string(path) + extension);
        std::shared_ptr<Asset> asset;
        if (auto cached = registry.cache.find(file); cached != registry.cache.end()) {
            asset = cached->second;
        } else if (auto underway = std::ranges::find(registry.loading, file, &Loading::file);
                   underway != registry.loading.end()) {
            asset = underway->asset;
            const std::shared_ptr<Asset>& from = registry.loading.back().asset;
            if (!asset || !from) {
                Log::Error(
                    Format("Resources: \"{0}\" is part of a loop of assets referring to each other", path));
                return nullptr;
            }
            registry.loopReferences.push_back({from, asset});
        } else {
            if (!std::filesystem::is_regular_file(file)) continue;
            registry.loading.push_back({file, std::string(path), nullptr});
            asset = LoadFile(file, loader, parsed);
            registry.loading.pop_back();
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
    // The file is read and parsed on a worker meanwhile; objects are built here, on the main thread.
    std::shared_future<ParsedFile> parsed;
    const std::filesystem::path json = ResourcesRoot() / (std::string(path) + ".json");
    if (!TheRegistry().cache.contains(json) && std::filesystem::is_regular_file(json)) {
        parsed = std::async(std::launch::async, [json] {
                     return ParsedFile{json, ReadJsonFile(json)};
                 }).share();
    }
    engine->Post([request, path = std::string(path), isWanted, parsed] {
        request->Finish(Load(path, isWanted, true, parsed.valid() ? &parsed.get() : nullptr));
    });
    return request;
}

void Resources::UnloadAll() {
    Registry& registry = TheRegistry();
    // Assets hold each other through shared pointers: a loop is freed once one of its
    // references is cleared.
    for (const LoopReference& reference : registry.loopReferences) {
        std::shared_ptr<Asset> from = reference.from.lock();
        std::shared_ptr<Asset> to = reference.to.lock();
        if (from && to) ClearReferences(*from, *to);
    }
    registry.loopReferences.clear();
    registry.cache.clear();
}

void Resources::LoadStarted(const std::shared_ptr<Asset>& asset) {
    std::vector<Loading>& loading = TheRegistry().loading;
    if (loading.empty() || loading.back().asset) return;
    asset->SetPath(loading.back().path);
    loading.back().asset = asset;
}

}  // namespace engine
