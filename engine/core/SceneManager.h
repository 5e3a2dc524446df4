#pragma once
// Scenes by name, loaded in single mode: the old scene's objects go, persistent objects
// stay, the new scene's objects are built and then wake together.
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class World;

// A scene read from content and found sound; built on the main thread.
class PreparedScene {
public:
    virtual ~PreparedScene() = default;
    virtual void Build(Scene& scene) = 0;
};

class SceneManager {
public:
    // Builds a scene's objects with GameObject::Create while the scene is active.
    using Builder = std::function<void(Scene&)>;
    // Starts reading a scene from content by name, off the main thread; the result is null,
    // with one error logged, when the scene cannot be read or is malformed.
    using ContentReader = std::function<std::future<std::unique_ptr<PreparedScene>>(std::string_view name)>;
    // Whether content has a scene of that name.
    using ContentCheck = std::function<bool(std::string_view name)>;

    explicit SceneManager(World& world);
    SceneManager(const SceneManager&) = delete;
    ~SceneManager();

    void Register(std::string name, Builder builder);
    void SetContentReader(ContentReader reader, ContentCheck exists = nullptr) {
        contentReader_ = std::move(reader);
        contentExists_ = std::move(exists);
    }

    // Starts a load that finishes on the next frame (a content scene is read meanwhile,
    // and waited for then if it is not read yet); a missing or malformed scene fails the
    // operation with one error and keeps the current scene.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name);
    // Loads at once (boot and tests). False, keeping the current scene, when the scene is
    // missing or malformed.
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
    using ContentRead = std::future<std::unique_ptr<PreparedScene>>;
    struct Request {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        ContentRead content;  // empty for scenes built in code
    };
    bool IsContentScene(std::string_view name) const;
    ContentRead StartReading(std::string_view name) const;
    bool Load(const std::string& name, ContentRead content);

    World& world_;
    std::map<std::string, Builder, std::less<>> builders_;
    ContentReader contentReader_;
    ContentCheck contentExists_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::deque<Request> requests_;
    std::vector<std::function<void()>> firstSceneHooks_;
    bool firstSceneLoaded_ = false;
};

}  // namespace engine
