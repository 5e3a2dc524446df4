/*
 * Even a ratio of 0 is raised to 0.0001, so true stays possible.
 */
#include "modules/zem/Common/RandomExtension.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace ZemExtension::RandomExtension {

bool Bool(float ratio) {
    return engine::Random::Value() < std::clamp(ratio, 0.0001f, 1.0f);
}

}  // namespace ZemExtension::RandomExtension
