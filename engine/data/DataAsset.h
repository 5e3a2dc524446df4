#pragma once
// An authored data asset: {"type": "<registered name>", "fields": {...}} under content/Resources/.
#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

class DataAsset : public Asset {
public:
    // Derived assets list their base's fields first, then their own.
    virtual void Fields(FieldVisitor&) {}
};

}  // namespace engine
