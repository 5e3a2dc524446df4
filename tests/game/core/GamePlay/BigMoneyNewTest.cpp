/*
 * Checks the arithmetic, text, ordering and saving of an amount held as a base times 1000 to the
 * power of its exponent, so (1.5, 1) stands for 1500. Most tests walk a table of cases, and a
 * mismatch prints both parts along with the text. The two-argument constructor keeps the parts as
 * given, which lets the tables hold amounts out of normal form, such as (1500, 1). The saving
 * tests share a fixture that switches to an in-memory preference store and empties it first.
 */
#include "game/core/GamePlay/BigMoneyNew.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "tests/game/core/GamePlay/BigMoneyPrinting.h"

namespace {

// Infinity divided by 1000 is still infinity, so a loop that waits for the base to drop below 1000
// would never end on it.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Sets exponent 1 without normalising: K(1500) stays (1500, 1) until something normalises it.
BigMoneyNew K(double base) {
    return BigMoneyNew(base, 1);
}
BigMoneyNew M(double base) {
    return BigMoneyNew(base, 2);
}

// A whole base prints without decimals and other bases with two, but at exponent 0 the fraction is
// cut off rather than rounded, so 7.9 gives "7".
TEST(BigMoneyNewTest, TextUsesSuffixesThenPowersOfTen) {
    struct Case {
        BigMoneyNew value;
        const char* text;
    };
    // An exponent without a suffix prints as a power of ten of three times its value: 12 gives
    // e36, 40 gives e120 and -1 gives e-3.
    const Case cases[] = {
        {K(1.5), "1.50K"},
        {M(15), "15M"},
        {K(999.999), "1000.00K"},  // rounds up past the range, not into the next suffix
        {BigMoneyNew(7.9, 0), "7"},
        {BigMoneyNew(999.9, 0), "999"},
        {BigMoneyNew(), "0"},
        {BigMoneyNew(2, 12), "2e36"},
        {BigMoneyNew(1, 8), "1bb"},
        {BigMoneyNew(1, 9), "1dd"},  // no "cc"
        {BigMoneyNew(4.5, 40), "4.50e120"},
        {BigMoneyNew(5, -1), "5e-3"},                     // built directly; no suffix below ""
        {BigMoneyNew(-0.5, 0), "0"},                      // truncated toward zero, no "-0"
        {BigMoneyNew(1e20, 0), "100000000000000000000"},  // past the 64-bit range
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.ToString(), c.text) << ::testing::PrintToString(c.value);
}

// The exponent counts the factors of 1000 taken out: 2.5e9 holds three, giving (2.5, 3). 999 stays
// at exponent 0 while 1000 already moves up, and a value below 1 keeps exponent 0.
TEST(BigMoneyNewTest, BuildingFromADoubleNormalises) {
    struct Case {
        double value;
        BigMoneyNew expected;
    };
    const Case cases[] = {
        {0, BigMoneyNew()}, {0.5, BigMoneyNew(0.5, 0)},   {999, BigMoneyNew(999, 0)},    {1000, K(1)},
        {1500, K(1.5)},     {2.5e9, BigMoneyNew(2.5, 3)}, {1.5e36, BigMoneyNew(1.5, 12)}};
    for (const Case& c : cases)
        EXPECT_EQ(BigMoneyNew(c.value), c.expected) << c.value;
}

// Normalising works in both directions: 1500 at exponent 1 becomes 1.5 at 2, and 0.5 at exponent 2
// becomes 500 at 1. Zero and infinity need an exit of their own, since no factor of 1000 brings
// either between 1 and 1000.
TEST(BigMoneyNewTest, NormalisingBringsTheBaseIntoRangeAndNeverHangs) {
    struct Case {
        BigMoneyNew value;
        BigMoneyNew expected;
    };
    const Case cases[] = {
        {K(1500), M(1.5)},
        {M(0.5), K(500)},
        {K(0.0005), BigMoneyNew(0.5, 0)},  // never below exponent 0
        {BigMoneyNew(0, 5), BigMoneyNew()},
        {M(-5), M(-5)},  // a negative base is left alone
        {BigMoneyNew(kInfinity, 1), BigMoneyNew(kInfinity, 1)},
    };
    for (const Case& c : cases) {
        BigMoneyNew value = c.value;
        value.Normalize();
        EXPECT_EQ(value, c.expected) << ::testing::PrintToString(c.value);
    }
}

TEST(BigMoneyNewTest, NegativeAmountsAndMultipliersAreRefusedLeavingTheValue) {
    BigMoneyNew money = K(2);
    // Besides the exact message, this checks the amount after the throw, so an operation that
    // changed the value before refusing would fail here.
    auto expectRefused = [&](auto operation, const char* message) {
        try {
            operation();
            ADD_FAILURE() << "no error for " << message;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), message);
        }
        EXPECT_EQ(money, K(2));
    };
    expectRefused([] { BigMoneyNew(-0.01); }, "Số tiền không thể âm");
    expectRefused([&] { money.Add(-1); }, "Số tiền không thể âm");
    expectRefused([&] { money.Multiply(-0.5); }, "Multiplier không được âm");
}

