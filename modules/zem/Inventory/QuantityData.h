#pragma once
#include "engine/core/FieldVisitor.h"

namespace ZemExtension {

// An amount of something.
template <class T>
struct QuantityData {
    T Data{};
    int Quantity = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("Data", Data);
        v.Field("Quantity", Quantity);
    }
};

}  // namespace ZemExtension
