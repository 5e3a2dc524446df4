/*
 * An object owns its components and, through its Transform, its children. AddComponent is the step
 * where a component's real type is known: it records the frame hooks, the copy function and the
 * field function there, then hands the component to Attach as a base pointer. Later lookups
 * recover the type with dynamic_cast. Searches down a tree use VisitTree, searches over the scenes
 * use AllObjects, and searches upwards follow the parent links.
 */
#pragma once
// A named object in a scene: tag, layer, active flag, a Transform and components.
// Objects are created in the active scene (Create), or detached as templates that never
// run hooks (CreateDetached) and are copied into scenes by Instantiate.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// Each object has one owner: the children list of its parent's Transform, the root list of its
// scene, or the caller of CreateDetached. Other pointers to it don't own it.
class GameObject final : public Object {
public:
    // A new active object in the active scene (under parent when given).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // An object in no scene: a template. Its components get no hooks.
    static std::unique_ptr<GameObject> CreateDetached(std::string name = "GameObject");

    // Takes the whole subtree with it, as children are owned by the Transform.
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string DebugName() const override { return name_; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    bool IsStatic() const { return isStatic_; }
    void SetStatic(bool value) { isStatic_ = value; }

    // The object's own switch; ActiveInHierarchy also needs every ancestor to be switched on.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Valid from construction on, as the constructor makes the Transform and AddComponent refuses
    // a second one.
    Transform& transform() const { return *transform_; }
    // Null for a template.
    Scene* GetScene() const { return scene_; }
    // In a scene that is running (not a template, not a scene still being built).
    bool IsLive() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T& GetOrAddComponent();
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Changes whenever a component is added or removed, for lists kept of them.
    uint32_t ComponentsVersion() const { return componentsVersion_; }

    // First active object with this name, in every loaded scene.
    static GameObject* Find(std::string_view name);
    // Skips inactive objects, as Find does, and gives null when nothing matches.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // Every object of every loaded scene, parents before children.
    static std::vector<GameObject*> AllObjects();

private:
    // Friends can write the links directly and must keep both sides in step: a child's parent_
    // with the parent's children_, and scene_ with the scene whose tree holds the object.
    friend class World;
    friend class Transform;
    friend class Scene;
    friend class HierarchyAccess;
    explicit GameObject(std::string name);
    Component& Attach(std::unique_ptr<Component> component, Component::CloneFunction clone,
                      Component::FieldsFunction fields);
    void VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool isStatic_ = false;
    bool activeSelf_ = true;
    // A stored result of activeSelf_ and the ancestors' flags, so it has to be refreshed when one
    // of them changes.
    bool activeInHierarchy_ = true;
    // The same for every object of a tree; placing or moving a tree rewrites it on each one.
    Scene* scene_ = nullptr;
    // Points to components_[0] without owning it.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;  // [0] is the Transform
    // Compare for equality only, as the count can wrap.
    uint32_t componentsVersion_ = 0;
};

// The original must really be a T, because the cast isn't checked; AddComponent ensures this by
// storing the function for the type it just made. A null result makes the tree copy log an error
// and leave the component out.
template <class T>
std::unique_ptr<Component> CloneComponentAs(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
    } else {
        return nullptr;
    }
}

// A type without Fields() has no saved fields.
template <class T>
void VisitFieldsAs(Component& component, FieldVisitor& visitor) {
    if constexpr (Reflected<T>) static_cast<T&>(component).Fields(visitor);
}

// The arguments go to T's constructor, which runs before the component belongs to an object. The
// reference returned stays owned by this object.
template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Has to be set before Attach, which announces the component to the World.
    if constexpr (std::is_base_of_v<Behaviour, T>) component->frameHooks_ = FrameHooksOf<T>();
    return static_cast<T&>(Attach(std::move(component), &CloneComponentAs<T>, &VisitFieldsAs<T>));
}

template <class T>
T* GameObject::GetComponent() const {
    // A base class or interface matches as well as the exact type. The search runs in order of
    // adding, so the first match wins, and asking for Transform succeeds at index 0.
    for (const auto& c : components_) {
        if (auto* found = dynamic_cast<T*>(c.get())) return found;
    }
    return nullptr;
}

template <class T>
T& GameObject::GetOrAddComponent() {
    // A component of a type derived from T counts as found, and then nothing is added.
    if (T* found = GetComponent<T>()) return *found;
    return AddComponent<T>();
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* found = dynamic_cast<T*>(c.get())) out.push_back(found);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* result = nullptr;
    // The visit starts with this object, so its own component comes before any child's. Returning
    // true on the first hit ends the walk.
    VisitTree(includeInactive,
              [&](const GameObject& go) { return (result = go.GetComponent<T>()) != nullptr; });
    return result;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitTree(includeInactive, [&](const GameObject& go) {
        for (T* c : go.GetComponents<T>())
            out.push_back(c);
        // False keeps the walk going, so matches are gathered from the whole tree, parents before
        // children.
        return false;
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->Parent()) {
        const GameObject& go = t->gameObject();
        // An inactive object is passed over but doesn't end the climb: from a switched-off child,
        // the search still finds a component on its active parent.
        if (!includeInactive && !go.ActiveInHierarchy()) continue;
        if (T* found = go.GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    // Takes the first match in the order of AllObjects, and the first one added within an object.
    for (GameObject* go : AllObjects()) {
        if (!includeInactive && !go->ActiveInHierarchy()) continue;
        if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* go : AllObjects()) {
        if (!includeInactive && !go->ActiveInHierarchy()) continue;
        // One object can contribute several entries when it has more than one matching component.
        for (T* c : go->GetComponents<T>())
            out.push_back(c);
    }
    return out;
}

// Defined here because the body needs the complete GameObject. The owner is set in Attach, so a
// component's constructor can't use these three lookups.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
