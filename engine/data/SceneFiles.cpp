#include "engine/data/SceneFiles.h"

#include "engine/core/Application.h"
#include "engine/data/ContentBuilder.h"
#include "engine/data/JsonFile.h"

namespace engine {

void UseSceneFiles(SceneManager& scenes) {
    scenes.SetContentLoader([](std::string_view name, Scene&) {
        std::filesystem::path file = Application::ContentPath() / "Scenes" / (std::string(name) + ".json");
        if (!std::filesystem::is_regular_file(file))
            return false;
        std::optional<Json> document = ReadJsonFile(file);
        if (!document)
            return false;
        ContentBuilder(file.string()).BuildScene(*document);
        return true;
    });
}

}  // namespace engine
