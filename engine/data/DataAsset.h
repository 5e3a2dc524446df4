#pragma once
// An authored data asset: {"type": "<registered name>", "fields": {...}} under content/Resources/.
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

// Where an asset reports what its fields hold wrong together (a list that must not be empty).
class FieldErrors {
public:
    virtual void Error(std::string_view fieldPath, std::string_view message) = 0;

protected:
    ~FieldErrors() = default;
};

class DataAsset : public Asset {
public:
    // Derived assets list their base's fields first, then their own.
    virtual void Fields(FieldVisitor&) {}
    // Called once its file's fields are read; each error is logged with the file and the field.
    // The asset loads all the same.
    virtual void CheckFields(FieldErrors&) const {}
};

}  // namespace engine
