/*
 * On Awake, marks the topmost object of its hierarchy, whichever object carries the component.
 */
#include "modules/zem/Extensions/DontDestroyTag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

namespace ZemExtension {

void DontDestroyTag::Awake() {
    engine::DontDestroyOnLoad(transform().Root().gameObject());
}

}  // namespace ZemExtension
