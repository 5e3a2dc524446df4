/*
 * Forwards common queries to the owning object and visits saved fields through a per-type function
 * pointer.
 */
#include "engine/core/Component.h"

#include <typeinfo>

#include "engine/core/EngineError.h"
#include "engine/core/GameObject.h"

namespace engine {

// Needs an owner: the pointer is null until the component is added to an object.
Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::Name() const {
    return gameObject_->Name();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::VisitFields(FieldVisitor& visitor) {
    if (fields_) fields_(*this, visitor);
}

std::string Component::DebugName() const {
    // Gives the most derived type, not Component.
    const std::string typeName = ShortTypeName(typeid(*this));
    return (gameObject_ ? gameObject_->Name() : std::string("(no object)")) + " (" + typeName + ")";
}

}  // namespace engine
