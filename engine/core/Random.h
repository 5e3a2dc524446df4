#pragma once
// The game's one random source; seed it for repeatable runs.
#include <cstdint>

#include "engine/core/Vector.h"

namespace engine::Random {

void InitState(uint32_t seed);
float Value();                         // [0, 1], both ends included
float Range(float min, float max);     // [min, max], both ends included
int Range(int min, int maxExclusive);  // [min, maxExclusive); min when the range is empty
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();

}  // namespace engine::Random
