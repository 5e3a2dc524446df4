#pragma once
// The engine: clocks, the object world, routines, scenes and the systems of the other
// layers. One engine exists at a time; static engine API reads Engine::Current().
//
// One frame (Tick), in this order:
//   1. clocks advance
//   2. Input stage: devices and scripted input, then audio, then service completions
//   3. posted work, pending scene loads, pending Start hooks
//   4. each due physics step: FixedUpdate hooks; PhysicsTweens stage (tweens that move
//      bodies); PhysicsStep stage (the world steps, contact callbacks); physics-step routines
//   5. UIEvents stage (pointer events)
//   6. Update hooks, then routines (next-frame, game-time, real-time, until-waits)
//   7. Navigation stage (agents move), Animation stage (animators and their events),
//      Tweens stage (game-time and real-time tweens)
//   8. LateUpdate hooks, Cameras stage, Render stage
//   9. end-of-frame routines, deferred destroys, EndOfFrame stage (input records, ...)
// Systems sharing a stage run in the order they were added: InstallEngineSystems adds the
// engine's own in a fixed order.
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <typeinfo>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/EngineError.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

enum class FrameStage {
    Input,
    PhysicsTweens,
    PhysicsStep,
    UIEvents,
    Navigation,
    Animation,
    Tweens,
    Cameras,
    Render,
    EndOfFrame,
    Count
};

// A part of another layer that runs at some stages of every frame (physics, tweens, ...).
// A system lists its stages as `static constexpr FrameStage kStages[]`; one that lists
// none only serves calls.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void Step(FrameStage) {}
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

    // Adds a system, run at its stages after the systems added before it; it lives as long
    // as the engine and is destroyed after every object.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        if constexpr (requires { T::kStages; })
            AddSystemRaw(std::move(system), T::kStages);
        else
            AddSystemRaw(std::move(system), {});
        return ref;
    }

    // The current engine's system of type T (a system class, or an interface one
    // implements). System throws an EngineError when there is none; FindSystem returns null.
    template <class T>
    static T& System() {
        if (T* found = FindSystem<T>()) return *found;
        ThrowMissingSystem(typeid(T));
    }
    template <class T>
    static T* FindSystem() {
        Engine* engine = TryCurrent();
        if (!engine) return nullptr;
        for (const auto& s : engine->systems_) {
            if (auto* found = dynamic_cast<T*>(s.get())) return found;
        }
        return nullptr;
    }

    // From any thread: runs on the main thread at the start of a later frame. A throw there
    // is logged with the object whose call posted it (on the main thread).
    void Post(std::function<void()> work);

    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

private:
    void AddSystemRaw(std::unique_ptr<EngineSystem> system, std::span<const FrameStage> stages);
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
    struct PostedWork {
        std::function<void()> work;
        ObjectHandle asker;
    };
    std::vector<PostedWork> posted_;
    bool quitRequested_ = false;
};

}  // namespace engine