// The amount with the smaller exponent is scaled to the larger one before the bases are combined.
// For 1M minus 1K, 1K counts as 0.001 at exponent 2, leaving 0.999, which normalises to 999K. A
// difference below zero ends at zero, as 5K minus 1M shows.
TEST(BigMoneyNewTest, SumsAndDifferencesAlignToTheLargerExponent) {
    enum class Op { Add, Subtract };
    struct Case {
        BigMoneyNew left;
        Op op;
        BigMoneyNew right;
        BigMoneyNew expected;
    };
    const Case cases[] = {
        {K(5), Op::Subtract, M(1), BigMoneyNew()},
        {M(1), Op::Subtract, K(1), K(999)},
        {K(1), Op::Subtract, K(1), BigMoneyNew()},
        {BigMoneyNew(3, 0), Op::Subtract, BigMoneyNew(), BigMoneyNew(3, 0)},
        {BigMoneyNew(999, 0), Op::Add, BigMoneyNew(1, 0), K(1)},
        {M(1), Op::Add, K(500), M(1.5)},
        {K(500), Op::Add, M(1), M(1.5)},
        {BigMoneyNew(1, 11), Op::Add, BigMoneyNew(1, 0), BigMoneyNew(1, 11)},  // lost below precision
        {BigMoneyNew(), Op::Add, K(1500), K(1500)},  // a zero receiver takes the other as it is
        {K(2), Op::Add, BigMoneyNew(), K(2)},
    };
    // Each case runs the in-place form on a copy and the returning forms on the original, which
    // must still equal its earlier value afterwards.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.left) + (c.op == Op::Add ? " + " : " - ") +
                     ::testing::PrintToString(c.right));
        const BigMoneyNew before = c.left;
        BigMoneyNew inPlace = c.left;
        if (c.op == Op::Add) {
            inPlace.Add(c.right);
            EXPECT_EQ(c.left.AddBy(c.right), c.expected);
            EXPECT_EQ(c.left.AddNew(c.right), c.expected);
        } else {
            inPlace.Subtract(c.right);
            EXPECT_EQ(c.left.SubtractBy(c.right), c.expected);
        }
        EXPECT_EQ(inPlace, c.expected);
        EXPECT_EQ(c.left, before);
    }
    // The overload taking a plain number normalises as well: 999 + 1 reaches 1000 and becomes (1,
    // 1).
    BigMoneyNew money(999, 0);
    money.Add(1);
    EXPECT_EQ(money, K(1));
}

