#pragma once

// The animation set a vehicle moves with.
enum class VehicleType { Foot = 0, Jetpack = 1, Crouch = 2 };
