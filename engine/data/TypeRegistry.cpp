#include "engine/data/TypeRegistry.h"

#include <map>

namespace engine {

namespace {

std::map<std::string, ComponentType, std::less<>>& ComponentTypes() {
    static std::map<std::string, ComponentType, std::less<>> types;
    return types;
}

std::map<std::string, std::shared_ptr<DataAsset> (*)(), std::less<>>& AssetTypes() {
    static std::map<std::string, std::shared_ptr<DataAsset> (*)(), std::less<>> types;
    return types;
}

}  // namespace

void TypeRegistry::AddComponentType(ComponentType type) {
    std::string name = type.name;
    ComponentTypes().insert_or_assign(std::move(name), std::move(type));
}

void TypeRegistry::AddAssetType(std::string name, std::shared_ptr<DataAsset> (*create)()) {
    AssetTypes().insert_or_assign(std::move(name), create);
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name) {
    auto found = ComponentTypes().find(name);
    return found == ComponentTypes().end() ? nullptr : &found->second;
}

std::shared_ptr<DataAsset> TypeRegistry::CreateAsset(std::string_view name) {
    auto found = AssetTypes().find(name);
    return found == AssetTypes().end() ? nullptr : found->second();
}

}  // namespace engine
