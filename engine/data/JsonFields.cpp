/*
 * Turns reflected fields into JSON and back with two visitors over the same field list. The writer
 * stores each visited value in a node and gives nested records and list elements writers of their
 * own. The reader looks fields up by name, reports what does not fit to its context and leaves
 * that field as it was. Nested readers share the context and extend the path, so an error deep in
 * a file names its full place. On both sides an empty name means the node itself, which is how
 * list elements are handled.
 */
#include "engine/data/JsonFields.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "engine/data/Resources.h"

namespace engine {

namespace {

// JSON has no number for these; nlohmann would write null, which reads back as no number.
Json NonFinite(double value) {
    // NaN has to be tested first: it compares false with everything, so the next line would call
    // it "-Infinity".
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

// Past this a double rounds to no float: halfway between the largest float and 2^128.
constexpr double kFloatLimit = 0x1.ffffffp127;

// Matches the exact spellings NonFinite writes. Other text, even "1.5" or "nan", gives nullopt and
// is reported by the reader as no number.
std::optional<double> NonFiniteFromText(const std::string& text) {
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

Json JsonNumber(double value) {
    return std::isfinite(value) ? Json(value) : NonFinite(value);
}

// The shortest text that reads back as the same float, held in the double JSON stores.
Json ShortestFloat(float value) {
    // Widening the float directly would expose its rounding error: 0.1f would be written as
    // 0.10000000149011612. Going through its shortest text, "0.1", gives the double 0.1, which
    // still narrows to the same float.
    if (!std::isfinite(value)) return NonFinite(value);
    char text[32];
    // to_chars writes no terminator but strtod needs one, so one byte of the buffer is held back
    // for it.
    auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

class JsonFieldWriter final : public FieldVisitor {
public:
    explicit JsonFieldWriter(Json& node) : node_(node) {}

    void Visit(std::string_view name, bool& value) override { Put(name, value); }
    void Visit(std::string_view name, int& value) override { Put(name, value); }
    void Visit(std::string_view name, int64_t& value) override { Put(name, value); }
    void Visit(std::string_view name, float& value) override { Put(name, ShortestFloat(value)); }
    void Visit(std::string_view name, double& value) override { Put(name, JsonNumber(value)); }
    void Visit(std::string_view name, std::string& value) override { Put(name, value); }
    void Visit(std::string_view name, Vector2& v) override {
        Put(name, Json{{"x", ShortestFloat(v.x)}, {"y", ShortestFloat(v.y)}});
    }
    void Visit(std::string_view name, Vector3& v) override {
        Put(name, Json{{"x", ShortestFloat(v.x)}, {"y", ShortestFloat(v.y)}, {"z", ShortestFloat(v.z)}});
    }
    void Visit(std::string_view name, Quaternion& q) override {
        Put(name, Json{{"x", ShortestFloat(q.x)},
                       {"y", ShortestFloat(q.y)},
                       {"z", ShortestFloat(q.z)},
                       {"w", ShortestFloat(q.w)}});
    }
    void Visit(std::string_view name, Color& c) override {
        Put(name, Json{{"r", ShortestFloat(c.r)},
                       {"g", ShortestFloat(c.g)},
                       {"b", ShortestFloat(c.b)},
                       {"a", ShortestFloat(c.a)}});
    }
    void VisitRecord(std::string_view name, const std::function<void(FieldVisitor&)>& fields) override {
        Put(name, WriteFields(fields));
    }
    void VisitList(std::string_view name, ListSlot& list) override {
        Json array = Json::array();
        // Each element is written in place through the reference emplace_back returns. That
        // reference is used up before the next emplace_back, which may move the array's storage.
        for (size_t i = 0; i < list.Size(); ++i) {
            JsonFieldWriter element(array.emplace_back());
            list.VisitElement(element, i);
        }
        Put(name, std::move(array));
    }
    // The target's identity is not written, so reading this output back clears the reference.
    void VisitReference(std::string_view name, ReferenceSlot&) override { Put(name, nullptr); }
    void VisitAsset(std::string_view name, AssetSlot& asset) override {
        if (asset.Get())
            Put(name, asset.Get()->Path());
        else
            Put(name, nullptr);
    }

private:
    // An empty name is a list element: the node itself.
    void Put(std::string_view name, Json value) {
        if (name.empty())
            node_ = std::move(value);
        else
            node_[std::string(name)] = std::move(value);
    }
    Json& node_;
};

}  // namespace

Json WriteFields(const std::function<void(FieldVisitor&)>& fields) {
    // Starts as an object so that a type without fields gives {} and not null.
    Json node = Json::object();
    JsonFieldWriter writer(node);
    fields(writer);
    return node;
}

// Used by contexts that do not override it, such as those of records and data assets. A null
// reference never gets here, because VisitReference handles it first.
void JsonReadContext::ResolveReference(std::string_view fieldPath, const Json&, ReferenceSlot&) {
    Error(fieldPath, "references can only be read from a template or scene");
}

// Tells two failures apart: nothing could be loaded from the path, or the slot refused the loaded
// asset because of its type. The messages use the path, since asset has been moved from by then.
void JsonReadContext::ResolveAsset(std::string_view fieldPath, std::string_view path, AssetSlot& slot) {
    std::shared_ptr<Asset> asset = Resources::LoadAny(path);
    if (!asset)
        Error(fieldPath, "no asset at \"" + std::string(path) + "\"");
    else if (!slot.Set(std::move(asset)))
        Error(fieldPath, "\"" + std::string(path) + "\" is not of the field's type");
}

// Node and context are held by reference and must outlive the reader. The path is the place of
// node in the file, empty at the top.
JsonFieldReader::JsonFieldReader(const Json& node, JsonReadContext& context, std::string path)
    : node_(node), context_(context), path_(std::move(path)) {}

// Null means absent, and callers then return without an error so the field keeps its value. A node
// that is not an object counts as having no members.
const Json* JsonFieldReader::Member(std::string_view name) const {
    if (name.empty()) return &node_;
    if (!node_.is_object()) return nullptr;
    auto found = node_.find(name);
    return found == node_.end() ? nullptr : &*found;
}

// With path_ "items[2]", the name "speed" gives "items[2].speed" and an empty name gives
// "items[2]".
std::string JsonFieldReader::PathOf(std::string_view name) const {
    if (name.empty()) return path_;
    return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
}

// Shared by the int, int64_t, float and double visits. It assigns value only after type and range
// have been checked, so a failed read leaves it untouched.
template <class T>
void JsonFieldReader::Number(std::string_view name, T& value) {
    const Json* member = Member(name);
    if (!member) return;
    if constexpr (std::is_floating_point_v<T>) {
        // Floating fields take JSON numbers, integers included, or one of the three non-finite
        // texts. The isfinite test below lets a written infinity through, while a finite number
        // that would round to infinity, such as 3.5e38 for a float, is refused. Doubles skip the
        // range test.
        std::optional<double> number;
        if (member->is_number())
            number = member->get<double>();
        else if (member->is_string())
            number = NonFiniteFromText(member->get_ref<const std::string&>());
        if (!number) {
            context_.Error(PathOf(name), "expected a number");
        } else if (std::is_same_v<T, float> && std::isfinite(*number) && std::abs(*number) >= kFloatLimit) {
            context_.Error(PathOf(name), "number out of a float's range");
        } else {
            value = static_cast<T>(*number);
        }
    } else {
        // The parser stores non-negative integers as unsigned, and is_number_integer is true for
        // those too, so unsigned is tested first. Otherwise a value above the int64_t maximum
        // would wrap to a negative one and could pass the range test.
        if (member->is_number_unsigned()) {
            if (member->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())) {
                value = static_cast<T>(member->get<uint64_t>());
                return;
            }
        } else if (member->is_number_integer()) {
            // Negative numbers from a parsed file arrive here: -5 fits an int, while -3000000000
            // falls through to the range error.
            int64_t number = member->get<int64_t>();
            if (number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max()) {
                value = static_cast<T>(number);
                return;
            }
        } else {
            // A number with a fraction or exponent is stored as floating point, so even 2.0 is
            // refused for an integer field.
            context_.Error(PathOf(name), "expected an integer");
            return;
        }
        // Reached by integers that did not fit: 3000000000 for an int is above 2147483647, so
        // neither branch returned.
        context_.Error(PathOf(name), "integer out of range");
    }
}

void JsonFieldReader::Visit(std::string_view name, bool& value) {
    if (const Json* member = Member(name)) {
        if (member->is_boolean())
            value = member->get<bool>();
        else
            context_.Error(PathOf(name), "expected true or false");
    }
}

void JsonFieldReader::Visit(std::string_view name, int& value) {
    Number(name, value);
}
void JsonFieldReader::Visit(std::string_view name, int64_t& value) {
    Number(name, value);
}
void JsonFieldReader::Visit(std::string_view name, float& value) {
    Number(name, value);
}
void JsonFieldReader::Visit(std::string_view name, double& value) {
    Number(name, value);
}

void JsonFieldReader::VisitEnum(std::string_view name, int& value, bool (*isValue)(long long)) {
    // Number works on a copy, so the field never holds an unchecked value. The copy starts at the
    // current value: if the member is absent, or Number has already reported it, the two stay
    // equal and the early return avoids a second error. A number equal to the current value is
    // accepted without asking isValue.
    int number = value;
    Number(name, number);
    if (number == value) return;
    if (isValue(number))
        value = number;
    else
        context_.Error(PathOf(name), std::to_string(number) + " is no value of the field's enum");
}

void JsonFieldReader::Visit(std::string_view name, std::string& value) {
    if (const Json* member = Member(name)) {
        if (member->is_string())
            value = member->get<std::string>();
        else
            context_.Error(PathOf(name), "expected a text");
    }
}

// Reads vectors, quaternions and colors part by part straight into the caller's floats. Parts are
// independent: {"y": 2} read over (1, 1, 1) gives (1, 2, 1), and a bad part is reported as, say,
// "position.x" while the others still load.
void JsonFieldReader::Components(std::string_view name,
                                 std::initializer_list<std::pair<const char*, float*>> parts) {
    const Json* member = Member(name);
    if (!member) return;
    if (!member->is_object()) {
        context_.Error(PathOf(name), "expected an object of numbers");
        return;
    }
    JsonFieldReader reader(*member, context_, PathOf(name));
    for (auto [part, value] : parts)
        reader.Visit(part, *value);
}

void JsonFieldReader::Visit(std::string_view name, Vector2& v) {
    Components(name, {{"x", &v.x}, {"y", &v.y}});
}
void JsonFieldReader::Visit(std::string_view name, Vector3& v) {
    Components(name, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}});
}
void JsonFieldReader::Visit(std::string_view name, Quaternion& q) {
    Components(name, {{"x", &q.x}, {"y", &q.y}, {"z", &q.z}, {"w", &q.w}});
}
void JsonFieldReader::Visit(std::string_view name, Color& c) {
    Components(name, {{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}});
}

void JsonFieldReader::VisitRecord(std::string_view name, const std::function<void(FieldVisitor&)>& fields) {
    const Json* member = Member(name);
    if (!member) return;
    if (!member->is_object()) {
        context_.Error(PathOf(name), "expected an object");
        return;
    }
    // The nested reader lives only for this call, so fields must not keep the visitor.
    JsonFieldReader reader(*member, context_, PathOf(name));
    fields(reader);
}

void JsonFieldReader::VisitList(std::string_view name, ListSlot& list) {
    const Json* member = Member(name);
    if (!member) return;
    if (!member->is_array()) {
        context_.Error(PathOf(name), "expected a list");
        return;
    }
    // The list takes the file's length before elements are visited, so each index exists. An
    // element that cannot be read is reported and keeps what Resize left there, without shifting
    // later ones.
    list.Resize(member->size());
    for (size_t i = 0; i < member->size(); ++i) {
        JsonFieldReader reader((*member)[i], context_, PathOf(name) + "[" + std::to_string(i) + "]");
        list.VisitElement(reader, i);
    }
}

void JsonFieldReader::VisitReference(std::string_view name, ReferenceSlot& reference) {
    const Json* member = Member(name);
    if (!member) return;
    // A written null clears the reference, unlike an absent member, which keeps it. Anything else
    // is passed on as it stands, since its meaning depends on the context.
    if (member->is_null())
        reference.Set(nullptr);
    else
        context_.ResolveReference(PathOf(name), *member, reference);
}

void JsonFieldReader::VisitAsset(std::string_view name, AssetSlot& asset) {
    const Json* member = Member(name);
    if (!member) return;
    // Null clears the asset here too. Only text counts as a path; other types are reported without
    // trying a load.
    if (member->is_null())
        asset.Set(nullptr);
    else if (member->is_string())
        context_.ResolveAsset(PathOf(name), member->get<std::string>(), asset);
    else
        context_.Error(PathOf(name), "expected a resource path");
}

}  // namespace engine
