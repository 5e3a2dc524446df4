#pragma once
// Draws the rendering model for every enabled camera, lowest depth first: the sky, lit
// meshes, then blended sprites, 3D text, particles, lines and transparent meshes.
#include <memory>

#include "engine/window/FlatBatch.h"
#include "engine/window/GlProgram.h"
#include "engine/window/GlResources.h"
#include "engine/window/GlyphAtlas.h"

namespace engine {

class Camera;
class Material;

class GlSceneRenderer {
public:
    // Needs the window's GL context to be current.
    GlSceneRenderer(GlResources& resources, GlyphAtlas& glyphs);
    void Draw();

private:
    struct Lights;
    struct Drawables;
    void DrawSky(const Camera& camera, const Matrix4x4& viewProjection);
    void DrawMeshes(const Camera& camera, const Matrix4x4& viewProjection, const Lights& lights,
                    const Drawables& all, bool transparent);
    void DrawFlat(const Camera& camera, const Matrix4x4& viewProjection, const Drawables& all);
    void UseMaterial(const Material* material);

    GlResources& resources_;
    GlyphAtlas& glyphs_;
    GlProgram lit_;
    GlProgram flat_;
    GlProgram sky_;
    FlatBatch batch_;
    unsigned skyVao_ = 0;
};

}  // namespace engine
