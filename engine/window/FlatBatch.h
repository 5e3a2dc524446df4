#pragma once
// Coloured, textured triangles gathered on the CPU and drawn in one call per texture.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

namespace engine {

class GlProgram;

class FlatBatch {
public:
    FlatBatch();
    ~FlatBatch();
    FlatBatch(const FlatBatch&) = delete;

    // Corners counter-clockwise from the bottom-left, uv likewise (v up).
    void AddQuad(const Vector3 (&corners)[4], Rect uv, Color color);
    void AddQuad(const Vector3 (&corners)[4], const Color (&colors)[4], Rect uv);
    bool Empty() const { return vertices_.empty(); }
    // Draws what was added with the flat program (already in use) and the texture, then empties.
    void Flush(GlProgram& program, unsigned texture, bool alphaTexture);

private:
    struct Vertex {
        float x, y, z, u, v, r, g, b, a;
    };
    std::vector<Vertex> vertices_;
    unsigned vao_ = 0, vbo_ = 0;
};

}  // namespace engine
