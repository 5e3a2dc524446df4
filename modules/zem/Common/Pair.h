#pragma once

#include "engine/core/FieldVisitor.h"

namespace ZemExtension {

// Two values of one kind; the random gates read it as (minimum, maximum).
template <class T>
struct Pair {
    T First{};
    T Second{};

    void Fields(engine::FieldVisitor& v) {
        v.Field("First", First);
        v.Field("Second", Second);
    }
};

}  // namespace ZemExtension
