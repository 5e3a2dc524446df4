#pragma once
// A whole texture (or a part of it) drawn in a rectangle, such as a camera's render.
#include <memory>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Texture;

class RawImage final : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    // The part of the texture shown, in fractions of its size.
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect rect) { uvRect_ = rect; }

    void Fields(FieldVisitor& v) {
        Graphic::Fields(v);
        v.Field("texture", texture_);
    }

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
