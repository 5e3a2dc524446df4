/*
 * Draws the scene for each camera in order of depth. Draw gathers the active objects' renderers
 * and lights once, turns the lights into uniform arrays, and then runs the same passes per camera:
 * sky for the first one, opaque meshes, transparent meshes, and last the flat quads for sprites,
 * text, particles and lines. The passes depend on the depth, blend and depth-mask state that Draw
 * sets between them, so their order matters. Meshes go through the lit program and cached GPU
 * buffers, while flat things are built as world-space quads in one shared batch that is flushed
 * whenever the texture changes.
 */
#include "engine/window/GlSceneRenderer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/window/GlShaders.h"

namespace engine {

// The arrays run in parallel: entry i of a direction or position belongs to entry i of its colour
// and range. Draw keeps each kind to kMaxLights entries and replaces the default ambient.
struct GlSceneRenderer::Lights {
    std::vector<Vector3> directionalDir, directionalColor, pointPos, pointColor;
    std::vector<float> pointRange;
    Vector3 ambient{0.3f, 0.3f, 0.3f};
};

// What a frame draws, gathered in one walk of the scenes and shared by every camera.
struct GlSceneRenderer::Drawables {
    std::vector<MeshRenderer*> meshes;
    std::vector<SpriteRenderer*> sprites;
    std::vector<TextMesh*> texts;
    std::vector<ParticleSystem*> particles;
    std::vector<LineRenderer*> lines;
    std::vector<Light*> lights;

