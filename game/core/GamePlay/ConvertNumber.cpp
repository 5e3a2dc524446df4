/*
 * Turns authored texts into amounts and converts between amounts and plain doubles. Read does the
 * work for both ParseToBigMoney overloads: it trims, finds the suffix, hands the rest to
 * ReadNumber and sorts the result into read, unreadable or refused. The overloads differ only in
 * what they log. ParseMoneyString uses the same suffix and number helpers but goes around Read, so
 * it neither refuses nor logs anything.
 */
#include "game/core/GamePlay/ConvertNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace {

constexpr std::string_view kSpaces = " \t\n\v\f\r";

// The result is a view into the caller's text; a text of spaces alone gives an empty view.
std::string_view Trim(std::string_view text) {
    size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    std::string_view end = text.substr(text.size() - suffix.size());
    for (size_t i = 0; i < suffix.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(end[i]) != lower(suffix[i])) return false;
    }
    return true;
}

// The exponent of the suffix that ends the text, 0 for none. Two-letter suffixes are tried
// first, so "1.5BB" is 1.5bb, not 1.5B with "1.5B" left over.
int SuffixIndex(std::string_view text) {
    // Stops before index 0, whose empty suffix would match every text. A final "e" counts as a
    // suffix, so "1.5e" is 1.5 at exponent 6, while "1e3" has no suffix and reads as 1000.
    for (int i = static_cast<int>(BigMoneyNew::suffixes.size()) - 1; i >= 1; --i) {
        if (EndsWithIgnoringCase(text, BigMoneyNew::suffixes[i])) return i;
    }
    return 0;
}

// A whole number text as sheets write it: spaces around, a leading sign, "," between
// thousands, a decimal point, an exponent. Independent of the C locale.
std::optional<double> ReadNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts no leading plus, so it is removed here. The second check keeps "+-5"
    // from reading as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::nullopt;
    }
    // Declared outside the block because the text view points into it until the number has been
    // parsed.
    std::string withoutSeparators;
    if (text.find(',') != std::string_view::npos) {
        // Commas are dropped only before the first point or exponent letter: "1,500.5" reads as
        // 1500.5, while the comma in "1.5,0" stays and makes the text unreadable. Their spacing is
        // not checked, so "1,5" reads as 15.
        size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != ',' || i > wholeEnd) withoutSeparators += text[i];
        }
        text = withoutSeparators;
    }
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || end != text.data() + text.size()) return std::nullopt;
    // A number past the double's range is a number still: it reads as infinite and is refused.
    if (error == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
    if (error != std::errc()) return std::nullopt;
    return value;
}

// The outcome of one parse. The value stays zero unless the outcome is Read, and inNormalForm
// describes the text as written, not the value, which is normalised by then.
struct Reading {
    enum class Outcome { Read, Unreadable, Refused };
    Outcome outcome = Outcome::Unreadable;
    BigMoneyNew value;
    bool inNormalForm = true;
};

Reading Read(std::string_view text) {
    text = Trim(text);
    int exponent = SuffixIndex(text);
    std::optional<double> number =
        ReadNumber(text.substr(0, text.size() - BigMoneyNew::suffixes[exponent].size()));
    Reading reading;
    if (!number) return reading;
    if (!std::isfinite(*number) || *number < 0) {
        reading.outcome = Reading::Outcome::Refused;
        return reading;
    }
    reading.outcome = Reading::Outcome::Read;
    reading.value = BigMoneyNew(*number, exponent);
    // Judged on the number before Normalize changes it: "1500K" is out of form and becomes 1.5M. A
    // text without a suffix passes at any size, and so does zero with any suffix.
    reading.inNormalForm = exponent == 0 || *number == 0 || (*number >= 1 && *number < 1000);
    reading.value.Normalize();
    return reading;
}

void LogRefused(std::string_view text, std::string_view where) {
    engine::Log::Error(
        engine::Format("Amount '{0}'{1} is negative or not a finite number; read as 0", text, where));
}

}  // namespace

// An unreadable text gives zero silently here; only a refused number is logged.
BigMoneyNew MoneyNew::ConvertNumber::ParseToBigMoney(std::string_view text) {
    Reading reading = Read(text);
    if (reading.outcome == Reading::Outcome::Refused) LogRefused(text, "");
    return reading.value;
}

BigMoneyNew MoneyNew::ConvertNumber::ParseToBigMoney(std::string_view text, std::string_view asset,
                                                     std::string_view field) {
    Reading reading = Read(text);
    std::string where = engine::Format(" in '{0}' field '{1}'", asset, field);
    switch (reading.outcome) {
        case Reading::Outcome::Refused:
            LogRefused(text, where);
            break;
        case Reading::Outcome::Unreadable:
            engine::Log::Warning(
                engine::Format("Amount '{0}'{1} does not read as a number; read as 0", text, where));
            break;
        case Reading::Outcome::Read:
            if (!reading.inNormalForm)
                engine::Log::Warning(engine::Format("Amount '{0}'{1} is not in normal form; read as {2}",
                                                    text, where, reading.value.ToString()));
            break;
    }
    return reading.value;
}

// The text is not trimmed first, so the suffix must be its very last characters; spaces before it
// are fine, as in "2 K", which gives 2000.
double MoneyNew::ConvertNumber::ParseMoneyString(std::string_view text) {
    int exponent = SuffixIndex(text);
    std::optional<double> number =
        ReadNumber(text.substr(0, text.size() - BigMoneyNew::suffixes[exponent].size()));
    if (!number) return 0;
    // The single-precision power is exact up to 1000^3; for "1T" the factor is 999999995904 rather
    // than 10^12.
    return *number * static_cast<float>(std::pow(1000.0, exponent));
}

BigMoneyNew MoneyNew::ConvertNumber::FromDouble(double value) {
    // Written as a negated comparison so that NaN is caught too. Negative values stop here and
    // never reach the constructor, which would throw.
    if (!(value > 0) || !std::isfinite(value)) return BigMoneyNew();
    return BigMoneyNew(value);
}

// The result becomes infinite once the amount passes the double's range.
double MoneyNew::ConvertNumber::ToDouble(const BigMoneyNew& bigMoney) {
    return bigMoney.baseValue * std::pow(1000.0, bigMoney.exponent);
}
