#pragma once
// Failure messages show a big number as its parts and its text.
#include <ostream>

#include "game/core/GamePlay/BigMoneyNew.h"

inline void PrintTo(const BigMoneyNew& value, std::ostream* out) {
    *out << "(" << value.baseValue << ", " << value.exponent << ") " << value.ToString();
}
