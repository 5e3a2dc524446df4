/*
 * Draws the user interface, one root canvas after another by sorting order. Each canvas is walked
 * depth first, with a parent's own graphics before its children, so children and later siblings
 * land on top. Screen-space canvases use a projection in window pixels; world-space ones use the
 * main camera. Masks become scissor rectangles that are handed down the tree and narrowed on the
 * way. Each image or text flushes the batch before the walk moves on, so its quads are drawn under
 * the clip set for it.
 */
#include "engine/window/GlUiRenderer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/GlResources.h"
#include "engine/window/GlShaders.h"
#include "engine/window/GlyphAtlas.h"

namespace engine {

namespace {
// The sprite's rectangle as texture coordinates (v up), whole texture when sizes are unknown.
Rect SpriteUv(const Sprite* sprite) {
    // Also keeps the divisions below from dividing by zero.
    if (!sprite || !sprite->texture || sprite->texture->width <= 0 || sprite->texture->height <= 0)
        return {0, 0, 1, 1};
    float w = static_cast<float>(sprite->texture->width), h = static_cast<float>(sprite->texture->height);
    return {sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w, sprite->rect.height / h};
}

// Where a ray from the box's centre at angle (radians) leaves the box.
Vector2 BoxEdge(const Rect& box, Vector2 centre, float angle) {
    // tx and ty are the distances along the ray to the vertical and horizontal side it heads for,
    // and the nearer one is hit. In a 100 by 50 box at angle 0, tx is 50 and ty infinite, so the
    // ray ends in the middle of the right side.
    Vector2 d{std::cos(angle), std::sin(angle)};
    float tx = d.x > 0   ? (box.x + box.width - centre.x) / d.x
               : d.x < 0 ? (box.x - centre.x) / d.x
                         : Mathf::Infinity;
    float ty = d.y > 0   ? (box.y + box.height - centre.y) / d.y
               : d.y < 0 ? (box.y - centre.y) / d.y
                         : Mathf::Infinity;
    return centre + d * std::min(tx, ty);
}
}  // namespace

GlUiRenderer::GlUiRenderer(GlResources& resources, GlyphAtlas& glyphs)
    : resources_(resources), glyphs_(glyphs), flat_(GlShaders::kFlatVertex, GlShaders::kFlatFragment) {}

void GlUiRenderer::Draw(int screenWidth, int screenHeight) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : GameObject::FindObjectsOfType<Canvas>()) {
        // Nested canvases are reached through their root's tree; starting a walk from them too
        // would draw them twice.
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
    }
    // Canvases with equal sorting order keep the order in which they were found.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    // The scene renderer sets a viewport per camera, so the interface sets the whole window again.
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    flat_.Use();
    for (Canvas* canvas : roots) {
        const bool screenSpace = canvas->RenderMode() != Canvas::Mode::WorldSpace;
        Camera* camera = Camera::Main();
        // Without a main camera there is no view to place a world-space canvas in.
        if (!screenSpace && !camera) continue;
        if (screenSpace) {
            glDisable(GL_DEPTH_TEST);
            // One unit is one pixel with the origin at the bottom left, the same coordinates
            // glScissor takes, so clip rectangles need no conversion.
            flat_.Set("uViewProjection", glm::ortho(0.0f, static_cast<float>(screenWidth), 0.0f,
                                                    static_cast<float>(screenHeight), -1000.0f, 1000.0f));
        } else {
            // Lets geometry already in the depth buffer hide parts of the canvas.
            glEnable(GL_DEPTH_TEST);
            flat_.Set("uViewProjection", camera->ProjectionMatrix() * camera->WorldToCameraMatrix());
        }
        DrawTree(canvas->gameObject(), std::nullopt, screenSpace);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
}

void GlUiRenderer::ApplyClip(const std::optional<Rect>& clip) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Negative sizes are a GL error, so they are held at 0, which lets nothing through.
    glScissor(static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
              std::max(0, static_cast<int>(std::ceil(clip->width))),
              std::max(0, static_cast<int>(std::ceil(clip->height))));
}

