/*
 * Turns quads into triangles in a CPU array, then uploads and draws them together on Flush.
 * Everything pending is drawn with the one texture given, so callers flush before changing
 * texture. Construction, Flush and destruction all need a current GL context.
 */
#include "engine/window/FlatBatch.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include "engine/window/GlProgram.h"

namespace engine {

FlatBatch::FlatBatch() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Nine floats per vertex: position at 0, uv at 3, colour at 5. These offsets must follow the
    // order of Vertex, and locations 0 to 2 the shader's inputs.
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);
}

FlatBatch::~FlatBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void FlatBatch::AddQuad(const Vector3 (&corners)[4], Rect uv, Color color) {
    AddQuad(corners, {color, color, color, color}, uv);
}

void FlatBatch::AddQuad(const Vector3 (&corners)[4], const Color (&colors)[4], Rect uv) {
    const Vector2 uvs[4] = {
        {uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}, {uv.x, uv.y + uv.height}};
    // Two triangles share the diagonal from corner 0 to 2, and both keep the corners' winding.
    for (int i : {0, 1, 2, 0, 2, 3}) {
        const Vector3& p = corners[i];
        const Color& c = colors[i];
        vertices_.push_back({p.x, p.y, p.z, uvs[i].x, uvs[i].y, c.r, c.g, c.b, c.a});
    }
}

void FlatBatch::Flush(GlProgram& program, unsigned texture, bool alphaTexture) {
    if (vertices_.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    program.Set("uTexture", 0);
    program.Set("uAlphaTexture", alphaTexture ? 1 : 0);
    glBindVertexArray(vao_);
    // The vertex array doesn't remember this binding, and glBufferData writes to whichever buffer
    // is bound.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    vertices_.clear();
}

}  // namespace engine
