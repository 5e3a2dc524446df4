#pragma once
// A big amount: baseValue × 1000^exponent, printed with short suffixes (1.50K, 15M).
// Money, experience, damage and hit points use it. Normal form: zero with exponent 0, a base
// in [1, 1000), or a base in (0, 1) at exponent 0. Most operations normalise their result; a
// value built from a base and an exponent stays as built. Operations named "By" or "New"
// return a new value; the others change the receiver.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class BigMoneyNew {
public:
    // Indexed by exponent; there is no "cc": "dd" is 1000^9.
    static constexpr std::array<std::string_view, 12> suffixes = {"",  "K",  "M",  "B",  "T",  "P",
                                                                  "E", "aa", "bb", "dd", "ee", "ff"};

    double baseValue = 0;
    int32_t exponent = 0;

    BigMoneyNew() = default;
    // Throws std::invalid_argument for a negative value.
    explicit BigMoneyNew(double value);
    // Stored exactly, not normalised.
    BigMoneyNew(double base, int32_t exponentOf1000) : baseValue(base), exponent(exponentOf1000) {}

    // A zero other leaves the receiver unchanged (or gives a copy of it).
    void Add(const BigMoneyNew& other);
    BigMoneyNew AddBy(const BigMoneyNew& other) const;
    BigMoneyNew AddNew(const BigMoneyNew& other) const;
    // Throws std::invalid_argument for a negative value.
    void Add(int value);
    // Would truncate to Add(int); write Add(BigMoneyNew(value)).
    void Add(double value) = delete;
    // Never goes below zero.
    void Subtract(const BigMoneyNew& other);
    BigMoneyNew SubtractBy(const BigMoneyNew& other) const;
    // Throws std::invalid_argument for a negative multiplier.
    void Multiply(double multiplier);
    // Raises the exponent while the base is at least 1000, never lowers it.
    BigMoneyNew MultiplyBy(double factor) const;
    void Multiply(const BigMoneyNew& other);
    // Zero for a multiplier of 0; otherwise a's base times the multiplier, not normalised.
    static BigMoneyNew Multiply(const BigMoneyNew& a, double multiplier);
    // By zero: a warning, and a zero result (Divide) or an unchanged receiver (DivideBy).
    BigMoneyNew Divide(const BigMoneyNew& other) const;
    void DivideBy(const BigMoneyNew& other);
    // The ratio as a plain double, 0 for a zero other; for bar fills.
    double DividePercent(const BigMoneyNew& other) const;
    bool IsZero() const { return baseValue == 0; }

    void Normalize();

    // Exponents first, bases only when the exponents are equal.
    bool operator<(const BigMoneyNew& other) const;
    bool operator>(const BigMoneyNew& other) const { return other < *this; }
    bool operator<=(const BigMoneyNew& other) const { return !(other < *this); }
    bool operator>=(const BigMoneyNew& other) const { return !(*this < other); }
    bool GreaterOrEqual(const BigMoneyNew& other) const { return *this >= other; }
    bool operator==(const BigMoneyNew& other) const = default;
    static BigMoneyNew Clamp(const BigMoneyNew& value, const BigMoneyNew& min, const BigMoneyNew& max);

    // 7 at exponent 0 (truncated), 1.50K with a fraction, 15M without, 2e36 from exponent 12.
    std::string ToString() const;

    // Writes "base|exponent", the base in the shortest text that reads back to the same double.
    void Save(std::string_view key) const;
    // False, and the value unchanged, when the key is absent or its text is not two parts
    // "base|exponent" with a finite base and an exponent of 0 or more.
    bool Load(std::string_view key);

private:
    bool ReadSavedForm(std::string_view text);
};
