/*
 * Does the arithmetic, ordering, printing and saving of amounts held as a base times a power of
 * 1000. Operations that mix two amounts first bring them to one exponent with PowerOf1000, then
 * most of them end in Normalize. Comparison and Subtract read the exponents before the bases, so
 * they give the numeric answer only for operands in normal form. Save and Load pass the two fields
 * through one text entry in Prefs, and Load normalises what it read.
 */
#include "game/core/GamePlay/BigMoneyNew.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"

namespace {

// Takes a 64-bit power because callers subtract two 32-bit exponents, which could overflow in 32
// bits. From 1000^103 the result is infinite, so in Add and Subtract the far smaller term is
// divided down to 0.
double PowerOf1000(int64_t power) {
    return std::pow(1000.0, static_cast<double>(power));
}

// Brings a base of 1000 or more below 1000. An infinite base can never get there.
void RaiseExponent(double& base, int32_t& exponent) {
    // Infinity divided by 1000 is still infinity, so the loop below would never end.
    if (!std::isfinite(base)) return;
    while (base >= 1000) {
        base /= 1000;
        ++exponent;
    }
}

}  // namespace

BigMoneyNew::BigMoneyNew(double value) {
    if (value < 0) throw std::invalid_argument("Số tiền không thể âm");
    baseValue = value;
    Normalize();
}

// Moves the base in steps of 1000 and adjusts the exponent to match: 2500000 at exponent 0 becomes
// 2.5 at exponent 2, and 0.5 at exponent 1 becomes 500 at exponent 0. Zero always gets exponent 0,
// so that the memberwise equality and the exponents-first ordering treat all zeros alike.
void BigMoneyNew::Normalize() {
    if (baseValue == 0) {
        exponent = 0;
        return;
    }
    RaiseExponent(baseValue, exponent);
    // Stops at exponent 0, so an amount below 1 keeps its fraction there.
    while (baseValue > 0 && baseValue < 1 && exponent > 0) {
        baseValue *= 1000;
        --exponent;
    }
}

void BigMoneyNew::Add(const BigMoneyNew& other) {
    if (other.IsZero()) return;
    // The other amount is copied as it stands and the method returns before Normalize, so one that
    // was not in normal form stays that way.
    if (IsZero()) {
        *this = other;
        return;
    }
    // The larger exponent wins and the other base is scaled down to it: 1.5K plus 2M is 1.5 / 1000
    // + 2 = 2.0015 at exponent 2.
    if (exponent >= other.exponent) {
        baseValue += other.baseValue / PowerOf1000(int64_t{exponent} - other.exponent);
    } else {
        baseValue = baseValue / PowerOf1000(int64_t{other.exponent} - exponent) + other.baseValue;
        exponent = other.exponent;
    }
    Normalize();
}

BigMoneyNew BigMoneyNew::AddBy(const BigMoneyNew& other) const {
    return AddNew(other);
}

BigMoneyNew BigMoneyNew::AddNew(const BigMoneyNew& other) const {
    BigMoneyNew sum = *this;
    sum.Add(other);
    return sum;
}

void BigMoneyNew::Add(int value) {
    // A negative value reaches the constructor, which throws before the receiver has changed.
    if (value != 0) Add(BigMoneyNew(static_cast<double>(value)));
}

void BigMoneyNew::Subtract(const BigMoneyNew& other) {
    if (other.IsZero()) return;
    // In normal form a smaller exponent means a smaller amount, so the result would be negative
    // and becomes zero.
    if (exponent < other.exponent) {
        *this = BigMoneyNew();
        return;
    }
    // 1K less 500 is 1 - 500 / 1000 = 0.5 at exponent 1, which Normalize turns into 500 at
    // exponent 0.
    baseValue -= other.baseValue / PowerOf1000(int64_t{exponent} - other.exponent);
    if (baseValue <= 0) baseValue = 0;
    Normalize();
}

BigMoneyNew BigMoneyNew::SubtractBy(const BigMoneyNew& other) const {
    BigMoneyNew difference = *this;
    difference.Subtract(other);
    return difference;
}

void BigMoneyNew::Multiply(double multiplier) {
    if (multiplier < 0) throw std::invalid_argument("Multiplier không được âm");
    baseValue *= multiplier;
    Normalize();
}

// Without the lowering half of Normalize, 2K times 0.1 stays 0.2 at exponent 1 and prints as
// 0.20K.
BigMoneyNew BigMoneyNew::MultiplyBy(double factor) const {
    BigMoneyNew product(baseValue * factor, exponent);
    RaiseExponent(product.baseValue, product.exponent);
    return product;
}

void BigMoneyNew::Multiply(const BigMoneyNew& other) {
    if (other.IsZero()) return;
    baseValue *= other.baseValue;
    // Powers of 1000 multiply by adding exponents: 500K times 500K is 250000 at exponent 2,
    // normalised to 250 at exponent 3.
    exponent += other.exponent;
    Normalize();
}

BigMoneyNew BigMoneyNew::Multiply(const BigMoneyNew& a, double multiplier) {
    if (multiplier == 0) return BigMoneyNew();
    return BigMoneyNew(a.baseValue * multiplier, a.exponent);
}

