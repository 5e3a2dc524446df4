#pragma once

// Where a hat sits on the model.
enum class HatSlot { Hat = 0, Glass = 1 };
