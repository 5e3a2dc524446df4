#pragma once
// Component and data-asset types by name, for content files.
#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/data/DataAsset.h"

namespace engine {

struct ComponentType {
    std::string name;
    Component& (*add)(GameObject& object);
    void (*fields)(Component& component, FieldVisitor& visitor);  // the type's own field list
};

class TypeRegistry {
public:
    // A component type without Fields() has no saved fields.
    template <std::derived_from<Component> T>
    static void RegisterComponent(std::string name);
    template <std::derived_from<DataAsset> T>
    static void RegisterAsset(std::string name);

    static const ComponentType* FindComponent(std::string_view name);
    static std::shared_ptr<DataAsset> CreateAsset(std::string_view name);  // null when unknown

private:
    static void AddComponentType(ComponentType type);
    static void AddAssetType(std::string name, std::shared_ptr<DataAsset> (*create)());
};

template <std::derived_from<Component> T>
void TypeRegistry::RegisterComponent(std::string name) {
    AddComponentType({std::move(name),
                      [](GameObject& object) -> Component& { return object.AddComponent<T>(); },
                      [](Component& component, FieldVisitor& visitor) {
                          if constexpr (Reflected<T>) static_cast<T&>(component).Fields(visitor);
                      }});
}

template <std::derived_from<DataAsset> T>
void TypeRegistry::RegisterAsset(std::string name) {
    AddAssetType(std::move(name), []() -> std::shared_ptr<DataAsset> { return std::make_shared<T>(); });
}

}  // namespace engine
