#include "engine/data/RemapFieldReferences.h"

namespace engine {

namespace {

class ReferenceRemapper final : public FieldVisitor {
public:
    explicit ReferenceRemapper(const CloneMap& map) : map_(map) {}

    void Visit(std::string_view, bool&) override {}
    void Visit(std::string_view, int&) override {}
    void Visit(std::string_view, int64_t&) override {}
    void Visit(std::string_view, float&) override {}
    void Visit(std::string_view, double&) override {}
    void Visit(std::string_view, std::string&) override {}
    void Visit(std::string_view, Vector2&) override {}
    void Visit(std::string_view, Vector3&) override {}
    void Visit(std::string_view, Quaternion&) override {}
    void Visit(std::string_view, Color&) override {}
    void VisitRecord(std::string_view, const std::function<void(FieldVisitor&)>& fields) override {
        fields(*this);
    }
    void VisitList(std::string_view, ListSlot& list) override {
        for (size_t i = 0; i < list.Size(); ++i)
            list.VisitElement(*this, i);
    }
    void VisitReference(std::string_view, ReferenceSlot& reference) override {
        reference.Set(map_.Remap(reference.Get()));
    }
    void VisitAsset(std::string_view, AssetSlot&) override {}

private:
    const CloneMap& map_;
};

}  // namespace

void RemapFieldReferences(const std::function<void(FieldVisitor&)>& fields, const CloneMap& map) {
    ReferenceRemapper remapper(map);
    fields(remapper);
}

}  // namespace engine
