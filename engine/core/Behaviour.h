#pragma once
// A component with the life-cycle hooks, an enabled flag and routines.
//
// Hooks, as the engine calls them: Awake once when the object is first active; OnEnable
// and OnDisable as the component becomes active-and-enabled or stops being so; Start once
// before its first frame update; FixedUpdate every physics step; Update every frame;
// LateUpdate after the frame's updates, routines, animators and tweens; OnDestroy once when
// destroyed (only if Awake ran). Contact hooks come from the physics layer.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;

class Behaviour : public Component {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an active object, in a running scene.
    bool IsActiveAndEnabled() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // Frame updates of lower orders run first; equal orders run in creation order.
    // Read once, when the component is first awake.
    virtual int ExecutionOrder() const { return 0; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    bool HasStarted() const { return started_; }

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other)
        : Component(other), enabled_(other.enabled_), frameHooks_(other.frameHooks_) {}

private:
    friend class World;
    friend class RoutineScheduler;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool started_ = false;
    bool startQueued_ = false;
    bool registered_ = false;
    FrameHooks frameHooks_ = AllFrameHooks;  // AddComponent<T> narrows it to T's own
    int order_ = 0;
    uint32_t listIndex_[4] = {};  // where it sits in each of the world's lists
    int routineCount_ = 0;
};

}  // namespace engine
