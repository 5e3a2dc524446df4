/*
 * Looks up values in rows of cell texts by the key in the first cell, and builds such rows from
 * JSON. Cells are trimmed at lookup, not at parsing, so values keeps the text as received; the key
 * passed in is compared untrimmed.
 */
#include "modules/zem/Sheet/SheetData.h"

#include "engine/data/JsonRecord.h"

namespace ZemExtension {

namespace {
std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    // A blank cell has no first character to keep, and substr would throw on npos.
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}
}  // namespace

std::string SheetData::GetValue(std::string_view key) const {
    for (const auto& row : values) {
        if (row.size() >= 2 && Trim(row[0]) == key) return Trim(row[1]);
    }
    return {};
}

std::vector<std::string> SheetData::GetValues(std::string_view key) const {
    std::vector<std::string> out;
    // Rows that repeat the key add up in order: {k, 1, 2} and {k, 3, 4} give 1, 2, 3, 4.
    for (const auto& row : values) {
        if (row.size() < 3 || Trim(row[0]) != key) continue;
        for (size_t i = 1; i < row.size(); ++i)
            out.push_back(Trim(row[i]));
    }
    return out;
}

std::optional<SheetData> SheetData::Parse(std::string_view text) {
    engine::JsonResult<SheetData> read = engine::FromJson<SheetData>(text);
    // A result that carries both a value and an error is refused as a whole.
    if (!read.value || !read.error.empty()) return std::nullopt;
    return std::move(read.value);
}

}  // namespace ZemExtension
