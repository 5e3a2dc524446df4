#pragma once
// The saved form of a date: the record {"value":N}, N the date's binary form.
#include <cstdint>

#include "engine/core/FieldVisitor.h"
#include "modules/zem/Common/DateTime.h"

namespace ZemExtension {

struct JsonDateTime {
    int64_t value = 0;

    JsonDateTime() = default;
    JsonDateTime(const DateTime& date) : value(date.ToBinary()) {}
    operator DateTime() const { return DateTime::FromBinary(value); }

    void Fields(engine::FieldVisitor& v) { v.Field("value", value); }
};

}  // namespace ZemExtension