    // Only inactive objects are dropped here. Whether a component is enabled and its layer is seen
    // depends on the camera, so Visible checks that later; Draw checks the lights itself.
    Drawables() {
        for (GameObject* go : GameObject::AllObjects()) {
            if (!go->ActiveInHierarchy()) continue;
            Collect(*go, meshes);
            Collect(*go, sprites);
            Collect(*go, texts);
            Collect(*go, particles);
            Collect(*go, lines);
            Collect(*go, lights);
        }
    }

private:
    template <class T>
    static void Collect(const GameObject& go, std::vector<T*>& into) {
        // An object may carry several components of one type, and all of them are gathered.
        for (T* found : go.GetComponents<T>())
            into.push_back(found);
    }
};

namespace {
// Must match the array sizes of 4 in kLitFragment; a larger value here would send counts that make
// the shader's loops run past its arrays.
constexpr int kMaxLights = 4;
constexpr int kTransparentFrom = 2500;  // render queues from here on blend

Vector3 Rgb(Color c) {
    return {c.r, c.g, c.b};
}

bool Visible(const Behaviour& b, const Camera& camera) {
    // Layer n is seen when bit n of the mask is set: a mask of 8 shows layer 3 alone. The shift
    // binds tighter than the &.
    return b.IsActiveAndEnabled() && (camera.CullingMask() >> b.gameObject().Layer() & 1);
}

// A renderer without a material counts as opaque. An alpha below 0.999 makes a material
// transparent even when its queue is below 2500.
bool IsTransparent(const Material* m) {
    return m && (m->RenderQueue() >= kTransparentFrom || m->MainColor().a < 0.999f);
}
}  // namespace

GlSceneRenderer::GlSceneRenderer(GlResources& resources, GlyphAtlas& glyphs)
    : resources_(resources),
      glyphs_(glyphs),
      lit_(GlShaders::kLitVertex, GlShaders::kLitFragment),
      flat_(GlShaders::kFlatVertex, GlShaders::kFlatFragment),
      sky_(GlShaders::kSkyVertex, GlShaders::kSkyFragment) {
    // A core profile draws nothing without a bound vertex array, so the sky has an empty one
    // although it reads no attributes.
    glGenVertexArrays(1, &skyVao_);
}

void GlSceneRenderer::Draw() {
    std::vector<Camera*> cameras = Camera::AllCameras();
    // The stable sort keeps cameras of equal depth in the order AllCameras gives them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    const Drawables all;

    Lights lights;
    RenderSettings::SkyGradient sky = RenderSettings::Gradient();
    // Ambient light follows the sky gradient: with horizon and top both white it comes to 0.35 +
    // 0.15 = 0.5 per channel.
    lights.ambient = Rgb(sky.horizon) * 0.35f + Rgb(sky.top) * 0.15f;
    for (Light* light : all.lights) {
        if (!light->IsActiveAndEnabled()) continue;
        Vector3 color = Rgb(light->GetColor()) * light->Intensity();
        // Lights are taken in gathering order, and any past the fourth of a kind are left out,
        // whatever their brightness or distance.
        if (light->Type() == LightType::Directional && lights.directionalDir.size() < kMaxLights) {
            lights.directionalDir.push_back(light->transform().Forward());
            lights.directionalColor.push_back(color);
        } else if (light->Type() == LightType::Point && lights.pointPos.size() < kMaxLights) {
            lights.pointPos.push_back(light->transform().Position());
            lights.pointColor.push_back(color);
            // The shader divides by the range, so it is kept above zero.
            lights.pointRange.push_back(std::max(light->Range(), 0.001f));
        }
    }

    // glClear ignores the viewport but obeys the scissor, so the scissor is what keeps each
    // camera's clear inside its own rectangle.
    glEnable(GL_SCISSOR_TEST);
    for (size_t i = 0; i < cameras.size(); ++i) {
        const Camera& camera = *cameras[i];
        Rect px = camera.PixelRect();
        glViewport(static_cast<int>(px.x), static_cast<int>(px.y), static_cast<int>(px.width),
                   static_cast<int>(px.height));
        glScissor(static_cast<int>(px.x), static_cast<int>(px.y), static_cast<int>(px.width),
                  static_cast<int>(px.height));
        Matrix4x4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
        // glClear leaves the depth buffer alone while depth writes are off, so the mask has to be
        // on first.
        glDepthMask(GL_TRUE);
        // Only the first camera clears the colour and draws the sky. Later ones clear just the
        // depth in their rectangle, so they draw over the picture so far without being hidden by
        // it.
        if (i == 0) {
            Color bg = camera.BackgroundColor();
            glClearColor(bg.r, bg.g, bg.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            DrawSky(camera, viewProjection);
        } else {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        // Both faces: authored meshes do not agree on their winding.
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        DrawMeshes(camera, viewProjection, lights, all, false);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still tested against the opaque depth but do not write their own,
        // so one transparent surface cannot cut out another drawn after it.
        glDepthMask(GL_FALSE);
        DrawMeshes(camera, viewProjection, lights, all, true);
        DrawFlat(camera, viewProjection, all);
        glDepthMask(GL_TRUE);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
}

void GlSceneRenderer::DrawSky(const Camera& camera, const Matrix4x4& viewProjection) {
    RenderSettings::SkyGradient sky = RenderSettings::Gradient();
    // A skybox material replaces the whole gradient with its main colour.
    if (auto skybox = RenderSettings::Skybox()) sky.top = sky.horizon = sky.bottom = skybox->MainColor();
    // With the depth test off no depth is written either, so everything drawn later can cover the
    // sky. Draw turns the test back on before the meshes.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    sky_.Use();
    // The shader uses the inverse to turn screen corners back into world points, from which it
    // gets each pixel's view direction.
    sky_.Set("uInverseViewProjection", glm::inverse(viewProjection));
    sky_.Set("uCameraPosition", camera.transform().Position());
    sky_.Set("uTop", sky.top);
    sky_.Set("uHorizon", sky.horizon);
    sky_.Set("uBottom", sky.bottom);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

// Expects lit_ to be in use. Uniforms keep their values between draws, so each one is set on every
// call, with a neutral value when there is no material; otherwise the previous item's colour or
// effect would carry over.
void GlSceneRenderer::UseMaterial(const Material* m) {
    lit_.Set("uColor", m ? m->MainColor() : Color::White());
    lit_.Set("uEmission",
             m && m->HasProperty("_EmissionColor") ? Rgb(m->GetColor("_EmissionColor")) : Vector3{0, 0, 0});
    lit_.Set("uBlinkColor", m && m->HasProperty("_BlinkColor") ? m->GetColor("_BlinkColor") : Color::White());
    lit_.Set("uBlinkValue", m ? m->GetFloat("_BlinkValue") : 0.0f);
    lit_.Set("uDissolve", m ? m->GetFloat("_DisolveValue") : 0.0f);
    lit_.Set("uTexScale", m ? m->GetTextureScale("_MainTex") : Vector2{1, 1});
    lit_.Set("uTexOffset", m ? m->GetTextureOffset("_MainTex") : Vector2{0, 0});
    glActiveTexture(GL_TEXTURE0);
    // TextureFor may create a texture and leave it bound, but it runs before this bind, so the
    // right one ends up on unit 0. Without a texture the white one leaves uColor unchanged.
    glBindTexture(GL_TEXTURE_2D, resources_.TextureFor(m ? m->GetTexture("_MainTex").get() : nullptr));
    // A sampler takes the number of the texture unit, not the texture's id.
    lit_.Set("uMainTex", 0);
}

// Runs one of the two mesh passes: it picks the visible items whose transparency matches, sorts
// them if they blend, sets the camera and light uniforms once, and then sets matrices and material
// per item.
void GlSceneRenderer::DrawMeshes(const Camera& camera, const Matrix4x4& viewProjection, const Lights& lights,
                                 const Drawables& all, bool transparent) {
    struct Item {
        MeshRenderer* renderer;
        const Mesh* mesh;
        const Material* material;
        float distance;
    };
    std::vector<Item> items;
    const Vector3 eye = camera.transform().Position();
    for (MeshRenderer* renderer : all.meshes) {
        if (!Visible(*renderer, camera)) continue;
        auto* filter = renderer->GetComponent<MeshFilter>();
        auto mesh = filter ? filter->GetMesh() : nullptr;
        if (!mesh || mesh->Triangles().empty()) continue;
        const Material* material = renderer->SharedMaterial().get();
        if (IsTransparent(material) != transparent) continue;
        // The distance is measured to the object's origin, not to its nearest triangle.
        items.push_back(
            {renderer, mesh.get(), material, Vec3::Distance(eye, renderer->transform().Position())});
    }
    if (items.empty()) return;
    // Blending depends on order, so the farthest goes first. Opaque items need no sorting because
    // the depth buffer settles what is in front.
    if (transparent) {
        std::sort(items.begin(), items.end(),
                  [](const Item& a, const Item& b) { return a.distance > b.distance; });
    }

    lit_.Use();
    lit_.Set("uViewProjection", viewProjection);
    lit_.Set("uAmbient", lights.ambient);
    lit_.Set("uDirectionalCount", static_cast<int>(lights.directionalDir.size()));
    lit_.Set("uPointCount", static_cast<int>(lights.pointPos.size()));
    for (size_t i = 0; i < lights.directionalDir.size(); ++i) {
        std::string n = std::to_string(i);
        // Array elements are set one at a time under names such as uDirectionalDir[2].
        lit_.Set(("uDirectionalDir[" + n + "]").c_str(), lights.directionalDir[i]);
        lit_.Set(("uDirectionalColor[" + n + "]").c_str(), lights.directionalColor[i]);
    }
    for (size_t i = 0; i < lights.pointPos.size(); ++i) {
        std::string n = std::to_string(i);
        lit_.Set(("uPointPos[" + n + "]").c_str(), lights.pointPos[i]);
        lit_.Set(("uPointColor[" + n + "]").c_str(), lights.pointColor[i]);
        lit_.Set(("uPointRange[" + n + "]").c_str(), lights.pointRange[i]);
    }
    for (const Item& item : items) {
        Matrix4x4 model = item.renderer->transform().LocalToWorldMatrix();
        lit_.Set("uModel", model);
        // The inverse transpose keeps normals perpendicular to their surface under uneven scale: a
        // model stretched by 2 along x scales the normal's x by 0.5. The shader restores the
        // length.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        lit_.Set("uNormalMatrix", normalMatrix);
        UseMaterial(item.material);
        // MeshFor may upload and then unbinds the vertex array, so the bind has to come after it.
        const GpuMesh& gpu = resources_.MeshFor(*item.mesh);
        glBindVertexArray(gpu.vao);
        // The null pointer is an offset of 0 into the element buffer that the vertex array
        // remembers.
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
}

// Corners are worked out in world space on the CPU, so the flat program needs only the
// view-projection matrix. Nothing here is sorted by distance; the kinds are layered in the order
// of the loops below.
void GlSceneRenderer::DrawFlat(const Camera& camera, const Matrix4x4& viewProjection, const Drawables& all) {
    flat_.Use();
    flat_.Set("uViewProjection", viewProjection);
    const Vector3 camRight = camera.transform().Right(), camUp = camera.transform().Up();
    const Vector3 eye = camera.transform().Position();

    for (SpriteRenderer* sprite : all.sprites) {
        if (!Visible(*sprite, camera) || !sprite->GetSprite()) continue;
        const Sprite& s = *sprite->GetSprite();
        Vector2 size = s.WorldSize();
        // The pivot is a fraction of the size: (0.5, 0.5) on a 2 by 1 sprite puts the lower left
        // corner at (-1, -0.5).
        Vector2 min = -s.pivot * size;
        const Transform& t = sprite->transform();
        Vector3 corners[4] = {t.TransformPoint({min.x, min.y, 0}),
                              t.TransformPoint({min.x + size.x, min.y, 0}),
                              t.TransformPoint({min.x + size.x, min.y + size.y, 0}),
                              t.TransformPoint({min.x, min.y + size.y, 0})};
        Rect uv{0, 0, 1, 1};
        if (s.texture && s.texture->width > 0 && s.texture->height > 0) {
            float w = static_cast<float>(s.texture->width), h = static_cast<float>(s.texture->height);
            // The sprite's rectangle is in texture pixels, so x = 64 in a texture 256 wide becomes
            // 0.25. Unknown sizes keep the whole texture and avoid dividing by zero.
            uv = {s.rect.x / w, s.rect.y / h, s.rect.width / w, s.rect.height / h};
        }
        // A flip starts at the far edge and runs backwards: x 0.25 with width 0.5 becomes x 0.75
        // with width -0.5.
        if (sprite->FlipX()) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
        if (sprite->FlipY()) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
        batch_.AddQuad(corners, uv, sprite->GetColor());
        // Each sprite may have its own texture, so each is flushed before the next is added.
        batch_.Flush(flat_, resources_.TextureFor(s.texture.get()), false);
    }

    for (TextMesh* text : all.texts) {
        if (!Visible(*text, camera) || text->Text().empty()) continue;
        const float pixelSize = static_cast<float>(text->FontSize() > 0 ? text->FontSize() : 13);
        // A character size of 1 makes 10 font pixels one world unit.
        const float worldPerPixel = text->CharacterSize() / 10.0f;
        const float width = glyphs_.Advance(text->Text(), pixelSize);
        const float ascent = glyphs_.Ascent(pixelSize), descent = glyphs_.Descent(pixelSize);
        int anchor = static_cast<int>(text->Anchor());
        // The anchor counts row by row from the top left, so the remainder by 3 is the column and
        // the quotient the row. Anchor 4 is the centre: a width of 40 gives dx = -20.
        float dx = anchor % 3 == 0 ? 0 : anchor % 3 == 1 ? -width / 2 : -width;
        // The layout is relative to the baseline. With an ascent of 12 and a descent of -4, dy is
        // -12 for the top row, -4 for the middle and 4 for the bottom.
        float dy = anchor / 3 == 0 ? -ascent : anchor / 3 == 1 ? -(ascent + descent) / 2 : -descent;
        const Transform& t = text->transform();
        for (const GlyphQuad& g : glyphs_.Layout(text->Text(), pixelSize)) {
            auto at = [&](float x, float y) {
                return t.TransformPoint({(x + dx) * worldPerPixel, (y + dy) * worldPerPixel, 0});
            };
            const Rect& p = g.position;
            Vector3 corners[4] = {at(p.x, p.y), at(p.x + p.width, p.y), at(p.x + p.width, p.y + p.height),
                                  at(p.x, p.y + p.height)};
            // The v range is reversed, so the quad's lower edge samples the far end of the glyph's
            // atlas rectangle.
            batch_.AddQuad(corners, Rect{g.uv.x, g.uv.y + g.uv.height, g.uv.width, -g.uv.height},
                           text->GetColor());
        }
    }
    // All texts share the atlas, so one flush after the loop draws them together.
    batch_.Flush(flat_, glyphs_.Texture(), true);

    for (ParticleSystem* system : all.particles) {
        if (!Visible(*system, camera)) continue;
        for (const ParticleSystem::Particle& p : system->Particles()) {
            // Half the size along the camera's right and up axes makes a square that is centred on
            // the particle and faces the camera.
            Vector3 r = camRight * (p.size / 2), u = camUp * (p.size / 2);
            Vector3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u,
                                  p.position - r + u};
            batch_.AddQuad(corners, Rect{0, 0, 1, 1}, p.color);
        }
    }
    batch_.Flush(flat_, resources_.White(), false);

    for (LineRenderer* line : all.lines) {
        if (!Visible(*line, camera) || line->PositionCount() < 2) continue;
        // This is a copy, so moving the points to world space and closing the loop do not touch
        // the line itself.
        std::vector<Vector3> points = line->Positions();
        if (!line->UseWorldSpace()) {
            for (Vector3& p : points)
                p = line->transform().TransformPoint(p);
        }
        // The closing point is added before n is taken, so width and colour also run along the
        // closing segment. At least two points are certain here, which keeps n - 1 above zero.
        if (line->Loop()) points.push_back(points.front());
        const size_t n = points.size();
        auto widthAt = [&](size_t i) {
            // With 3 points and widths from 0.2 to 0.1, the middle point has t = 0.5 and a width
            // of 0.15 before the multiplier.
            float t = static_cast<float>(i) / static_cast<float>(n - 1);
            return Mathf::LerpUnclamped(line->StartWidth(), line->EndWidth(), t) * line->WidthMultiplier();
        };
        auto colorAt = [&](size_t i) {
            return Color::Lerp(line->StartColor(), line->EndColor(), static_cast<float>(i) / (n - 1));
        };
        Color tint = line->SharedMaterial() ? line->SharedMaterial()->MainColor() : Color::White();
        for (size_t i = 0; i + 1 < n; ++i) {
            Vector3 along = points[i + 1] - points[i];
            // Perpendicular to both the segment and the line of sight, so the flat ribbon turns
            // its face to the eye.
            Vector3 side = Vec3::Normalized(glm::cross(along, eye - points[i]));
            Vector3 a = side * (widthAt(i) / 2), b = side * (widthAt(i + 1) / 2);
            // The corners go start, end, end, start, and the colours c0, c1, c1, c0 must follow
            // the same order.
            Vector3 corners[4] = {points[i] - a, points[i + 1] - b, points[i + 1] + b, points[i] + a};
            Color c0 = colorAt(i) * tint, c1 = colorAt(i + 1) * tint;
            batch_.AddQuad(corners, {c0, c1, c1, c0}, Rect{0, 0, 1, 1});
        }
    }
    batch_.Flush(flat_, resources_.White(), false);
}

}  // namespace engine
