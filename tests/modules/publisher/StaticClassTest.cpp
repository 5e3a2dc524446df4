/*
 * Checks the sorting of aspect ratios into device types from numbers alone, without an engine or a
 * camera. In portrait, 0.45 is Long, 0.55 Normal and 0.6 Tablet; in landscape, 1.5 is Tablet and
 * 2.1 Long.
 */
#include <gtest/gtest.h>

#include "modules/publisher/Settings/StaticClass.h"

namespace Publisher {
namespace {

TEST(StaticClassTest, DeviceTypeFollowsTheAspectOnEitherSideOfSquare) {
    const std::pair<float, DeviceType> cases[] = {
        {1.5f, DeviceType::Tablet}, {1.2f, DeviceType::Normal}, {1.9f, DeviceType::Normal},
        {2.1f, DeviceType::Long},   {0.45f, DeviceType::Long},  {0.55f, DeviceType::Normal},
        {0.6f, DeviceType::Tablet}, {1.0f, DeviceType::Tablet},  // square counts as portrait
    };
    for (const auto& [aspect, type] : cases)
        EXPECT_EQ(StaticClass::DeviceTypeForAspect(aspect), type) << aspect;
}

}  // namespace
}  // namespace Publisher
