#pragma once

namespace ZemExtension::RandomExtension {

// A biased coin: true with the chance ratio, clamped to [0.0001, 1].
bool Bool(float ratio);

}  // namespace ZemExtension::RandomExtension