// Bases multiply and exponents add, so 2K times 3M is 6 at exponent 3.
TEST(BigMoneyNewTest, ProductsNormaliseExceptTheStaticOneAndMultiplyByNeverStepsDown) {
    BigMoneyNew money = K(2);
    money.Multiply(M(3));
    EXPECT_EQ(money, BigMoneyNew(6, 3));
    money.Multiply(BigMoneyNew());  // a zero other leaves the receiver
    EXPECT_EQ(money, BigMoneyNew(6, 3));
    money.Multiply(0.5);
    EXPECT_EQ(money, BigMoneyNew(3, 3));
    // 3 times 0.0005 is 0.0015 at exponent 3, and one step down makes it 1.5 at exponent 2.
    money.Multiply(0.0005);  // steps down again
    EXPECT_EQ(money, M(1.5));
    // A plain zero clears the amount, unlike the zero amount above, which is ignored. Callers must
    // not swap one overload for the other.
    money.Multiply(0.0);
    EXPECT_EQ(money, BigMoneyNew());

    // MultiplyBy steps up, turning 3000 at exponent 1 into 3 at 2, but leaves 0.005 at exponent 1
    // instead of turning it into 5 at 0.
    EXPECT_EQ(K(1.5).MultiplyBy(2000), M(3));
    EXPECT_EQ(K(5).MultiplyBy(0.001), BigMoneyNew(0.005, 1));
    EXPECT_EQ(K(5).MultiplyBy(kInfinity), BigMoneyNew(kInfinity, 1));  // returns, does not loop

    // The static form scales the base alone, so 5000 stays at exponent 1. Because ordering looks
    // at exponents first, such a result needs normalising before it is compared.
    EXPECT_EQ(BigMoneyNew::Multiply(K(5), 1000), K(5000));
    EXPECT_EQ(BigMoneyNew::Multiply(K(5), 0), BigMoneyNew());
}

