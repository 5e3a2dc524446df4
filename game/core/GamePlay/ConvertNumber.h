#pragma once
// Authored amounts are decimal texts with the big number's suffixes ("2.5M", "1.5bb").
#include <string_view>

#include "game/core/GamePlay/BigMoneyNew.h"
#include "game/core/GamePlay/MoneyNew.h"

struct MoneyNew::ConvertNumber {
    // Trimmed; the longest suffix that ends the text (any case) gives the exponent, and the
    // rest is the number. The result is normalised. An unreadable text gives zero; a negative
    // or non-finite number gives zero and an error line.
    static BigMoneyNew ParseToBigMoney(std::string_view text);
    // An authored field's amount: as above, and a text out of normal form ("1500K") or one
    // that does not read warns, naming the asset and the field.
    static BigMoneyNew ParseToBigMoney(std::string_view text, std::string_view asset, std::string_view field);
    // The amount as a plain double (the suffix's power of 1000 in single precision); 0 when
    // the text does not read.
    static double ParseMoneyString(std::string_view text);
    // Zero for 0 or less and for a non-finite value.
    static BigMoneyNew FromDouble(double value);
    static double ToDouble(const BigMoneyNew& bigMoney);
};
