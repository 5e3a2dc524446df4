/*
 * Copies, destroys and moves object trees. A copy goes through fixed steps: CopyTree builds it and
 * notes each original with its copy in a CloneMap, Remap sends the reference fields through that
 * map, Place links the tree into a scene, and RefreshActivation comes last. The map must be
 * complete before remapping starts, because a field may refer to an object that is copied later.
 * Destruction is left to the World.
 */
#include "engine/core/Instantiate.h"

#include <algorithm>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// Works through each component's field function, so it needs no knowledge of component types. It
// keeps a reference to the map, which must outlive it.
class ReferenceRemapper final : public SlotVisitor {
public:
    explicit ReferenceRemapper(const CloneMap& map) : map_(map) {}

    void VisitReference(std::string_view, ReferenceSlot& reference) override {
        reference.Set(map_.Remap(reference.Get()));
    }

private:
    const CloneMap& map_;
};

}  // namespace

// Copies and moves whole trees. A copy is built outside any scene, so that no hook runs
// before the whole tree exists.
class HierarchyAccess {
public:
    static std::unique_ptr<GameObject> CopyTree(const GameObject& source, CloneMap& map) {
        std::unique_ptr<GameObject> copy = GameObject::CreateDetached(source.Name());
        copy->tag_ = source.tag_;
        copy->layer_ = source.layer_;
        copy->isStatic_ = source.isStatic_;
        // Written directly and not through SetActive, so the World isn't told of a half-built
        // tree.
        copy->activeSelf_ = source.activeSelf_;
        Transform& from = source.transform();
        Transform& to = copy->transform();
        // Local values keep each object's pose relative to its parent, whichever parent the copy
        // gets.
        to.SetLocalPosition(from.LocalPosition());
        to.SetLocalRotation(from.LocalRotation());
        to.SetLocalScale(from.LocalScale());
        // The object and its Transform are both entered, as a field may refer to either.
        map.Add(source, *copy);
        map.Add(from, to);
        // Index 0 is the Transform, which the new object already has and which was copied above.
        for (size_t i = 1; i < source.components_.size(); ++i) {
            const Component& component = *source.components_[i];
            std::unique_ptr<Component> clone = component.clone_ ? component.clone_(component) : nullptr;
            if (!clone) {
                Log::Error("Can't copy " + component.DebugName() + ": the component type is not copyable");
                // The rest of the tree is still copied; this component gets no entry in the map.
                continue;
            }
            // The original's functions are passed on, so the copy can itself be copied and
            // remapped.
            Component& added = copy->Attach(std::move(clone), component.clone_, component.fields_);
            map.Add(component, added);
        }
        for (const auto& child : from.children_) {
            std::unique_ptr<GameObject> childCopy = CopyTree(*child, map);
            // Both directions are linked by hand: parent_ points up, and children_ owns the child.
            childCopy->transform_->parent_ = &to;
            to.children_.push_back(std::move(childCopy));
        }
        return copy;
    }

    // Every reference field (also inside records and lists) that points into the copied
    // tree is pointed at the copy.
    static void Remap(GameObject& go, ReferenceRemapper& remapper) {
        for (auto& component : go.components_) {
            if (component->fields_) component->fields_(*component, remapper);
        }
        for (auto& child : go.transform_->children_)
            Remap(*child, remapper);
    }

    // Takes ownership of the copy and gives it to the parent or to the scene's root list. The raw
    // pointer is taken first, as the move empties copy.
    static GameObject* Place(std::unique_ptr<GameObject> copy, Transform* parent) {
        GameObject* raw = copy.get();
        // With a parent, its scene is used even when another scene is active.
        Scene* scene = parent ? parent->gameObject().scene_ : &Engine::Current().Scenes().ActiveScene();
        std::function<void(GameObject&)> setScene = [&](GameObject& go) {
            go.scene_ = scene;
            for (auto& child : go.transform_->children_)
                setScene(*child);
        };
        setScene(*raw);
        if (parent) {
            raw->transform_->parent_ = parent;
            parent->children_.push_back(std::move(copy));
        } else if (scene) {
            scene->roots_.push_back(std::move(copy));
        }
        return raw;
    }

    static void MoveRootToScene(GameObject& root, Scene& to) {
        auto& roots = root.scene_->roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == &root; });
        if (it == roots.end()) return;
        // Ownership is taken out before the erase, which would otherwise destroy the whole tree.
        auto owned = std::move(*it);
        roots.erase(it);
        std::function<void(GameObject&)> setScene = [&](GameObject& go) {
            go.scene_ = &to;
            for (auto& child : go.transform_->children_)
                setScene(*child);
        };
        setScene(root);
        to.roots_.push_back(std::move(owned));
    }
};

namespace detail {

// A null position or rotation keeps the copied one. With find and found, the caller gets the
// copy's counterpart of one component, which is how the component form of Instantiate gets its
// result.
GameObject* InstantiateMapped(const GameObject& original, const Vector3* position, const Quaternion* rotation,
                              Transform* parent, const Object* find, Object** found) {
    // A template has no scene, so nothing is copied under it and the caller gets null.
    if (parent && !parent->gameObject().GetScene()) {
        Log::Error("Can't instantiate " + original.Name() + " under the template " + parent->Name());
        return nullptr;
    }
    CloneMap map;
    std::unique_ptr<GameObject> copy = HierarchyAccess::CopyTree(original, map);
    copy->SetName(original.Name() + "(Clone)");
    ReferenceRemapper remapper(map);
    HierarchyAccess::Remap(*copy, remapper);
    GameObject* placed = HierarchyAccess::Place(std::move(copy), parent);
    // Set once the parent is linked and before activation, so hooks that run then see the final
    // pose.
    if (position) placed->transform().SetPosition(*position);
    if (rotation) placed->transform().SetRotation(*rotation);
    if (find && found) {
        *found = const_cast<Object*>(find);
        *found = map.Remap(Ref<Object>(*found)).Get();
    }
    // From here hooks can run, so references, links and pose must all be finished.
    Engine::Current().GetWorld().RefreshActivation(*placed);
    return placed;
}

}  // namespace detail

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    return detail::InstantiateMapped(original, nullptr, nullptr, parent, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    return detail::InstantiateMapped(original, &position, &rotation, parent, nullptr, nullptr);
}

void Destroy(Object* object, float delay) {
    if (!object) return;
    Engine::Current().GetWorld().Destroy(*object, delay);
}

void DestroyImmediate(Object* object) {
    if (!object) return;
    // Does nothing without a current engine.
    if (Engine* engine = Engine::TryCurrent()) engine->GetWorld().DestroyImmediate(*object);
}

// Works on the root because scenes list only roots: calling it on a child moves the whole tree. A
// tree that is already persistent is left alone.
void DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().Root().gameObject();
    Scene& persistent = Engine::Current().Scenes().PersistentScene();
    if (root.GetScene() == &persistent) return;
    if (!root.GetScene()) {
        Log::Error("DontDestroyOnLoad: " + root.Name() + " is a template, not a scene object");
        return;
    }
    HierarchyAccess::MoveRootToScene(root, persistent);
}

}  // namespace engine
