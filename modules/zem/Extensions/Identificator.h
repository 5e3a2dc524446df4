#pragma once
// Gives an object a unique text id (an authoring action).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"

namespace ZemExtension {

class Identificator : public engine::Behaviour {
public:
    std::string UniqueID;

    // A new random id: 32 lower-case hexadecimal digits.
    void ResetID();

    void Fields(engine::FieldVisitor& v) { v.Field("UniqueID", UniqueID); }
};

}  // namespace ZemExtension
