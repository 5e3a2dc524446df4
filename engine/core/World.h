#pragma once
// Drives the life cycle: wakes and sleeps objects as they become active or inactive,
// keeps the update list, runs pending starts and the deferred destroys. Owned by the Engine;
// game code reaches it through GameObject, Behaviour and Instantiate/Destroy.
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Scene;

class World {
public:
    World() = default;
    World(const World&) = delete;

    // Recomputes active-in-hierarchy below root and runs the hooks of what changed.
    void RefreshActivation(GameObject& root);
    void OnComponentAttached(Component& component);
    void OnEnabledChanged(Behaviour& behaviour);

    void Destroy(Object& object, float delay);
    void DestroyImmediate(Object& object);
    // Destroys every root of the scene, with hooks.
    void DestroySceneObjects(Scene& scene);

    void RunPendingStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunDeferredDestroys(double gameTime);
    void EndFrame();

    template <class F>
    void ForEachEnabledBehaviour(F&& visit) const {
        for (Behaviour* b : lists_[AllBehaviours]) {
            if (b && IsEnabledNow(*b)) visit(*b);
        }
    }

    size_t BehaviourCount() const;

private:
    struct PendingDestroy {
        ObjectHandle object;
        double due;
    };

    // Every behaviour, and those whose type has each per-frame hook.
    enum List { AllBehaviours, FixedUpdates, Updates, LateUpdates, ListCount };

    static bool IsRunning(const Behaviour& b);
    static bool InList(const Behaviour& b, int list);
    static bool IsEnabledNow(const Behaviour& b);
    bool WakeBehaviour(Behaviour& b);
    void Wake(GameObject& go);
    void Sleep(GameObject& go);
    void Register(Behaviour& b);
    void Unregister(Behaviour& b);
    void MergeRegistrations();
    void Insert(Behaviour& b, int list);
    template <void (Behaviour::*Hook)()>
    void RunHook(int list, const char* name);
    void QueueStart(Behaviour& b);
    // Sleeps go's tree and runs its destroy hooks; false when they destroyed it already.
    bool Retire(GameObject& go);
    void DestroyGameObject(GameObject& go);
    void DestroyComponent(Component& component);
    void RunDestroyHooks(GameObject& go);

    std::vector<Behaviour*> lists_[ListCount];  // by execution order, then creation; null where removed
    std::vector<ObjectHandle> pendingRegistration_;
    std::vector<ObjectHandle> pendingStart_;
    std::vector<PendingDestroy> pendingDestroy_;
    bool hasHoles_ = false;
};

}  // namespace engine
