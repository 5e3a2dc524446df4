#pragma once
// Component and data-asset types by name, for content files.
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/DataAsset.h"

namespace engine {

struct ComponentType {
    std::string name;
    Component& (*add)(GameObject& object);
    void (*fields)(Component& component, FieldVisitor& visitor);  // the type's own field list
    // Throws a null T*: a catch of Base* takes it exactly when T is Base or publicly derives from it.
    void (*throwPointer)();
};

class TypeRegistry {
public:
    // Content names a component or data-asset type by this name (its class name). Each
    // library registers its types in one function beside its classes.
    template <class T>
    requires std::derived_from<T, Component> || std::derived_from<T, DataAsset>
    static void RegisterType(std::string name);

    static const ComponentType* FindComponent(std::string_view name);
    // Every registered component type, in the order of first registration.
    static std::vector<const ComponentType*> ComponentTypes();
    // Those that are Base or derive from it, in the same order.
    template <class Base>
    static std::vector<const ComponentType*> ComponentTypesDerivedFrom();
    static std::shared_ptr<DataAsset> CreateAsset(std::string_view name);  // null when unknown

private:
    static void AddComponentType(ComponentType type);
    static void AddAssetType(std::string name, std::shared_ptr<DataAsset> (*create)());
};

template <class T>
requires std::derived_from<T, Component> || std::derived_from<T, DataAsset>
void TypeRegistry::RegisterType(std::string name) {
    if constexpr (std::derived_from<T, Component>) {
        AddComponentType({std::move(name),
                          [](GameObject& object) -> Component& { return object.AddComponent<T>(); },
                          &VisitFieldsAs<T>, [] { throw static_cast<T*>(nullptr); }});
    } else {
        AddAssetType(std::move(name), []() -> std::shared_ptr<DataAsset> { return std::make_shared<T>(); });
    }
}

template <class Base>
std::vector<const ComponentType*> TypeRegistry::ComponentTypesDerivedFrom() {
    std::vector<const ComponentType*> derived;
    for (const ComponentType* type : ComponentTypes()) {
        try {
            type->throwPointer();
        } catch (const Base*) {
            derived.push_back(type);
        } catch (...) {
        }
    }
    return derived;
}

}  // namespace engine
