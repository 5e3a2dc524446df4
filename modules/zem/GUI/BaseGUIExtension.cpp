/*
 * Collects names from the type registry, so a screen class appears here only once it is registered
 * as a component type.
 */
#include "modules/zem/GUI/BaseGUIExtension.h"

#include "engine/data/TypeRegistry.h"
#include "modules/zem/GUI/BaseGUI.h"

namespace ZemExtension::BaseGUIExtension {

std::vector<std::string> AllImplements() {
    std::vector<std::string> names;
    for (const engine::ComponentType* type : engine::TypeRegistry::ComponentTypesDerivedFrom<BaseGUI>())
        names.push_back(type->name);
    return names;
}

}  // namespace ZemExtension::BaseGUIExtension
