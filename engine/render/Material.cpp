/*
 * Stores shader properties in one small list per kind, searched by name from front to back. The
 * setters update an entry or append one, while the getters fall back to a default and add nothing.
 * Texture, offset and scale share one slot, so they can be set in any order. Kinds are separate: a
 * float and a colour may have the same name without touching each other.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

namespace {
// Gives a pointer into the list, or null when the name is absent. It is const for a const list,
// and holds only until the list next grows or shrinks.
template <class List>
auto Find(List& list, std::string_view name) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.name == name; });
    return it == list.end() ? nullptr : &*it;
}

// Replacing in place keeps names unique within a list, which matters because Find stops at the
// first match.
template <class List, class Value>
void Put(List& list, std::string_view name, Value value) {
    if (auto* entry = Find(list, name)) {
        entry->value = std::move(value);
    } else {
        list.push_back({std::string(name), std::move(value)});
    }
}

// The type of the fallback decides the result type, so callers pass 0.0f for floats and 0 for
// ints. The value is returned as a copy.
template <class List, class Value>
Value Read(const List& list, std::string_view name, Value fallback) {
    const auto* entry = Find(list, name);
    return entry ? entry->value : fallback;
}
}  // namespace

Material::Material(std::string name, std::string shader)
    : name_(std::move(name)), shader_(std::move(shader)) {}

void Material::TextureSlot::Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("texture", texture);
    v.Field("offset", offset);
    v.Field("scale", scale);
}

void Material::Fields(FieldVisitor& v) {
    v.Field("shader", shader_);
    v.Field("renderQueue", renderQueue_);
    v.Field("floats", floats_);
    v.Field("ints", ints_);
    v.Field("colors", colors_);
    v.Field("textures", textures_);
    v.Field("keywords", keywords_);
}

void Material::SetFloat(std::string_view property, float value) {
    Put(floats_, property, value);
}
float Material::GetFloat(std::string_view property) const {
    return Read(floats_, property, 0.0f);
}
void Material::SetInt(std::string_view property, int value) {
    Put(ints_, property, value);
}
int Material::GetInt(std::string_view property) const {
    return Read(ints_, property, 0);
}
void Material::SetColor(std::string_view property, Color value) {
    Put(colors_, property, value);
}
Color Material::GetColor(std::string_view property) const {
    return Read(colors_, property, Color::White());
}

// Creates the slot on first write, with offset 0 and scale 1 so that the texture is left unshifted
// and at its own size. Use the reference at once: adding another slot may move the list's storage.
Material::TextureSlot& Material::Slot(std::string_view property) {
    if (auto* slot = Find(textures_, property)) return *slot;
    return textures_.emplace_back(TextureSlot{std::string(property), nullptr, {0, 0}, {1, 1}});
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    Slot(property).texture = std::move(texture);
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    // Searches with Find rather than Slot, since a read must not create an entry.
    const auto* slot = Find(textures_, property);
    return slot ? slot->texture : nullptr;
}
void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    Slot(property).offset = offset;
}
Vector2 Material::GetTextureOffset(std::string_view property) const {
    const auto* slot = Find(textures_, property);
    return slot ? slot->offset : Vector2(0);
}
void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    Slot(property).scale = scale;
}
Vector2 Material::GetTextureScale(std::string_view property) const {
    const auto* slot = Find(textures_, property);
    return slot ? slot->scale : Vector2(1);
}

bool Material::HasProperty(std::string_view property) const {
    // A slot made by setting just an offset or scale counts too, even though its texture is null.
    return Find(floats_, property) || Find(ints_, property) || Find(colors_, property) ||
           Find(textures_, property);
}

void Material::EnableKeyword(std::string_view keyword) {
    // The check keeps each keyword in the list once, however often it is enabled.
    if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}
void Material::DisableKeyword(std::string_view keyword) {
    // Does nothing when the keyword is not enabled.
    std::erase(keywords_, keyword);
}
bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

}  // namespace engine