// Bases divide and exponents subtract: 5M by 1K is 5 at exponent 1, while the plain ratio is 5000.
// For 1K by 2M the exponent would be -1, so 0.5 is brought back to exponent 0 as 0.0005. With
// exponent 400 the quotient still fits its two parts, but the ratio as one double does not.
TEST(BigMoneyNewTest, QuotientsAndDivisionByZero) {
    struct Case {
        BigMoneyNew left;
        BigMoneyNew right;
        BigMoneyNew expected;
        double ratio;
    };
    const Case cases[] = {
        {M(5), K(1), K(5), 5000},
        {BigMoneyNew(10, 0), BigMoneyNew(4, 0), BigMoneyNew(2.5, 0), 2.5},
        {K(1), M(2), BigMoneyNew(0.0005, 0), 0.0005},
        {BigMoneyNew(50, 0), BigMoneyNew(100, 0), BigMoneyNew(0.5, 0), 0.5},
        {BigMoneyNew(1, 400), BigMoneyNew(1, 0), BigMoneyNew(1, 400), kInfinity},  // 1000^400 overflows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.left) + " / " + ::testing::PrintToString(c.right));
        EXPECT_EQ(c.left.Divide(c.right), c.expected);
        BigMoneyNew inPlace = c.left;
        inPlace.DivideBy(c.right);
        EXPECT_EQ(inPlace, c.expected);
        EXPECT_DOUBLE_EQ(c.left.DividePercent(c.right), c.ratio);
    }

    // On a zero divisor Divide returns zero, DivideBy keeps the receiver and DividePercent gives
    // 0. The three calls together log two warnings, not three.
    engine::LogCapture log;
    EXPECT_EQ(K(5).Divide(BigMoneyNew()), BigMoneyNew());
    BigMoneyNew money = K(5);
    money.DivideBy(BigMoneyNew());
    EXPECT_EQ(money, K(5));
    EXPECT_EQ(money.DividePercent(BigMoneyNew()), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Không thể chia cho null hoặc 0."));
}

// Bases matter only between equal exponents. That orders amounts by worth as long as both are in
// normal form; 1500K is worth more than 1M yet compares below it.
TEST(BigMoneyNewTest, ComparisonLooksAtExponentsFirst) {
    EXPECT_LT(BigMoneyNew(999, 0), K(1));
    EXPECT_LT(K(1.5), K(2));
    EXPECT_GT(M(1), K(999.9));
    EXPECT_LE(K(2), K(2));
    EXPECT_GE(K(2), K(2));
    EXPECT_TRUE(K(2).GreaterOrEqual(K(1.99)));
    EXPECT_FALSE(K(1.99).GreaterOrEqual(K(2)));
    EXPECT_LT(K(1500), M(1));  // out of normal form: the exponent decides

    struct Case {
        BigMoneyNew value;
        BigMoneyNew expected;
    };
    // The three cases lie below, inside and above the range: 5 is raised to 1K, 5K passes through
    // and 1M is lowered to 10K.
    for (const Case& c : {Case{BigMoneyNew(5, 0), K(1)}, Case{K(5), K(5)}, Case{M(1), K(10)}})
        EXPECT_EQ(BigMoneyNew::Clamp(c.value, K(1), K(10)), c.expected) << ::testing::PrintToString(c.value);
}

class BigMoneySavingTest : public ::testing::Test {
protected:
    // The in-memory store must be chosen before the deletion, or DeleteAll would empty whichever
    // store was active until then.
    BigMoneySavingTest() {
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
    }
};

// The text is the base, a bar and the exponent. The base gets just the digits needed to read back
// the same double: 17 for 0.1 + 0.2, but 16 for a third.
TEST_F(BigMoneySavingTest, SavedFormIsTheShortestRoundTripBase) {
    struct Case {
        BigMoneyNew value;
        const char* text;
    };
    const Case cases[] = {{M(1.5), "1.5|2"},
                          {BigMoneyNew(), "0|0"},
                          {BigMoneyNew(0.1 + 0.2, 0), "0.30000000000000004|0"},
                          {BigMoneyNew(1.0 / 3, 0), "0.3333333333333333|0"},
                          {BigMoneyNew(999.999, 11), "999.999|11"}};
    for (const Case& c : cases) {
        c.value.Save("amount");
        EXPECT_EQ(engine::Prefs::GetString("amount"), c.text);
        // Starting from (7, 7) shows that Load replaces both parts, even when the saved amount is
        // zero.
        BigMoneyNew back(7, 7);
        ASSERT_TRUE(back.Load("amount")) << c.text;
        EXPECT_EQ(back, c.value) << c.text;  // exactly the same double
    }
}

// Accepted texts have exactly two fields: a finite base and a whole, non-negative exponent that
// fits its type, with nothing after it. A failed Load returns false and keeps the old amount, so a
// caller can set a default beforehand.
TEST_F(BigMoneySavingTest, LoadRefusesDamagedTextsAndLeavesTheValue) {
    struct Case {
        const char* text;
        bool loads;
        BigMoneyNew expected;
    };
    const BigMoneyNew before = M(7);
    const Case cases[] = {
        {"3.2|1", true, K(3.2)},    {"2500|0", true, K(2.5)},  // normalised on load
        {"3.2", false, before},     {"x|1", false, before},    {"1e400|0", false, before},
        {"nan|0", false, before},   {"inf|0", false, before},  {"3.2|-1", false, before},
        {"3.2|1|1", false, before}, {"3.2|1x", false, before}, {"3.2|99999999999", false, before},
        {"", false, before},
    };
    for (const Case& c : cases) {
        engine::Prefs::SetString("amount", c.text);
        BigMoneyNew value = before;
        EXPECT_EQ(value.Load("amount"), c.loads) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
    engine::Prefs::SetInt("amount", 5);  // written as another type
    BigMoneyNew value = before;
    EXPECT_FALSE(value.Load("amount"));
    EXPECT_FALSE(value.Load("absent"));
    EXPECT_EQ(value, before);
}

}  // namespace
