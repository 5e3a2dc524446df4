#pragma once

// Which arm of the grab pack.
enum class HandSide { Left = 0, Right = 1 };
