#pragma once
// Blend modes and colours written to materials by the names the character shaders read.
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace MaterialExtension {

void SetOpaque(engine::Material& material);
void SetTransparent(engine::Material& material);
// Replaces the alpha of "_Color", keeping its red, green and blue.
void SetAlpha(engine::Material& material, float alpha);
void SetColor(engine::Material& material, engine::Color color);
// Every material of the renderer (its own copies).
void SetColor(engine::Renderer& renderer, engine::Color color);

}  // namespace MaterialExtension
