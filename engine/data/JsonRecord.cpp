/*
 * Writes reflected fields as compact JSON text and reads them back, gathering problems in one
 * string where asset loading would log them. Text that is no object fails the whole read; a bad
 * field only adds to the string.
 */
#include "engine/data/JsonRecord.h"

#include "engine/data/JsonFields.h"

namespace engine::detail {

namespace {

class RecordContext final : public JsonReadContext {
public:
    explicit RecordContext(std::string& errors) : errors_(errors) {}
    void Error(std::string_view fieldPath, std::string_view message) override {
        // Joins problems into one line: field "a": expected a number; field "b": expected a text.
        if (!errors_.empty()) errors_ += "; ";
        errors_ += "field \"" + std::string(fieldPath) + "\": " + std::string(message);
    }

private:
    std::string& errors_;
};

}  // namespace

std::string WriteRecord(const std::function<void(FieldVisitor&)>& fields) {
    // Text that is not UTF-8 would make the writer throw; it is replaced instead.
    return WriteFields(fields).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool ReadRecord(std::string_view text, const std::function<void(FieldVisitor&)>& fields,
                std::string& errors) {
    Json node;
    try {
        node = Json::parse(text);
    } catch (const Json::exception& error) {
        errors = std::string("malformed JSON: ") + error.what();
        return false;
    }
    if (!node.is_object()) {
        errors = "expected a JSON object";
        return false;
    }
    RecordContext context(errors);
    JsonFieldReader reader(node, context);
    fields(reader);
    // True even when fields were reported, so callers must look at errors as well.
    return true;
}

}  // namespace engine::detail
