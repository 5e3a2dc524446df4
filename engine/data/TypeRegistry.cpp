/*
 * Keeps two tables from type name to creation functions, one for components and one for data
 * assets. Components also get a list of pointers into their table, which preserves registration
 * order where the map sorts by name. The tables are function-local statics, built on first use, so
 * registration may run before main.
 */
#include "engine/data/TypeRegistry.h"

#include <map>

namespace engine {

namespace {

std::map<std::string, ComponentType, std::less<>>& ComponentTable() {
    static std::map<std::string, ComponentType, std::less<>> types;
    return types;
}

// The table's entries in the order of first registration (map entries never move).
std::vector<const ComponentType*>& RegistrationOrder() {
    static std::vector<const ComponentType*> order;
    return order;
}

std::map<std::string, std::shared_ptr<DataAsset> (*)(), std::less<>>& AssetTypes() {
    static std::map<std::string, std::shared_ptr<DataAsset> (*)(), std::less<>> types;
    return types;
}

}  // namespace

void TypeRegistry::AddComponentType(ComponentType type) {
    // Copied first, because type itself is moved from in the next call.
    std::string name = type.name;
    auto [entry, added] = ComponentTable().insert_or_assign(std::move(name), std::move(type));
    // Registering a name again overwrites the entry in place, so earlier pointers to it stay valid
    // and it keeps its position in the order.
    if (added) RegistrationOrder().push_back(&entry->second);
}

void TypeRegistry::AddAssetType(std::string name, std::shared_ptr<DataAsset> (*create)()) {
    AssetTypes().insert_or_assign(std::move(name), create);
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name) {
    auto found = ComponentTable().find(name);
    return found == ComponentTable().end() ? nullptr : &found->second;
}

std::vector<const ComponentType*> TypeRegistry::ComponentTypes() {
    return RegistrationOrder();
}

std::shared_ptr<DataAsset> TypeRegistry::CreateAsset(std::string_view name) {
    auto found = AssetTypes().find(name);
    return found == AssetTypes().end() ? nullptr : found->second();
}

}  // namespace engine
