#pragma once

// How the carried item is held: a rocket item blocks the jump and landing animations.
enum class CarryType { Normal = 0, Rocket = 1 };
