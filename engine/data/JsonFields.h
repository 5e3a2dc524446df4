#pragma once
// Reflected fields to and from nlohmann JSON; shared by records, data assets and content
// files. Internal to the data layer.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "engine/core/FieldVisitor.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Fields in declaration order. References are written as null, assets as their path, and
// floats that JSON cannot hold as the texts "NaN", "Infinity" and "-Infinity".
Json WriteFields(const std::function<void(FieldVisitor&)>& fields);

// What a reader cannot decide alone: where errors go and what names in the file mean.
class JsonReadContext {
public:
    virtual void Error(std::string_view fieldPath, std::string_view message) = 0;
    // value is the member as written (not null). The default reports that nothing can be named.
    virtual void ResolveReference(std::string_view fieldPath, const Json& value, ReferenceSlot& slot);
    // Loads the resource path through Resources.
    void ResolveAsset(std::string_view fieldPath, std::string_view path, AssetSlot& slot);

protected:
    ~JsonReadContext() = default;
};

// Fills fields from one JSON value; absent members keep their values, a member of the wrong
// type, a number out of its field's range or an integer that is no value of its enum is
// reported and skipped.
class JsonFieldReader final : public FieldVisitor {
public:
    JsonFieldReader(const Json& node, JsonReadContext& context, std::string path = "");

    void Visit(std::string_view name, bool& value) override;
    void Visit(std::string_view name, int& value) override;
    void Visit(std::string_view name, int64_t& value) override;
    void Visit(std::string_view name, float& value) override;
    void Visit(std::string_view name, double& value) override;
    void Visit(std::string_view name, std::string& value) override;
    void Visit(std::string_view name, Vector2& value) override;
    void Visit(std::string_view name, Vector3& value) override;
    void Visit(std::string_view name, Quaternion& value) override;
    void Visit(std::string_view name, Color& value) override;
    void VisitRecord(std::string_view name, const std::function<void(FieldVisitor&)>& fields) override;
    void VisitList(std::string_view name, ListSlot& list) override;
    void VisitReference(std::string_view name, ReferenceSlot& reference) override;
    void VisitAsset(std::string_view name, AssetSlot& asset) override;
    void VisitEnum(std::string_view name, int& value, bool (*isValue)(long long)) override;

private:
    const Json* Member(std::string_view name) const;
    std::string PathOf(std::string_view name) const;
    template <class T>
    void Number(std::string_view name, T& value);
    void Components(std::string_view name, std::initializer_list<std::pair<const char*, float*>> parts);

    const Json& node_;
    JsonReadContext& context_;
    std::string path_;
};

}  // namespace engine
