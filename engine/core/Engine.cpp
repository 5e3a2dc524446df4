/*
 * Runs the engine's frame loop and owns the order of start-up and shutdown. Tick moves the clocks
 * first, then alternates world hooks, routines and system stages, which all read the same time_
 * values. Physics steps temporarily replace those values with fixed-step ones. Work posted from
 * elsewhere waits in a locked queue until the next Tick drains it.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
Engine* current = nullptr;
}

Engine::Engine(std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<SteadyClock>()),
      startTime_(clock_->Now()),
      scenes_(world_) {
    // A throw here skips the destructor, so current keeps pointing at the engine already running.
    if (current) throw std::logic_error("An engine is already running");
    current = this;
}

Engine::~Engine() {
    // Objects and routines go while the systems and current still exist, so their teardown can
    // reach both.
    scenes_.UnloadAll();
    routines_.Clear();
    // The stage lists hold raw pointers into systems_, so they are emptied before the systems are
    // destroyed.
    for (auto& stage : stages_)
        stage.clear();
    while (!systems_.empty())
        systems_.pop_back();  // newest first: later systems may use earlier ones
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine is running");
    return *current;
}

Engine* Engine::TryCurrent() {
    return current;
}

ManualClock* Engine::Manual() const {
    return dynamic_cast<ManualClock*>(clock_.get());
}

void Engine::AddSystemRaw(std::unique_ptr<EngineSystem> system, std::span<const FrameStage> stages) {
    for (FrameStage stage : stages)
        stages_[static_cast<int>(stage)].push_back(system.get());
    systems_.push_back(std::move(system));
}

void Engine::RunStage(FrameStage stage) {
    // By index: a system may add another (which then runs in this stage too).
    const auto& systems = stages_[static_cast<int>(stage)];
    for (size_t i = 0; i < systems.size(); ++i) {
        EngineSystem* system = systems[i];
        Guarded("engine system", [&] { system->Step(stage); });
    }
}

void Engine::AdvanceClocks() {
    double now = clock_->Now() - startTime_;
    // A clock that steps back gives a zero delta, not a negative one. With maximumDeltaTime 0.1
    // and timeScale 2, a 0.5 s gap gives unscaled 0.5 and deltaTime 0.2.
    double unscaled = std::max(0.0, now - time_.realtimeSinceStartup);
    time_.realtimeSinceStartup = now;
    time_.unscaledDeltaTime = unscaled;
    time_.unscaledTime += unscaled;
    time_.deltaTime = std::min(unscaled, static_cast<double>(time_.maximumDeltaTime)) * time_.timeScale;
    time_.time += time_.deltaTime;
    ++time_.frameCount;
}

void Engine::RunPhysicsSteps() {
    const double step = time_.fixedDeltaTime;
    if (step <= 0) return;
    const double frameTime = time_.time;
    const double frameDelta = time_.deltaTime;
    // With step 0.02, fixedTime 0 and frame time 0.05, this steps at 0.02 and 0.04; the remaining
    // 0.01 counts towards a later frame. The 1e-9 keeps rounding from delaying a step that is just
    // due.
    while (time_.fixedTime + step <= frameTime + 1e-9) {
        time_.fixedTime += step;
        time_.inFixedStep = true;
        time_.time = time_.fixedTime;
        time_.deltaTime = step;
        world_.RunFixedUpdates();
        RunStage(FrameStage::PhysicsTweens);
        RunStage(FrameStage::PhysicsStep);
        routines_.ResumeFixedStep();
        time_.inFixedStep = false;
    }
    // Update hooks and later stages must see the frame's own time again, not the last step's.
    time_.time = frameTime;
    time_.deltaTime = frameDelta;
}

void Engine::RunPosted() {
    std::vector<PostedWork> work;
    {
        std::lock_guard lock(postedMutex_);
        // Swapping lets the work run unlocked: a task may call Post without deadlock, and what it
        // posts waits for the next frame.
        work.swap(posted_);
    }
    for (PostedWork& w : work)
        Guarded(w.asker, "posted work", w.work);
}

void Engine::Tick() {
    AdvanceClocks();
    RunStage(FrameStage::Input);
    RunPosted();
    scenes_.ProcessPending();
    world_.RunPendingStarts();
    RunPhysicsSteps();
    RunStage(FrameStage::UIEvents);
    world_.RunUpdates();
    routines_.ResumeFrame();
    RunStage(FrameStage::Navigation);
    RunStage(FrameStage::Animation);
    RunStage(FrameStage::Tweens);
    world_.RunLateUpdates();
    RunStage(FrameStage::Cameras);
    RunStage(FrameStage::Render);
    routines_.ResumeEndOfFrame();
    world_.RunDeferredDestroys(time_.time);
    RunStage(FrameStage::EndOfFrame);
    world_.EndFrame();
}

void Engine::Step(double seconds, int frames) {
    ManualClock* manual = Manual();
    if (!manual) throw std::logic_error("Engine::Step needs a manual clock");
    for (int i = 0; i < frames; ++i) {
        manual->Advance(seconds);
        Tick();
    }
}

void Engine::Post(std::function<void()> work) {
    std::lock_guard lock(postedMutex_);
    // The asker is captured now, since by the time the work runs the calling object is no longer
    // known.
    posted_.push_back({std::move(work), CallingObject()});
}

void Engine::SendApplicationFocus(bool hasFocus) {
    world_.ForEachEnabledBehaviour(
        [&](Behaviour& b) { Guarded(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(hasFocus); }); });
}

void Engine::SendApplicationPause(bool paused) {
    world_.ForEachEnabledBehaviour(
        [&](Behaviour& b) { Guarded(b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); }); });
}

void Engine::Quit() {
    if (quitRequested_) return;
    // Set before the hooks, so a hook that calls Quit again returns at once.
    quitRequested_ = true;
    world_.ForEachEnabledBehaviour(
        [](Behaviour& b) { Guarded(b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
}

}  // namespace engine
