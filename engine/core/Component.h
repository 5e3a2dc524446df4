#pragma once
// A part of a GameObject. gameObject() and transform() keep the short lower-case names
// because the type names take the upper-case ones.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class FieldVisitor;
class GameObject;
class Transform;

// Original -> copy, for the objects and components of one Instantiate call.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { map_[&original] = &copy; }
    // The copy of an object inside the copied tree; anything outside it maps to itself.
    template <class T>
    Ref<T> Remap(const Ref<T>& ref) const {
        T* target = ref.Get();
        if (!target) return {};
        auto it = map_.find(static_cast<const Object*>(target));
        return it == map_.end() ? ref : Ref<T>(static_cast<T*>(it->second));
    }
    template <class T>
    T* Remap(T* pointer) const {
        return Remap(Ref<T>(pointer)).Get();
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& Name() const;
    std::string DebugName() const override;
    bool CompareTag(std::string_view tag) const;
    // The type's saved fields; none for a type without Fields().
    void VisitFields(FieldVisitor& visitor);

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;
    // A copy belongs to no object until it is added to one.
    Component(const Component& other) : Object(other) {}

private:
    friend class GameObject;
    friend class World;
    friend class Behaviour;
    friend class HierarchyAccess;
    using CloneFunction = std::unique_ptr<Component> (*)(const Component&);
    using FieldsFunction = void (*)(Component&, FieldVisitor&);
    GameObject* gameObject_ = nullptr;
    CloneFunction clone_ = nullptr;
    FieldsFunction fields_ = nullptr;  // the type's Fields(), which also drives copying
};

}  // namespace engine
