#pragma once
// Named shader properties (floats, ints, colours, textures with offset and scale), keywords
// and a render queue. The drawing backend reads them by name; unknown names read as defaults.
// Materials are shared assets ({"type": "Material", ...} files); Renderer::GetMaterial() hands
// out per-renderer copies.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Texture.h"

namespace engine {

class Material : public DataAsset {
public:
    static constexpr int GeometryQueue = 2000;
    static constexpr int TransparentQueue = 3000;

    explicit Material(std::string name = "Material", std::string shader = "Standard");

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }

    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;  // 0 when unset
    void SetInt(std::string_view property, int value);
    int GetInt(std::string_view property) const;  // 0 when unset
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;  // white when unset
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;  // null when unset
    // Texture offset and scale (tiling), in texture widths.
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);
    Vector2 GetTextureScale(std::string_view property) const;  // (1, 1) when unset
    // Any property of any kind under this name.
    bool HasProperty(std::string_view property) const;

    // The main colour ("_Color").
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color c) { SetColor("_Color", c); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    // Drawing order: lower queues draw first; -1 takes the shader's (GeometryQueue).
    int RenderQueue() const { return renderQueue_ < 0 ? GeometryQueue : renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    void Fields(FieldVisitor& v) override;

private:
    template <class T>
    struct Property {
        std::string name;
        T value{};
        void Fields(FieldVisitor& v) {
            v.Field("name", name);
            v.Field("value", value);
        }
    };
    struct TextureSlot {
        std::string name;
        std::shared_ptr<Texture> texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
        void Fields(FieldVisitor& v);
    };
    // A few properties each: a list is quicker to search than a map.
    TextureSlot& Slot(std::string_view property);

    std::string name_;
    std::string shader_;
    std::vector<Property<float>> floats_;
    std::vector<Property<int>> ints_;
    std::vector<Property<Color>> colors_;
    std::vector<TextureSlot> textures_;
    std::vector<std::string> keywords_;
    int renderQueue_ = -1;
};

}  // namespace engine
