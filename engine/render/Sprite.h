#pragma once
// A rectangle of a texture drawn as a flat quad.
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite : Asset {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;                     // pixels within the texture
    Vector2 pivot{0.5f, 0.5f};     // fraction of rect
    float pixelsPerUnit = 100.0f;  // > 0
    Vector4 border{0, 0, 0, 0};    // pixels kept unstretched when sliced: left, bottom, right, top

    // World size of the sprite at scale 1.
    Vector2 WorldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

}  // namespace engine
