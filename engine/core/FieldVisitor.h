#pragma once
// One list of saved fields per record, component and data asset. A type declares
//     void Fields(FieldVisitor& v) { v.Field("speed", speed); v.Field("target", target); }
// and that one list drives JSON records, templates, scenes and reference remapping.
// Field kinds: bool, int, int64_t, float, double, text, enums (as int), Vector2, Vector3,
// Quaternion, Color, nested records, std::vector of any kind, Ref<T> to objects and
// components, std::shared_ptr<T> to assets.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/EnumValues.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine {

class FieldVisitor;

template <class T>
concept Reflected = requires(T& t, FieldVisitor& v) {
    t.Fields(v);
};

// A type whose other state follows from its fields: content calls this once it has set them
// (after every object of the file exists, in file order).
class FieldsLoadedReceiver {
public:
    virtual void OnFieldsLoaded() = 0;

protected:
    ~FieldsLoadedReceiver() = default;
};

// A Ref<T> field seen without its T.
class ReferenceSlot {
public:
    virtual Object* Get() const = 0;
    // False (and unchanged) when target is not a T.
    virtual bool Set(Object* target) = 0;

protected:
    ~ReferenceSlot() = default;
};

// A std::shared_ptr<T> asset field seen without its T.
class AssetSlot {
public:
    virtual const Asset* Get() const = 0;
    virtual bool Set(std::shared_ptr<Asset> asset) = 0;  // false when not a T

protected:
    ~AssetSlot() = default;
};

// A std::vector field seen without its element type; elements are visited with empty names.
class ListSlot {
public:
    virtual size_t Size() const = 0;
    virtual void Resize(size_t size) = 0;
    virtual void VisitElement(FieldVisitor& visitor, size_t index) = 0;

protected:
    ~ListSlot() = default;
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    template <class T>
    void Field(std::string_view name, T& value);

    virtual void Visit(std::string_view name, bool& value) = 0;
    virtual void Visit(std::string_view name, int& value) = 0;
    virtual void Visit(std::string_view name, int64_t& value) = 0;
    virtual void Visit(std::string_view name, float& value) = 0;
    virtual void Visit(std::string_view name, double& value) = 0;
    virtual void Visit(std::string_view name, std::string& value) = 0;
    virtual void Visit(std::string_view name, Vector2& value) = 0;
    virtual void Visit(std::string_view name, Vector3& value) = 0;
    virtual void Visit(std::string_view name, Quaternion& value) = 0;
    virtual void Visit(std::string_view name, Color& value) = 0;
    virtual void VisitRecord(std::string_view name, const std::function<void(FieldVisitor&)>& fields) = 0;
    virtual void VisitList(std::string_view name, ListSlot& list) = 0;
    virtual void VisitReference(std::string_view name, ReferenceSlot& reference) = 0;
    virtual void VisitAsset(std::string_view name, AssetSlot& asset) = 0;
    // An enum field as its integer; isValue tells the enum's values from other integers.
    virtual void VisitEnum(std::string_view name, int& value, [[maybe_unused]] bool (*isValue)(long long)) {
        Visit(name, value);
    }
};

// A visitor for the reference and asset slots only: plain values are skipped, records and
// lists are walked. Override VisitReference and VisitAsset as needed.
class SlotVisitor : public FieldVisitor {
public:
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
    void VisitReference(std::string_view, ReferenceSlot&) override {}
    void VisitAsset(std::string_view, AssetSlot&) override {}
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsAssetPointer : std::false_type {};
template <std::derived_from<Asset> T>
struct IsAssetPointer<std::shared_ptr<T>> : std::true_type {
    using Target = T;
};

template <class T>
class TypedReferenceSlot final : public ReferenceSlot {
public:
    explicit TypedReferenceSlot(Ref<T>& ref) : ref_(ref) {}
    Object* Get() const override { return ref_.Get(); }
    bool Set(Object* target) override {
        T* typed = dynamic_cast<T*>(target);
        if (target && !typed) return false;
        ref_ = typed;
        return true;
    }

private:
    Ref<T>& ref_;
};

template <class T>
class TypedAssetSlot final : public AssetSlot {
public:
    explicit TypedAssetSlot(std::shared_ptr<T>& asset) : asset_(asset) {}
    const Asset* Get() const override { return asset_.get(); }
    bool Set(std::shared_ptr<Asset> asset) override {
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) return false;
        asset_ = std::move(typed);
        return true;
    }

private:
    std::shared_ptr<T>& asset_;
};

template <class T>
class VectorSlot final : public ListSlot {
public:
    explicit VectorSlot(std::vector<T>& list) : list_(list) {}
    size_t Size() const override { return list_.size(); }
    void Resize(size_t size) override { list_.resize(size); }
    void VisitElement(FieldVisitor& visitor, size_t index) override { visitor.Field("", list_[index]); }

private:
    std::vector<T>& list_;
};

}  // namespace detail

template <class T>
void FieldVisitor::Field(std::string_view name, T& value) {
    if constexpr (Reflected<T>) {
        VisitRecord(name, [&value](FieldVisitor& visitor) { value.Fields(visitor); });
    } else if constexpr (detail::IsVector<T>::value) {
        detail::VectorSlot<typename detail::IsVector<T>::Element> slot(value);
        VisitList(name, slot);
    } else if constexpr (detail::IsRef<T>::value) {
        detail::TypedReferenceSlot<typename detail::IsRef<T>::Target> slot(value);
        VisitReference(name, slot);
    } else if constexpr (detail::IsAssetPointer<T>::value) {
        detail::TypedAssetSlot<typename detail::IsAssetPointer<T>::Target> slot(value);
        VisitAsset(name, slot);
    } else if constexpr (std::is_enum_v<T>) {
        int number = static_cast<int>(value);
        VisitEnum(name, number, &IsEnumValue<T>);
        value = static_cast<T>(number);
    } else {
        Visit(name, value);
    }
}

}  // namespace engine