// The clip is passed by value, so a mask narrows it for its own descendants and leaves siblings
// alone. An inactive object ends the walk for everything below it.
void GlUiRenderer::DrawTree(const GameObject& object, std::optional<Rect> clip, bool screenSpace) {
    if (!object.ActiveInHierarchy()) return;
    const Mask* mask = object.GetComponent<Mask>();
    const Image* image = object.GetComponent<Image>();
    // A mask can hide its own image and still clip its children.
    if (image && image->IsActiveAndEnabled() && (!mask || mask->ShowMaskGraphic())) {
        ApplyClip(clip);
        DrawImage(*image);
    }
    if (const Text* text = object.GetComponent<Text>(); text && text->IsActiveAndEnabled()) {
        ApplyClip(clip);
        DrawText(*text);
    }
    // This comes after the object's own graphics, so a mask clips its children but not itself. In
    // world space the corners are not window pixels, so masks do not clip there.
    if (mask && screenSpace) {
        if (const auto* rect = object.GetComponent<RectTransform>()) {
            auto corners = rect->GetWorldCorners();
            Vector2 lo{corners[0]}, hi{corners[0]};
            // The clip is the upright box around all four corners, so a rotated mask clips to its
            // bounds, not to its slanted outline.
            for (const Vector3& c : corners) {
                lo = glm::min(lo, Vector2(c));
                hi = glm::max(hi, Vector2(c));
            }
            Rect area{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
            if (clip) {
                // Nested masks intersect: 0 to 100 inside a clip of 50 to 200 leaves 50 to 100. If
                // they do not overlap, the size becomes 0 and the children are clipped away
                // entirely.
                float x0 = std::max(area.x, clip->x), y0 = std::max(area.y, clip->y);
                float x1 = std::min(area.x + area.width, clip->x + clip->width);
                float y1 = std::min(area.y + area.height, clip->y + clip->height);
                area = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
            }
            clip = area;
        }
    }
    const Transform& t = object.transform();
    for (int i = 0; i < t.ChildCount(); ++i)
        DrawTree(t.GetChild(i)->gameObject(), clip, screenSpace);
}

// Picks one of three ways to draw: nine slices, a single quad, or a fan of triangles for radial
// fills. The full rectangle sets the texture mapping, while the box is the part that is actually
// drawn.
void GlUiRenderer::DrawImage(const Image& image) {
    const Transform& t = image.transform();
    const Rect full = image.Rectangle().GetRect();
    const Rect box = image.DrawnRect();
    if (box.width <= 0 || box.height <= 0) return;
    const Color color = image.DrawnColor();
    const Sprite* sprite = image.GetSprite().get();
    const Rect uvAll = SpriteUv(sprite);
    auto at = [&](Vector2 p) { return t.TransformPoint({p.x, p.y, 0}); };
    // The uv of a point inside the full rectangle.
    auto uvOf = [&](Vector2 p) {
        // Measured against the full rectangle, so a box covering the left 40 of 100 shows the left
        // 0.4 of the sprite instead of squeezing all of it in.
        float u = full.width > 0 ? (p.x - full.x) / full.width : 0,
              v = full.height > 0 ? (p.y - full.y) / full.height : 0;
        return Vector2{uvAll.x + u * uvAll.width, uvAll.y + v * uvAll.height};
    };
    const unsigned texture = resources_.TextureFor(sprite ? sprite->texture.get() : nullptr);

    // Horizontal and vertical fills take the single-quad path, where the box alone decides how
    // much shows.
    const bool radial = image.ImageType() == Image::Type::Filled &&
                        image.GetFillMethod() != Image::FillMethod::Horizontal &&
                        image.GetFillMethod() != Image::FillMethod::Vertical;
    // A sliced image without a sprite or without borders has nothing to hold fixed and is drawn as
    // a single quad.
    const bool sliced =
        image.ImageType() == Image::Type::Sliced && sprite && sprite->border != Vector4{0, 0, 0, 0};
    if (sliced) {
        DrawSliced(image, *sprite, box, uvAll, texture, color);
        return;
    }
    if (!radial) {
        Vector3 corners[4] = {at(box.Min()), at({box.x + box.width, box.y}), at(box.Max()),
                              at({box.x, box.y + box.height})};
        Vector2 uv0 = uvOf(box.Min()), uv1 = uvOf(box.Max());
        batch_.AddQuad(corners, Rect{uv0.x, uv0.y, uv1.x - uv0.x, uv1.y - uv0.y}, color);
        batch_.Flush(flat_, texture, false);
        return;
    }

    // A sweep about the centre (360), an edge's middle (180) or a corner (90). Origins count
    // clockwise from the bottom (bottom-left) one; angles are counter-clockwise from +X.
    const float amount = image.FillAmount();
    if (amount <= 0) return;
    // Keeps the origin within 0 to 3, since it indexes the four-entry tables below.
    const int origin = image.GetFillOrigin() & 3;
    const bool clockwise = image.FillClockwise();
    // Origin 0 starts at -90 degrees, straight down, and each further origin is a quarter turn
    // clockwise: left, top, right.
    float arc = 360, start = -90.0f - 90.0f * origin;
    Vector2 centre = box.Center();
    if (image.GetFillMethod() == Image::FillMethod::Radial90) {
        const Vector2 corners[4] = {
            box.Min(), {box.x, box.y + box.height}, box.Max(), {box.x + box.width, box.y}};
        arc = 90;
        centre = corners[origin];
        // From the bottom left corner the clockwise sweep starts at 90 degrees, up the left side,
        // and ends at 0 along the bottom.
        start = 90.0f - 90.0f * origin;
    } else if (image.GetFillMethod() == Image::FillMethod::Radial180) {
        const Vector2 middles[4] = {{box.Center().x, box.y},
                                    {box.x, box.Center().y},
                                    {box.Center().x, box.y + box.height},
                                    {box.x + box.width, box.Center().y}};
        arc = 180;
        centre = middles[origin];
        // From the bottom middle the clockwise sweep starts at 180 degrees, passes straight up and
        // ends at 0.
        start = 180.0f - 90.0f * origin;
    }
    // For the bottom left corner this moves the start from 90 to 0, so the sweep rises back to 90
    // and stays inside the box. A full circle starts at the same place either way.
    if (!clockwise && arc < 360) start -= arc;  // the other edge of the corner or half
    const float direction = clockwise ? -1.0f : 1.0f;
    // A full circle gets 48 steps of 7.5 degrees; a half-filled corner gets 48 * 0.5 * 90 / 360 =
    // 6.
    const int steps = std::max(2, static_cast<int>(48 * amount * arc / 360));
    for (int i = 0; i < steps; ++i) {
        float a0 = (start + direction * arc * amount * i / steps) * Mathf::Deg2Rad;
        float a1 = (start + direction * arc * amount * (i + 1) / steps) * Mathf::Deg2Rad;
        Vector2 p0 = BoxEdge(box, centre, a0), p1 = BoxEdge(box, centre, a1);
        // The last corner is repeated, which collapses the quad into a triangle from the centre to
        // the box's outline.
        Vector3 corners[4] = {at(centre), at(p0), at(p1), at(p1)};
        const Color colors[4] = {color, color, color, color};
        Vector2 uc = uvOf(centre);
        batch_.AddQuad(corners, colors, Rect{uc.x, uc.y, 0, 0});
    }
    batch_.Flush(flat_, texture, false);
}

// Glyphs come from the one atlas (DejaVu Sans); bold draws twice a pixel apart, italic shears.
void GlUiRenderer::DrawText(const Text& text) {
    const Transform& t = text.transform();
    // Markup colours replace the text's own, so only the tint and the groups' alpha apply on top.
    const Color tint = text.Tint() * Color{1, 1, 1, CanvasGroup::EffectiveAlpha(text.gameObject())};
    for (const PlacedGlyph& placed : text.Layout().Glyphs()) {
        GlyphQuad quad;
        // Characters the atlas has no quad for are skipped; their place in the layout is already
        // fixed.
        if (!glyphs_.Quad(placed.codepoint, placed.size, quad)) continue;
        const Rect& p = quad.position;
        const float x = placed.position.x + p.x, y = placed.position.y + p.y;
        // Only the top edge moves, by a fifth of the glyph's height: 4 for a glyph 20 high.
        const float slant = placed.italic ? p.height * 0.2f : 0;
        const Color color = placed.color * tint;
        for (int pass = 0; pass < (placed.bold ? 2 : 1); ++pass) {
            const float dx = static_cast<float>(pass);
            Vector3 corners[4] = {t.TransformPoint({x + dx, y, 0}),
                                  t.TransformPoint({x + dx + p.width, y, 0}),
                                  t.TransformPoint({x + dx + p.width + slant, y + p.height, 0}),
                                  t.TransformPoint({x + dx + slant, y + p.height, 0})};
            batch_.AddQuad(
                corners, Rect{quad.uv.x, quad.uv.y + quad.uv.height, quad.uv.width, -quad.uv.height}, color);
        }
    }
    // All glyphs share the atlas, so a whole text is drawn with one flush.
    batch_.Flush(flat_, glyphs_.Texture(), true);
}

// Nine parts: the corners keep their size, the edges stretch one way, the middle both. Borders
// wider than the box shrink to fit.
void GlUiRenderer::DrawSliced(const Image& image, const Sprite& sprite, const Rect& box, const Rect& uv,
                              unsigned texture, Color color) {
    const Transform& t = image.transform();
    const Vector4 b = sprite.border;  // left, bottom, right, top
    // Borders of 30 and 30 in a box 40 wide are scaled by 2/3 to 20 each, which leaves the middle
    // column with no width. Dividing only when the sum exceeds the width also avoids a zero
    // divisor.
    const float fitX = b.x + b.z > box.width ? box.width / (b.x + b.z) : 1.0f;
    const float fitY = b.y + b.w > box.height ? box.height / (b.y + b.w) : 1.0f;
    // Four grid lines each way bound the three columns and three rows, in the image's local space.
    const float xs[4] = {box.x, box.x + b.x * fitX, box.x + box.width - b.z * fitX, box.x + box.width};
    const float ys[4] = {box.y, box.y + b.y * fitY, box.y + box.height - b.w * fitY, box.y + box.height};
    const float texW = sprite.rect.width > 0 ? sprite.rect.width : 1,
                texH = sprite.rect.height > 0 ? sprite.rect.height : 1;
    // The texture cuts use the unscaled borders, so corners that were shrunk to fit still show
    // their whole artwork. A left border of 16 in a sprite 64 wide cuts at a quarter of its uv
    // width.
    const float us[4] = {uv.x, uv.x + uv.width * b.x / texW, uv.x + uv.width * (1 - b.z / texW),
                         uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + uv.height * b.y / texH, uv.y + uv.height * (1 - b.w / texH),
                         uv.y + uv.height};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Parts without area are left out, such as the edges of a side whose border is 0 or a
            // middle squeezed away by the fit above.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            Vector3 corners[4] = {t.TransformPoint({xs[column], ys[row], 0}),
                                  t.TransformPoint({xs[column + 1], ys[row], 0}),
                                  t.TransformPoint({xs[column + 1], ys[row + 1], 0}),
                                  t.TransformPoint({xs[column], ys[row + 1], 0})};
            batch_.AddQuad(corners,
                           Rect{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]},
                           color);
        }
    }
    batch_.Flush(flat_, texture, false);
}

}  // namespace engine
