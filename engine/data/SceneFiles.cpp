/*
 * Connects the scene manager to JSON scene files through two callbacks, one that starts a read and
 * one that tells whether the file exists. The read yields a SceneDocument holding the parsed JSON,
 * and its Build later turns that into objects.
 */
#include "engine/data/SceneFiles.h"

#include "engine/core/Application.h"
#include "engine/data/ContentBuilder.h"
#include "engine/data/JsonFile.h"

namespace engine {

namespace {

std::filesystem::path SceneFile(std::string_view name) {
    return Application::ContentPath() / "Scenes" / (std::string(name) + ".json");
}

class SceneDocument final : public PreparedScene {
public:
    SceneDocument(std::string fileName, Json document)
        : fileName_(std::move(fileName)), document_(std::move(document)) {}
    void Build(Scene&) override { ContentBuilder(fileName_).BuildScene(document_); }

private:
    std::string fileName_;
    Json document_;
};

// On a worker: reading and parsing need no engine state.
std::unique_ptr<PreparedScene> ReadSceneFile(const std::filesystem::path& file) {
    std::optional<Json> document = ReadJsonFile(file);
    // A document without a usable object list gives null here, so it never reaches Build.
    if (!document || !ContentBuilder::ObjectList(*document, file.string())) return nullptr;
    return std::make_unique<SceneDocument>(file.string(), std::move(*document));
}

}  // namespace

void UseSceneFiles(SceneManager& scenes) {
    // SceneFile(name) runs on the calling thread before the worker starts, so the worker owns its
    // path and name need not outlive the call.
    scenes.SetContentReader(
        [](std::string_view name) { return std::async(std::launch::async, &ReadSceneFile, SceneFile(name)); },
        [](std::string_view name) { return std::filesystem::is_regular_file(SceneFile(name)); });
}

}  // namespace engine
