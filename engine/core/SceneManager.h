#pragma once
// Scenes by name, loaded in single mode: the old scene's objects go, persistent objects
// stay, the new scene's objects are built and then wake together.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class World;

class SceneManager {
public:
    // Builds a scene's objects with GameObject::Create while the scene is active.
    using Builder = std::function<void(Scene&)>;
    // Builds a scene from content by name; false when there is no such scene.
    using ContentLoader = std::function<bool(std::string_view name, Scene& scene)>;
    // Whether content has a scene of that name; asked before the current scene is unloaded.
    using ContentCheck = std::function<bool(std::string_view name)>;

    explicit SceneManager(World& world);
    SceneManager(const SceneManager&) = delete;
    ~SceneManager();

    void Register(std::string name, Builder builder);
    void SetContentLoader(ContentLoader loader, ContentCheck exists = nullptr) {
        contentLoader_ = std::move(loader);
        contentExists_ = std::move(exists);
    }

    // Starts a load that finishes on the next frame; a missing scene fails the
    // operation with an error and keeps the current scene.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name);
    // Loads at once (boot and tests). False when the scene is missing.
    bool LoadScene(const std::string& name);

    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }
    // Runs once, after the first loaded scene's objects woke and before their first frame.
    void AddFirstSceneHook(std::function<void()> hook);

    Event<Scene&> sceneLoaded;

    // Engine: carries out requested loads.
    void ProcessPending();
    // Engine shutdown: destroys every object of every scene.
    void UnloadAll();

private:
    struct Request {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
    };
    bool Build(const std::string& name);

    World& world_;
    std::map<std::string, Builder, std::less<>> builders_;
    ContentLoader contentLoader_;
    ContentCheck contentExists_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::deque<Request> requests_;
    std::vector<std::function<void()>> firstSceneHooks_;
    bool firstSceneLoaded_ = false;
};

}  // namespace engine
