/*
 * Runs behaviours through Awake, OnEnable, Start, the per-frame hooks, OnDisable and OnDestroy.
 * Waking a behaviour queues its registration and its start; RunPendingStarts merges the first into
 * the sorted lists and runs the second, and the frame hooks then walk those lists. Hooks may
 * create, disable or destroy objects, so state flags are set before a hook is called, and Ref or
 * handle checks follow it. Removal leaves null holes in the lists, which EndFrame closes outside a
 * walk.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
Behaviour* AsBehaviour(Component* c) {
    return dynamic_cast<Behaviour*>(c);
}

void StopRoutinesOf(Behaviour& b) {
    if (Engine* engine = Engine::TryCurrent()) engine->Routines().StopAll(b);
}

// Lists go before its descendants. Refs are collected because hooks run on one entry may destroy
// another.
void CollectTree(GameObject& go, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(&go);
    for (int i = 0; i < go.transform().ChildCount(); ++i)
        CollectTree(go.transform().GetChild(i)->gameObject(), out);
}
}  // namespace

bool World::IsRunning(const Behaviour& b) {
    // Enabled on an active object is what OnEnable having run means: no look at the object.
    return b.started_ && b.enabledCalled_;
}

bool World::InList(const Behaviour& b, int list) {
    // Indexed by the List enum, so both must keep the same order; the 0 for AllBehaviours is not
    // consulted.
    constexpr FrameHooks hookOf[ListCount] = {0, FixedUpdateHook, UpdateHook, LateUpdateHook};
    return list == AllBehaviours || (b.frameHooks_ & hookOf[list]) != 0;
}

bool World::IsEnabledNow(const Behaviour& b) {
    return b.enabledCalled_;
}

size_t World::BehaviourCount() const {
    // Skips the holes left by Unregister. Behaviours still waiting in pendingRegistration_ are not
    // counted.
    return static_cast<size_t>(
        std::count_if(lists_[AllBehaviours].begin(), lists_[AllBehaviours].end(), [](auto* b) { return b; }));
}

// Works in two passes: the flags of the whole subtree are brought up to date first, and only then
// do hooks run, so a hook sees the final activity of every object below root. An object is active
// when its own flag and its parent's state both are; an object without a parent counts as having
// an active one.
void World::RefreshActivation(GameObject& root) {
    std::vector<Ref<GameObject>> woke, slept;
    std::function<void(GameObject&, bool)> recompute = [&](GameObject& go, bool parentActive) {
        bool now = go.activeSelf_ && parentActive;
        bool was = go.activeInHierarchy_;
        go.activeInHierarchy_ = now;
        if (go.IsLive()) {
            if (now)
                woke.emplace_back(&go);  // waking is idempotent: it also adopts fresh copies
            else if (was)
                slept.emplace_back(&go);
        }
        for (auto& child : go.transform_->children_)
            recompute(*child, now);
    };
    Transform* parent = root.transform_->Parent();
    recompute(root, !parent || parent->gameObject().activeInHierarchy_);
    for (auto& go : slept) {
        // Checked again because an earlier hook may have destroyed this object or switched it back
        // on.
        if (go && !go->activeInHierarchy_) Sleep(*go);
    }
    for (auto& go : woke) {
        if (go && go->activeInHierarchy_) Wake(*go);
    }
}

// Brings b as far as its state allows: Awake once, then OnEnable if it is enabled, then a queued
// Start. Returns false when b was destroyed or its object became inactive, which tells Wake to
// stop.
bool World::WakeBehaviour(Behaviour& b) {
    Ref<Behaviour> alive(&b);
    GameObject& go = *b.gameObject_;
    if (!b.awoken_) {
        // Set before the hook, so that an activation change made inside Awake cannot run it a
        // second time.
        b.awoken_ = true;
        Register(b);
        Guarded(b, "Awake", [&] { b.Awake(); });
        // alive is tested first: if b is gone, go may be gone with it.
        if (!alive || !go.activeInHierarchy_) return false;
    }
    if (b.enabled_ && !b.enabledCalled_) {
        b.enabledCalled_ = true;
        Guarded(b, "OnEnable", [&] { b.OnEnable(); });
        if (!alive) return false;
        QueueStart(b);
    }
    return go.activeInHierarchy_;
}

void World::Wake(GameObject& go) {
    if (!go.IsLive()) return;
    Ref<GameObject> alive(&go);
    // The size is read anew each step because a hook may add components. One that was already
    // woken on being attached passes through WakeBehaviour without running its hooks again.
    for (size_t i = 0; alive && go.activeInHierarchy_ && i < go.components_.size(); ++i) {
        if (Behaviour* b = AsBehaviour(go.components_[i].get())) {
            if (!WakeBehaviour(*b)) break;
        }
    }
}

void World::Sleep(GameObject& go) {
    Ref<GameObject> alive(&go);
    for (size_t i = 0; alive && i < go.components_.size(); ++i) {
        Behaviour* b = AsBehaviour(go.components_[i].get());
        if (!b) continue;
        if (b->enabledCalled_) {
            b->enabledCalled_ = false;
            Guarded(*b, "OnDisable", [&] { b->OnDisable(); });
        }
    }
    // Runs after all the OnDisable calls, and covers disabled behaviours too, as routineCount_ is
    // the only condition. Switching off a single behaviour through OnEnabledChanged stops no
    // routines.
    for (size_t i = 0; alive && i < go.components_.size(); ++i) {
        if (Behaviour* b = AsBehaviour(go.components_[i].get()); b && b->routineCount_ > 0)
            StopRoutinesOf(*b);
    }
}

void World::OnComponentAttached(Component& component) {
    Behaviour* b = AsBehaviour(&component);
    if (b && b->gameObject_->IsLive() && b->gameObject_->activeInHierarchy_) WakeBehaviour(*b);
}

void World::OnEnabledChanged(Behaviour& b) {
    GameObject& go = *b.gameObject_;
    // Before Awake there is nothing to do, since WakeBehaviour reads enabled_ itself once Awake
    // has run.
    if (!go.IsLive() || !go.activeInHierarchy_ || !b.awoken_) return;
    if (b.enabled_ && !b.enabledCalled_) {
        b.enabledCalled_ = true;
        Guarded(b, "OnEnable", [&] { b.OnEnable(); });
        if (Ref<Behaviour>(&b)) QueueStart(b);
    } else if (!b.enabled_ && b.enabledCalled_) {
        b.enabledCalled_ = false;
        Guarded(b, "OnDisable", [&] { b.OnDisable(); });
    }
}

void World::Register(Behaviour& b) {
    b.registered_ = true;
    // The order is read once here and cached, because the lists stay sorted only while it does not
    // change.
    b.order_ = b.ExecutionOrder();
    // Queued rather than inserted, so a list never grows or shifts under a RunHook walk.
    pendingRegistration_.push_back(b.Handle());
}

void World::Unregister(Behaviour& b) {
    if (!b.registered_) return;
    b.registered_ = false;
    for (int list = 0; list < ListCount; ++list) {
        auto& behaviours = lists_[list];
        const uint32_t at = b.listIndex_[list];
        // The stored index is trusted only if the slot really holds b; a behaviour still waiting
        // to be merged has no slot yet. The slot is nulled, not erased, to keep the positions of a
        // running walk.
        if (InList(b, list) && at < behaviours.size() && behaviours[at] == &b) {
            behaviours[at] = nullptr;
            hasHoles_ = true;
        }
    }
}

void World::MergeRegistrations() {
    if (pendingRegistration_.empty()) return;
    auto pending = std::move(pendingRegistration_);
    pendingRegistration_.clear();
    for (ObjectHandle handle : pending) {
        auto* b = static_cast<Behaviour*>(Object::Resolve(handle));
        // The behaviour may have been destroyed or unregistered while it waited.
        if (!b || !b->registered_) continue;
        for (int list = 0; list < ListCount; ++list) {
            if (InList(*b, list)) Insert(*b, list);
        }
    }
}

// Keeps the list sorted by order_, with equal orders in order of arrival. The usual case is an
// append. Otherwise, with orders 0, 0, 10 and a new 0, upper_bound gives index 2, and the 10 moves
// to index 3 and has its listIndex_ rewritten. This shifts entries, so it must not run during a
// RunHook walk.
void World::Insert(Behaviour& b, int list) {
    auto& behaviours = lists_[list];
    auto last = std::find_if(behaviours.rbegin(), behaviours.rend(), [](auto* x) { return x; });
    if (last == behaviours.rend() || (*last)->order_ <= b.order_) {
        b.listIndex_[list] = static_cast<uint32_t>(behaviours.size());
        behaviours.push_back(&b);
        return;
    }
    // The search below also reads order_ through every pointer it meets, so no null may remain.
    EndFrame();  // close holes so that the list stays sorted and indices stay right
    auto at = std::upper_bound(behaviours.begin(), behaviours.end(), b.order_,
                               [](int order, const Behaviour* x) { return order < x->order_; });
    at = behaviours.insert(at, &b);
    for (auto it = at; it != behaviours.end(); ++it)
        (*it)->listIndex_[list] = static_cast<uint32_t>(it - behaviours.begin());
}

void World::QueueStart(Behaviour& b) {
    // Keeps a behaviour from being queued twice when it is toggled before its start, and from
    // starting again when it is enabled later.
    if (b.started_ || b.startQueued_) return;
    b.startQueued_ = true;
    pendingStart_.push_back(b.Handle());
}

void World::RunPendingStarts() {
    MergeRegistrations();
    // Starts may create objects whose starts also belong before this frame's updates.
    for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (ObjectHandle handle : batch) {
            auto* b = static_cast<Behaviour*>(Object::Resolve(handle));
            if (!b) continue;
            b->startQueued_ = false;
            // One that is inactive now leaves the queue with startQueued_ cleared, so its next
            // OnEnable can queue it again.
            if (b->started_ || !b->IsActiveAndEnabled()) continue;
            b->started_ = true;
            Guarded(*b, "Start", [&] { b->Start(); });
        }
        MergeRegistrations();
    }
}

template <void (Behaviour::*Hook)()>
void World::RunHook(int list, const char* name) {
    // Only holes appear during the walk: behaviours made in it join at the next pending starts.
    const auto& behaviours = lists_[list];
    const size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours[i];
        // Tested just before the call, so a behaviour disabled by an earlier one in the same walk
        // is skipped.
        if (b && IsRunning(*b)) Guarded(*b, name, [&] { (b->*Hook)(); });
    }
}

void World::RunFixedUpdates() {
    RunHook<&Behaviour::FixedUpdate>(FixedUpdates, "FixedUpdate");
}

void World::RunUpdates() {
    RunHook<&Behaviour::Update>(Updates, "Update");
}

void World::RunLateUpdates() {
    RunHook<&Behaviour::LateUpdate>(LateUpdates, "LateUpdate");
}

void World::Destroy(Object& object, float delay) {
    if (dynamic_cast<Transform*>(&object)) {
        Log::Error("Can't destroy the Transform of " + object.DebugName() + "; destroy its object instead");
        return;
    }
    object.destroyPending_ = true;
    // Stored as a handle, since the object may be gone by then. A delay of 2 requested at time 10
    // falls due at 12; a negative delay counts as 0.
    pendingDestroy_.push_back({object.Handle(), Time::GameTimeAsDouble() + std::max(0.0f, delay)});
}

void World::RunDeferredDestroys(double gameTime) {
    // Destroy hooks may destroy more: those due now go in the same frame.
    for (int round = 0; round < 16; ++round) {
        std::vector<ObjectHandle> due;
        // Due entries are taken out before any hook runs, because a hook may append to
        // pendingDestroy_.
        std::erase_if(pendingDestroy_, [&](const PendingDestroy& p) {
            if (p.due > gameTime) return false;
            due.push_back(p.object);
            return true;
        });
        if (due.empty()) return;
        for (ObjectHandle handle : due) {
            if (Object* object = Object::Resolve(handle)) DestroyImmediate(*object);
        }
    }
}

void World::DestroyImmediate(Object& object) {
    // Stops an OnDestroy hook from destroying the same object again.
    if (object.dying_) return;
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        DestroyGameObject(*go);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        DestroyComponent(*component);
    }
}

// Runs OnDestroy from the leaves up: children finish before go's own behaviours. Behaviours that
// never had Awake get no OnDestroy, but are still marked dying and unregistered.
void World::RunDestroyHooks(GameObject& go) {
    go.dying_ = true;
    std::vector<Ref<GameObject>> children;
    for (auto& child : go.transform_->children_)
        children.emplace_back(child.get());
    for (auto& child : children) {
        if (child) RunDestroyHooks(*child);
    }
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Behaviour* b = AsBehaviour(go.components_[i].get());
        if (!b) continue;
        b->dying_ = true;
        if (b->routineCount_ > 0) StopRoutinesOf(*b);
        if (b->awoken_) Guarded(*b, "OnDestroy", [&] { b->OnDestroy(); });
        Unregister(*b);
    }
}

bool World::Retire(GameObject& go) {
    Ref<GameObject> alive(&go);
    if (go.IsLive() && go.activeInHierarchy_) {
        std::vector<Ref<GameObject>> tree;
        CollectTree(go, tree);
        std::vector<Ref<GameObject>> active;
        for (auto& g : tree) {
            if (g->activeInHierarchy_) active.push_back(g);
            // The whole tree is marked inactive before the first OnDisable. If such a hook
            // destroys go, the nested Retire finds it inactive and does not put it to sleep again.
            g->activeInHierarchy_ = false;
        }
        for (auto& g : active) {
            if (g) Sleep(*g);
        }
    }
    if (!alive) return false;
    RunDestroyHooks(go);
    return static_cast<bool>(alive);
}

void World::DestroyGameObject(GameObject& go) {
    if (!Retire(go)) return;
    // Read after Retire, as hooks may have moved the object to another parent.
    Transform* parent = go.transform_->parent_;
    auto* list = parent ? &parent->children_ : (go.scene_ ? &go.scene_->roots_ : nullptr);
    if (!list) return;  // a template root belongs to whoever holds it
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == &go; });
    if (it == list->end()) return;
    // Taken out of the list before it is freed, so its destructor runs when the list no longer
    // contains it.
    std::unique_ptr<GameObject> owned = std::move(*it);
    list->erase(it);
    owned.reset();
}

void World::DestroyComponent(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("Can't destroy the Transform of " + component.DebugName() +
                   "; destroy its object instead");
        return;
    }
    GameObject& go = *component.gameObject_;
    Ref<Component> alive(&component);
    component.dying_ = true;
    if (Behaviour* b = AsBehaviour(&component)) {
        if (b->enabledCalled_) {
            b->enabledCalled_ = false;
            Guarded(*b, "OnDisable", [&] { b->OnDisable(); });
        }
        if (b->routineCount_ > 0) StopRoutinesOf(*b);
        if (b->awoken_) Guarded(*b, "OnDestroy", [&] { b->OnDestroy(); });
        Unregister(*b);
    }
    // The hooks may have destroyed the whole object, in which case go must not be touched.
    if (!alive) return;
    std::erase_if(go.components_, [&](const auto& c) { return c.get() == &component; });
    ++go.componentsVersion_;
}

void World::DestroySceneObjects(Scene& scene) {
    std::vector<Ref<GameObject>> roots;
    for (GameObject* root : scene.GetRootGameObjects())
        roots.emplace_back(root);
    for (auto& root : roots) {
        if (root) Retire(*root);
    }
    // Freed together once every hook has run: taken out of the list one by one, each root
    // would move all the roots after it.
    std::vector<std::unique_ptr<GameObject>> kept, retired;
    for (auto& root : scene.roots_)
        (root->dying_ ? retired : kept).push_back(std::move(root));
    scene.roots_ = std::move(kept);
    for (auto& root : retired)
        root.reset();
}

void World::EndFrame() {
    if (!hasHoles_) return;
    for (int list = 0; list < ListCount; ++list) {
        auto& behaviours = lists_[list];
        std::erase(behaviours, nullptr);
        // Erasing shifts the later entries, and Unregister relies on listIndex_ to find them.
        for (size_t i = 0; i < behaviours.size(); ++i)
            behaviours[i]->listIndex_[list] = static_cast<uint32_t>(i);
    }
    hasHoles_ = false;
}

}  // namespace engine
