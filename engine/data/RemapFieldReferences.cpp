/*
 * Walks a component's fields with a visitor that replaces each reference by what the clone map
 * gives for it; the visitor borrows the map for that one call.
 */
#include "engine/data/RemapFieldReferences.h"

namespace engine {

namespace {

class ReferenceRemapper final : public SlotVisitor {
public:
    explicit ReferenceRemapper(const CloneMap& map) : map_(map) {}

    void VisitReference(std::string_view, ReferenceSlot& reference) override {
        reference.Set(map_.Remap(reference.Get()));
    }

private:
    const CloneMap& map_;
};

}  // namespace

void RemapFieldReferences(const std::function<void(FieldVisitor&)>& fields, const CloneMap& map) {
    ReferenceRemapper remapper(map);
    fields(remapper);
}

}  // namespace engine
