#include "engine/render/Material.h"

namespace engine {

namespace {
template <class Map, class Value>
void Put(Map& map, std::string_view key, Value value) {
    auto it = map.find(key);
    if (it == map.end()) {
        map.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

template <class Map, class Value>
Value Read(const Map& map, std::string_view key, Value fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

Material::Material(std::string name, std::string shader)
    : name_(std::move(name)), shader_(std::move(shader)) {}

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
void Material::SetVector(std::string_view property, Vector4 value) {
    Put(vectors_, property, value);
}
Vector4 Material::GetVector(std::string_view property) const {
    return Read(vectors_, property, Vector4(0));
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    Put(textures_, property, std::move(texture));
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    return Read(textures_, property, std::shared_ptr<Texture>());
}
void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    Put(textureOffsets_, property, offset);
}
Vector2 Material::GetTextureOffset(std::string_view property) const {
    return Read(textureOffsets_, property, Vector2(0));
}
void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    Put(textureScales_, property, scale);
}
Vector2 Material::GetTextureScale(std::string_view property) const {
    return Read(textureScales_, property, Vector2(1));
}

bool Material::HasProperty(std::string_view property) const {
    return floats_.contains(property) || ints_.contains(property) || colors_.contains(property) ||
           vectors_.contains(property) || textures_.contains(property);
}

void Material::EnableKeyword(std::string_view keyword) {
    keywords_.emplace(keyword);
}
void Material::DisableKeyword(std::string_view keyword) {
    auto it = keywords_.find(keyword);
    if (it != keywords_.end())
        keywords_.erase(it);
}
bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords_.contains(keyword);
}

}  // namespace engine
