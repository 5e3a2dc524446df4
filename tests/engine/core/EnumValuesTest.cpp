/*
 * Checks IsEnumValue against a plain enum, one with gaps and a set of flags. A single table can
 * cover all three because each row holds a pointer to the instantiation for its enum, and numbers
 * are passed as long long, so values that the enum could not hold can be tried as well.
 */
#include "engine/core/EnumValues.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace engine {
namespace {

enum class Mood { Calm, Angry };
enum class Sparse { First = 0, Later = 5, Last = 255 };
enum class Freeze : uint32_t { None = 0, X = 1 << 1, Y = 1 << 2, Both = X | Y, High = 1u << 31 };
constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

TEST(EnumValuesTest, OnlyNamedValuesOrCombinationsOfNamedFlagsAreValues) {
    struct Case {
        bool (*isValue)(long long);
        long long value;
        bool expected;
    };
    // For Freeze, 6 is 2 | 4 and passes, while 1 and 8 are bits that no flag names. The top bit
    // arrives as a positive 2147483648, and -2 fails because it also sets unnamed bits.
    const Case cases[] = {
        {&IsEnumValue<Mood>, 0, true},          {&IsEnumValue<Mood>, 1, true},
        {&IsEnumValue<Mood>, 2, false},         {&IsEnumValue<Mood>, -1, false},
        {&IsEnumValue<Sparse>, 5, true},        {&IsEnumValue<Sparse>, 255, true},
        {&IsEnumValue<Sparse>, 3, false},       {&IsEnumValue<Sparse>, 256, false},
        {&IsEnumValue<Freeze>, 0, true},        {&IsEnumValue<Freeze>, 6, true},
        {&IsEnumValue<Freeze>, 1u << 31, true}, {&IsEnumValue<Freeze>, 1, false},
        {&IsEnumValue<Freeze>, 8, false},       {&IsEnumValue<Freeze>, -2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.isValue(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace engine
