/*
 * Replaces the active scene with one made by a registered builder or read from content, leaving
 * the persistent scene alone until UnloadAll. LoadScene does this at once, while LoadSceneAsync
 * queues a request that ProcessPending carries out on a later call. Both end in Load, which gives
 * up before anything is destroyed when the name yields no scene.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

SceneManager::SceneManager(World& world)
    : world_(world),
      active_(std::make_unique<Scene>("Untitled")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void SceneManager::AddFirstSceneHook(std::function<void()> hook) {
    if (firstSceneLoaded_) return;
    firstSceneHooks_.push_back(std::move(hook));
}

// A builder hides a content scene of the same name. With a reader but no existence check, any name
// without a builder counts as content.
bool SceneManager::IsContentScene(std::string_view name) const {
    return !builders_.contains(name) && contentReader_ && (!contentExists_ || contentExists_(name));
}

SceneManager::ContentRead SceneManager::StartReading(std::string_view name) const {
    return IsContentScene(name) ? contentReader_(name) : ContentRead();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name) {
    auto operation = std::make_shared<AsyncOperation>();
    // Must come before name is moved into the request below.
    ContentRead content = StartReading(name);
    requests_.push_back({std::move(name), operation, std::move(content)});
    return operation;
}

bool SceneManager::LoadScene(const std::string& name) {
    return Load(name, StartReading(name));
}

void SceneManager::ProcessPending() {
    // One load a frame, a frame after it was asked for.
    if (requests_.empty()) return;
    Request& request = requests_.front();
    // The first call only raises progress from 0 to 0.5 and the next one loads, so requests behind
    // this one wait their turn.
    if (request.operation->Progress() == 0.0f) {
        request.operation->SetProgress(0.5f);
        return;
    }
    // Taken off the queue first, since scene code run by Load may itself change the queue.
    Request done = std::move(request);
    requests_.pop_front();
    done.operation->Complete(Load(done.name, std::move(done.content)));
}

// The current scene goes only once the new one is known to be sound.
bool SceneManager::Load(const std::string& name, ContentRead content) {
    auto builder = builders_.find(name);
    // Noted before get(), which leaves the future invalid.
    const bool fromContent = content.valid();
    std::unique_ptr<PreparedScene> prepared;
    if (fromContent) Guarded("scene reader " + name, [&] { prepared = content.get(); });
    if (builder == builders_.end() && !prepared) {
        // A content scene that could not be read has said why.
        if (!fromContent) Log::Error("Scene '" + name + "' couldn't be loaded: no such scene");
        return false;
    }

    world_.DestroySceneObjects(*active_);
    auto scene = std::make_unique<Scene>(name);
    scene->building_ = true;
    active_ = std::move(scene);

    bool built = true;
    if (builder != builders_.end()) {
        Guarded("scene builder " + name, [&] { builder->second(*active_); });
    } else {
        built = Guarded("scene loader " + name, [&] { prepared->Build(*active_); });
    }
    active_->building_ = false;
    // The roots come as a copy, so objects that add roots while waking do not disturb this loop.
    for (GameObject* root : active_->GetRootGameObjects())
        world_.RefreshActivation(*root);

    if (!firstSceneLoaded_) {
        // Set before the hooks run, so a hook that calls AddFirstSceneHook adds nothing.
        firstSceneLoaded_ = true;
        auto hooks = std::move(firstSceneHooks_);
        for (auto& hook : hooks)
            Guarded("first scene hook", hook);
    }
    sceneLoaded.Raise(*active_);
    return built;
}

void SceneManager::UnloadAll() {
    world_.DestroySceneObjects(*active_);
    world_.DestroySceneObjects(*persistent_);
    requests_.clear();
}

}  // namespace engine
