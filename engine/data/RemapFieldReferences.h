#pragma once
// For a component's RemapReferences override after Instantiate:
//     void RemapReferences(const CloneMap& map) override { RemapFieldReferences(*this, map); }
// points every reference field (also inside records and lists) into the copied tree.
#include "engine/core/Component.h"
#include "engine/data/FieldVisitor.h"

namespace engine {

void RemapFieldReferences(const std::function<void(FieldVisitor&)>& fields, const CloneMap& map);

template <Reflected T>
void RemapFieldReferences(T& owner, const CloneMap& map) {
    RemapFieldReferences([&owner](FieldVisitor& visitor) { owner.Fields(visitor); }, map);
}

}  // namespace engine
