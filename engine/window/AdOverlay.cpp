/*
 * Draws the banner and the full-screen ad in window pixels, with the origin at the bottom left,
 * and reports clicks back to the ad network. Update draws the banner first, so a full-screen ad
 * covers it. Solid rectangles and text use different textures, so each is flushed before the other
 * is added.
 */
#include "engine/window/AdOverlay.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/window/GlResources.h"
#include "engine/window/GlShaders.h"
#include "engine/window/GlyphAtlas.h"

namespace engine {

namespace {
void AddRect(FlatBatch& batch, Rect r, Color color) {
    Vector3 corners[4] = {
        {r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x, r.y + r.height, 0}};
    batch.AddQuad(corners, Rect{0, 0, 1, 1}, color);
}
}  // namespace

AdOverlay::AdOverlay(GlResources& resources, GlyphAtlas& glyphs)
    : resources_(resources), glyphs_(glyphs), flat_(GlShaders::kFlatVertex, GlShaders::kFlatFragment) {}

// The uv rectangle is turned upside down: with uv.y 0.25 and height 0.5, the bottom corners get v
// 0.75 and the top ones 0.25.
void AdOverlay::DrawText(const char* text, float x, float y, float size, Color color) {
    for (const GlyphQuad& g : glyphs_.Layout(text, size)) {
        const Rect& p = g.position;
        Vector3 corners[4] = {{x + p.x, y + p.y, 0},
                              {x + p.x + p.width, y + p.y, 0},
                              {x + p.x + p.width, y + p.y + p.height, 0},
                              {x + p.x, y + p.y + p.height, 0}};
        batch_.AddQuad(corners, Rect{g.uv.x, g.uv.y + g.uv.height, g.uv.width, -g.uv.height}, color);
    }
    batch_.Flush(flat_, glyphs_.Texture(), true);
}

void AdOverlay::Update(LocalAdNetwork& ads, int screenWidth, int screenHeight) {
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    const AdInfo* ad = ads.ShowingAd();
    auto banner = ads.ShownBanner();
    // Forgetting the ad once it is gone makes the next one start its own close timer.
    if (!ad) adShowing_ = false;
    if (!ad && !banner) return;
    // Sets the state this drawing depends on, whatever was drawn before; without a depth test,
    // draw order alone decides what is on top.
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The program must be in use before Set, since uniforms go to the current program.
    flat_.Use();
    flat_.Set("uViewProjection", glm::ortho(0.0f, w, 0.0f, h, -1.0f, 1.0f));
    const Vector3 mouse = Input::MousePosition();
    const bool clicked = Input::GetMouseButtonDown(0);

    if (banner) {
        // A tenth of the height, at most 100 pixels: 72 in a window 720 high, 100 in one 1080
        // high.
        const float strip = std::min(100.0f, h * 0.1f);
        Rect area{0, banner->position == BannerPosition::TopCenter ? h - strip : 0, w, strip};
        AddRect(batch_, area, banner->background);
        batch_.Flush(flat_, resources_.White(), false);
        DrawText("Ad", 12, area.y + strip * 0.35f, strip * 0.4f, Color::White());
        if (!ad && clicked && area.Contains({mouse.x, mouse.y})) ads.ClickBanner();
    }
    if (!ad) return;

    if (!adShowing_) {
        adShowing_ = true;
        // Unscaled time keeps the countdown independent of the game's time scale.
        shownAt_ = Time::UnscaledTime();
    }
    AddRect(batch_, {0, 0, w, h}, {0.08f, 0.08f, 0.1f, 0.96f});
    batch_.Flush(flat_, resources_.White(), false);
    const float size = std::min(w, h) * 0.08f;
    DrawText("Ad", w / 2 - glyphs_.Advance("Ad", size) / 2, h / 2, size, Color::White());
    DrawText(ad->placement.c_str(), w / 2 - glyphs_.Advance(ad->placement, size / 2) / 2, h / 2 - size,
             size / 2, {0.7f, 0.7f, 0.7f, 1});
    const bool canClose = Time::UnscaledTime() - shownAt_ >= ads.Settings().showSeconds;
    // The square's sides are 1.2 sizes and it starts 1.6 sizes in from the corner, leaving a
    // margin of 0.4.
    const Rect close{w - size * 1.6f, h - size * 1.6f, size * 1.2f, size * 1.2f};
    if (canClose) {
        AddRect(batch_, close, {0.85f, 0.85f, 0.85f, 1});
        batch_.Flush(flat_, resources_.White(), false);
        DrawText("X", close.x + size * 0.3f, close.y + size * 0.3f, size * 0.8f, Color::Black());
    }
    // A press on the close square before the time is up does nothing: it neither closes the ad nor
    // counts as a click on it.
    if (clicked) {
        if (canClose && close.Contains({mouse.x, mouse.y})) {
            ads.CloseShowingAd();
        } else if (!close.Contains({mouse.x, mouse.y})) {
            ads.ClickShowingAd();
        }
    }
}

}  // namespace engine
