/*
 * Builds an asset from a JSON document, choosing the kind by its top-level key. "objects" is
 * looked for first, so a document holding both keys becomes a template. A data asset is created by
 * its type name, announced to Resources, filled from "fields" and then checked; only an unknown
 * type stops it, while field errors are just logged.
 */
#include "engine/data/JsonAssetLoader.h"

#include "engine/core/Log.h"
#include "engine/data/ContentBuilder.h"
#include "engine/data/JsonFile.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

namespace {

class AssetContext final : public JsonReadContext, public FieldErrors {
public:
    explicit AssetContext(std::string fileName) : fileName_(std::move(fileName)) {}
    void Error(std::string_view fieldPath, std::string_view message) override {
        Log::Error(fileName_ + ": field \"" + std::string(fieldPath) + "\": " + std::string(message));
    }

private:
    std::string fileName_;
};

std::shared_ptr<Asset> LoadDataAsset(const Json& document, const std::string& fileName) {
    // Relies on BuildJsonAsset having found "type": operator[] on a const Json must not be given a
    // missing key.
    const Json& type = document["type"];
    std::shared_ptr<DataAsset> asset =
        type.is_string() ? TypeRegistry::CreateAsset(type.get<std::string>()) : nullptr;
    if (!asset) {
        Log::Error(fileName + ": unknown data asset type " + type.dump());
        return nullptr;
    }
    // Must come before the fields are read, so that assets they load may refer back to this one.
    Resources::LoadStarted(asset);
    AssetContext context(fileName);
    if (auto fields = document.find("fields"); fields != document.end()) {
        JsonFieldReader reader(*fields, context);
        asset->Fields(reader);
    }
    // Runs even without "fields", so the defaults are checked too.
    asset->CheckFields(context);
    return asset;
}

}  // namespace

std::shared_ptr<Asset> LoadJsonAsset(const std::filesystem::path& file) {
    std::optional<Json> document = ReadJsonFile(file);
    return document ? BuildJsonAsset(*document, file) : nullptr;
}

std::shared_ptr<Asset> BuildJsonAsset(const Json& document, const std::filesystem::path& file) {
    if (document.is_object() && document.contains("objects"))
        return ContentBuilder(file.string()).BuildTemplate(document);
    if (document.is_object() && document.contains("type")) return LoadDataAsset(document, file.string());
    Log::Error(file.string() + ": neither a template (\"objects\") nor a data asset (\"type\")");
    return nullptr;
}

}  // namespace engine
