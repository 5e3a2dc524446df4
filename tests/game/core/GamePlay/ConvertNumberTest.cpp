/*
 * Checks the conversions between texts such as "2.5M", big amounts and plain doubles.
 * ParseToBigMoney returns a normalised amount, or zero for a text it cannot use, and logs an error
 * for negative or non-finite input. Given an asset and field name, it also warns about texts that
 * do not read or are out of normal form. ParseMoneyString returns a double and does not trim its
 * input.
 */
#include "game/core/GamePlay/ConvertNumber.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "tests/game/core/GamePlay/BigMoneyPrinting.h"

namespace {

using Convert = MoneyNew::ConvertNumber;

// Outer spaces, letter case and thousands commas do not matter. The suffix sets the exponent and
// normalising follows: 1500K is 1500 at exponent 1, then 1.5 at 2. A bare E is a suffix for
// exponent 6, but digits after it make it a power of ten.
TEST(ConvertNumberTest, ParsesSuffixedTextsIntoNormalForm) {
    struct Case {
        const char* text;
        BigMoneyNew expected;
        bool refused;  // logged as an error
    };
    const Case cases[] = {
        {" 2.5m ", BigMoneyNew(2.5, 2), false},
        {"1.5BB", BigMoneyNew(1.5, 8), false},  // "bb" wins over "B"
        {"1.5Dd", BigMoneyNew(1.5, 9), false},
        {"2E", BigMoneyNew(2, 6), false},
        {"2e3", BigMoneyNew(2, 1), false},  // an exponent, not a suffix
        {"1500", BigMoneyNew(1.5, 1), false},
        {"1,500.5", BigMoneyNew(1.5005, 1), false},
        {"+3M", BigMoneyNew(3, 2), false},
        {"1500K", BigMoneyNew(1.5, 2), false},
        {"0.5K", BigMoneyNew(500, 0), false},
        {"0K", BigMoneyNew(), false},
        {"abcK", BigMoneyNew(), false},
        {"K", BigMoneyNew(), false},
        {"", BigMoneyNew(), false},
        {"1.5.5K", BigMoneyNew(), false},
        {"-5K", BigMoneyNew(), true},
        {"-5", BigMoneyNew(), true},
        {"inf", BigMoneyNew(), true},
        {"nanK", BigMoneyNew(), true},
        {"1e400", BigMoneyNew(), true},
    };
    for (const Case& c : cases) {
        // A fresh capture per case keeps the counts apart. Unreadable texts give zero without any
        // log here, because no asset or field is named.
        engine::LogCapture log;
        EXPECT_EQ(Convert::ParseToBigMoney(c.text), c.expected) << "'" << c.text << "'";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.refused ? 1 : 0) << "'" << c.text << "'";
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "'" << c.text << "'";
    }
    // Once normalised, a suffixed amount below 1 of its suffix compares as what it is.
    EXPECT_LT(Convert::ParseToBigMoney("0.5K"), Convert::ParseToBigMoney("600"));
}

TEST(ConvertNumberTest, AuthoredAmountsThatNeedAttentionNameTheirAssetAndField) {
    struct Case {
        const char* text;
        engine::LogLevel level;
        const char* says;  // empty: nothing logged
    };
    const Case cases[] = {
        {"2.5M", engine::LogLevel::Warning, ""},
        {"1500K", engine::LogLevel::Warning, "not in normal form; read as 1.50M"},
        {"0.5K", engine::LogLevel::Warning, "not in normal form; read as 500"},
        {"abcK", engine::LogLevel::Warning, "does not read as a number"},
        {"-5K", engine::LogLevel::Error, "negative or not a finite number"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        Convert::ParseToBigMoney(c.text, "police_bot", "moneyDrop");
        // This row expects silence, so its level is not used, and the checks below would have no
        // entry to look at.
        if (*c.says == 0) {
            EXPECT_TRUE(log.Entries().empty()) << c.text;
            continue;
        }
        // An assertion that stops the test, since the next line reads the first entry.
        ASSERT_EQ(log.Entries().size(), 1u) << c.text;
        EXPECT_EQ(log.Entries()[0].level, c.level) << c.text;
        EXPECT_TRUE(log.Contains(c.level, "'" + std::string(c.text) + "' in 'police_bot' field 'moneyDrop'"))
            << c.text;
        EXPECT_TRUE(log.Contains(c.level, c.says)) << log.Entries()[0].text;
    }
}

// The suffix's power of 1000 is rounded to a float before multiplying. A million is exact in a
// float, so 2.5M is too, but 1000^4 lands on 999999995904.
TEST(ConvertNumberTest, PlainDoublesUseASinglePrecisionPowerAndNoTrimming) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"2.5M", 2.5e6},
        {"1T", 999999995904.0},  // 1000^4 rounded to single precision
        {"1.5bb", 1.5 * static_cast<double>(1e24f)},
        {"1500", 1500},
        {"2.5m ", 0},  // not trimmed, so no suffix ends it and the whole text does not read
        {"abcK", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Convert::ParseMoneyString(c.text), c.expected) << "'" << c.text << "'";
}

TEST(ConvertNumberTest, DoublesConvertBothWays) {
    struct Case {
        double value;
        BigMoneyNew expected;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {2.5e6, BigMoneyNew(2.5, 2)}, {0.5, BigMoneyNew(0.5, 0)},
        {0, BigMoneyNew()},           {-3, BigMoneyNew()},
        {infinity, BigMoneyNew()},    {std::numeric_limits<double>::quiet_NaN(), BigMoneyNew()}};
    for (const Case& c : cases)
        EXPECT_EQ(Convert::FromDouble(c.value), c.expected) << c.value;
    EXPECT_EQ(Convert::ToDouble(BigMoneyNew(2.5, 2)), 2.5e6);
    EXPECT_EQ(Convert::ToDouble(BigMoneyNew(1500, 1)), 1.5e6);
}

}  // namespace
