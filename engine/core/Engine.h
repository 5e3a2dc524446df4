#pragma once
// The engine: clocks, the object world, routines, scenes and the systems of the other
// layers, and one frame in a fixed order:
//   clocks; input; posted work and scene loads; pending starts; physics steps (FixedUpdate,
//   physics world step with its contact callbacks, physics-step routines); UI events;
//   Update; routines; animators; tweens; LateUpdate; cameras; drawing; end-of-frame
//   routines; deferred destroys; end-of-frame clears.
// One engine exists at a time; static engine API reads Engine::Current().
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

enum class FrameStage { Input, PhysicsStep, UIEvents, Animation, Tweens, Cameras, Render, EndOfFrame, Count };

// A part of another layer that runs at some stages of every frame (physics, tweens, ...).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void Step(FrameStage stage) = 0;
};

class Engine {
public:
    // Without a clock the engine runs on a steady (real) clock.
    explicit Engine(std::unique_ptr<Clock> clock = nullptr);
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine& Current();  // throws std::logic_error when there is none
    static Engine* TryCurrent();

    void Tick();
    // Advances the manual clock by seconds, then runs one frame; frames times over.
    void Step(double seconds, int frames = 1);
    ManualClock* Manual() const;
    const Clock& GetClock() const { return *clock_; }

    TimeState& TimeData() { return time_; }
    World& GetWorld() { return world_; }
    RoutineScheduler& Routines() { return routines_; }
    SceneManager& Scenes() { return scenes_; }

    // Adds a system, run at the given stages in the order systems were added; it lives as
    // long as the engine and is destroyed after every object.
    template <class T, class... Args>
    T& AddSystem(std::initializer_list<FrameStage> stages, Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        AddSystemRaw(std::move(system), stages);
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems_) {
            if (auto* found = dynamic_cast<T*>(s.get())) return found;
        }
        return nullptr;
    }

    // From any thread: runs on the main thread at the start of a later frame.
    void Post(std::function<void()> work);

    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

private:
    void AddSystemRaw(std::unique_ptr<EngineSystem> system, std::initializer_list<FrameStage> stages);
    void RunStage(FrameStage stage);
    void AdvanceClocks();
    void RunPhysicsSteps();
    void RunPosted();

    std::unique_ptr<Clock> clock_;
    double startTime_;
    TimeState time_;
    World world_;
    RoutineScheduler routines_;
    SceneManager scenes_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> stages_[static_cast<int>(FrameStage::Count)];
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    bool quitRequested_ = false;
};

}  // namespace engine