BigMoneyNew BigMoneyNew::Divide(const BigMoneyNew& other) const {
    if (other.IsZero()) {
        engine::Log::Warning("Không thể chia cho null hoặc 0.");
        return BigMoneyNew();
    }
    // The bases' ratio keeps the exponent difference until it is known to be small, so big
    // differences do not overflow 1000^difference.
    BigMoneyNew quotient(baseValue / other.baseValue, exponent - other.exponent);
    // A negative exponent is folded into the base: 500 / 2K gives 250 at exponent -1, then 0.25 at
    // exponent 0. Normalize alone would not do this, as it lowers exponents but raises one only
    // for a base of 1000 or more.
    if (quotient.exponent < 0) {
        quotient.baseValue /= PowerOf1000(-int64_t{quotient.exponent});
        quotient.exponent = 0;
    }
    quotient.Normalize();
    return quotient;
}

void BigMoneyNew::DivideBy(const BigMoneyNew& other) {
    // Checked here as well because Divide would return zero, and the receiver has to keep its
    // value.
    if (other.IsZero()) {
        engine::Log::Warning("Không thể chia cho null hoặc 0.");
        return;
    }
    *this = Divide(other);
}

// Gives a ratio, not a percentage: 500 against 2K is 500 / (2 * 1000) = 0.25. Scaling up the side
// with the larger exponent keeps the power of 1000 at 1 or more.
double BigMoneyNew::DividePercent(const BigMoneyNew& other) const {
    if (other.IsZero()) return 0;
    int64_t difference = int64_t{exponent} - other.exponent;
    if (difference >= 0) return baseValue * PowerOf1000(difference) / other.baseValue;
    return baseValue / (other.baseValue * PowerOf1000(-difference));
}

bool BigMoneyNew::operator<(const BigMoneyNew& other) const {
    if (exponent != other.exponent) return exponent < other.exponent;
    return baseValue < other.baseValue;
}

// The lower bound is tested first, so it wins if min is above max.
BigMoneyNew BigMoneyNew::Clamp(const BigMoneyNew& value, const BigMoneyNew& min, const BigMoneyNew& max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

std::string BigMoneyNew::ToString() const {
    // Room for the longest case: the largest double has 309 digits in fixed notation, plus a sign,
    // the point and two decimals.
    char text[400];
    char* end;
    if (exponent == 0) {
        // Truncated toward zero; printed from the double so a base past the 64-bit range
        // prints instead of overflowing the conversion. "+ 0.0" turns -0 into 0.
        end =
            std::to_chars(text, text + sizeof text, std::trunc(baseValue) + 0.0, std::chars_format::fixed, 0)
                .ptr;
        return std::string(text, end);
    }
    // Rounding to two decimals does not carry into the suffix: 999.999 at exponent 1 prints as
    // 1000.00K.
    if (baseValue != std::trunc(baseValue))
        end = std::to_chars(text, text + sizeof text, baseValue, std::chars_format::fixed, 2).ptr;
    else
        end = std::to_chars(text, text + sizeof text, baseValue, std::chars_format::fixed, 0).ptr;
    std::string result(text, end);
    // A negative exponent only comes from a value built that way; it reads as e-3, e-6...
    if (exponent > 0 && exponent < static_cast<int32_t>(suffixes.size()))
        result += suffixes[exponent];
    else
        result += "e" + std::to_string(int64_t{3} * exponent);
    return result;
}

void BigMoneyNew::Save(std::string_view key) const {
    char text[64];
    char* end = std::to_chars(text, text + sizeof text, baseValue).ptr;
    engine::Prefs::SetString(key, std::string(text, end) + "|" + std::to_string(exponent));
}

bool BigMoneyNew::Load(std::string_view key) {
    if (!engine::Prefs::HasKey(key)) return false;
    return ReadSavedForm(engine::Prefs::GetString(key));
}

// Parses into locals and assigns the fields only after every check has passed, which is how Load
// leaves the value unchanged on failure. "1500|0" is accepted and normalised to 1.5 at exponent 1.
bool BigMoneyNew::ReadSavedForm(std::string_view text) {
    size_t bar = text.find('|');
    if (bar == std::string_view::npos || text.find('|', bar + 1) != std::string_view::npos) return false;
    std::string_view baseText = text.substr(0, bar);
    std::string_view exponentText = text.substr(bar + 1);
    double base = 0;
    int32_t power = 0;
    auto [baseEnd, baseError] = std::from_chars(baseText.data(), baseText.data() + baseText.size(), base);
    auto [powerEnd, powerError] =
        std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), power);
    // Each number must use up its whole part, so trailing characters or an empty part refuse the
    // text.
    if (baseError != std::errc() || baseEnd != baseText.data() + baseText.size()) return false;
    if (powerError != std::errc() || powerEnd != exponentText.data() + exponentText.size()) return false;
    // A non-finite base would never normalise, and a negative exponent has no suffix.
    if (!std::isfinite(base) || power < 0) return false;
    baseValue = base;
    exponent = power;
    Normalize();
    return true;
}
