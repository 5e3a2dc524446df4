#include "engine/data/SceneFiles.h"

#include "engine/core/Application.h"
#include "engine/data/ContentBuilder.h"
#include "engine/data/JsonFile.h"

namespace engine {

namespace {

std::filesystem::path SceneFile(std::string_view name) {
    return Application::ContentPath() / "Scenes" / (std::string(name) + ".json");
}

}  // namespace

void UseSceneFiles(SceneManager& scenes) {
    scenes.SetContentLoader(
        [](std::string_view name, Scene&) {
            std::filesystem::path file = SceneFile(name);
            std::optional<Json> document = ReadJsonFile(file);
            if (!document) return false;
            ContentBuilder(file.string()).BuildScene(*document);
            return true;
        },
        [](std::string_view name) { return std::filesystem::is_regular_file(SceneFile(name)); });
}

}  // namespace engine
