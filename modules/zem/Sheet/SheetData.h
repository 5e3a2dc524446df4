#pragma once
// Cell values of a spreadsheet range, as the values service answers them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace ZemExtension {

struct SheetData {
    std::string range;
    std::string majorDimension;
    std::vector<std::vector<std::string>> values;  // rows of cell texts

    // The trimmed second cell of the first row (two cells or more) whose trimmed first cell
    // is key; empty when none.
    std::string GetValue(std::string_view key) const;
    // Every cell after the first, trimmed, of each row of three cells or more keyed so.
    std::vector<std::string> GetValues(std::string_view key) const;

    // Nothing when the text is not such a reply.
    static std::optional<SheetData> Parse(std::string_view text);

    void Fields(engine::FieldVisitor& v) {
        v.Field("range", range);
        v.Field("majorDimension", majorDimension);
        v.Field("values", values);
    }
};

}  // namespace ZemExtension
