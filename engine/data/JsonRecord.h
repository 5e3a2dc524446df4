#pragma once
// Records as JSON text: fields by name in declaration order, no blanks
// ({"value":-8585923412547645440}), 64-bit integers exact, floats in their shortest
// round-trip form. Reading never throws.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/FieldVisitor.h"

namespace engine {

template <class T>
struct JsonResult {
    // Empty when the text is not a JSON object. Otherwise a new record: absent members keep
    // the starting record's values, and so do unreadable ones (named in error).
    std::optional<T> value;
    std::string error;  // empty when every member read cleanly
};

namespace detail {
std::string WriteRecord(const std::function<void(FieldVisitor&)>& fields);
// Returns false when the text is not a JSON object; errors collects every problem.
bool ReadRecord(std::string_view text, const std::function<void(FieldVisitor&)>& fields, std::string& errors);
}  // namespace detail

template <Reflected T>
std::string ToJson(const T& record) {
    // Fields() serves reading too, so it is not const; the writer only reads.
    T& fields = const_cast<T&>(record);
    return detail::WriteRecord([&](FieldVisitor& visitor) { fields.Fields(visitor); });
}

template <Reflected T>
JsonResult<T> FromJson(std::string_view text, T record = T{}) {
    JsonResult<T> result;
    if (detail::ReadRecord(
            text, [&](FieldVisitor& visitor) { record.Fields(visitor); }, result.error))
        result.value = std::move(record);
    return result;
}

}  // namespace engine
