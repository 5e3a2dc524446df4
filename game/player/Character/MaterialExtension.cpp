/*
 * A material holds its blend factors, depth writing, shader keywords and render queue separately,
 * so each mode setter writes them together; changing only some would mix two modes. The colour
 * functions touch "_Color" alone.
 */
#include "game/player/Character/MaterialExtension.h"

namespace MaterialExtension {

void SetOpaque(engine::Material& material) {
    material.SetFloat("_Mode", 0);
    material.SetInt("_SrcBlend", 1);
    material.SetInt("_DstBlend", 0);
    material.SetInt("_ZWrite", 1);
    material.DisableKeyword("_ALPHATEST_ON");
    material.DisableKeyword("_ALPHABLEND_ON");
    material.DisableKeyword("_ALPHAPREMULTIPLY_ON");
    material.SetRenderQueue(engine::Material::GeometryQueue);
}

void SetTransparent(engine::Material& material) {
    material.SetFloat("_RenderingMode", 3);
    material.SetInt("_SrcBlend", 1);
    material.SetInt("_DstBlend", 10);
    // With depth writing off, surfaces behind this one are not hidden by it when drawn later.
    material.SetInt("_ZWrite", 0);
    material.DisableKeyword("_ALPHATEST_ON");
    material.DisableKeyword("_ALPHABLEND_ON");
    material.EnableKeyword("_ALPHAPREMULTIPLY_ON");
    material.SetFloat("Outline", 0);
    material.SetRenderQueue(engine::Material::TransparentQueue);
}

void SetAlpha(engine::Material& material, float alpha) {
    // Alpha is part of the colour, so the whole value is read, changed and written back.
    engine::Color color = material.GetColor("_Color");
    color.a = alpha;
    material.SetColor("_Color", color);
}

void SetColor(engine::Material& material, engine::Color color) {
    material.SetColor("_Color", color);
}

void SetColor(engine::Renderer& renderer, engine::Color color) {
    for (const std::shared_ptr<engine::Material>& material : renderer.GetMaterials()) {
        if (material) SetColor(*material, color);
    }
}

}  // namespace MaterialExtension
