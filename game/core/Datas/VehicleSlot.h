#pragma once

// Where a vehicle's model attaches.
enum class VehicleSlot { Foot = 0, Jetpack = 1, HoverBike = 2 };
