#pragma once
// Component-wise closeness of vectors, with the failing axis named by gtest.
#include <gtest/gtest.h>

#include "engine/core/Vector.h"

namespace engine::testing {

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine::testing
