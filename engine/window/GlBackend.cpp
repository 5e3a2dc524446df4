/*
 * Draws a frame in layers, scene then UI then ads, each over the one before. The three drawers
 * share one GlResources and one GlyphAtlas by reference, so those two must be declared before them
 * in the class: they are then built first and destroyed last.
 */
#include "engine/window/GlBackend.h"

#include "engine/render/Screen.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/window/AdOverlay.h"
#include "engine/window/GlResources.h"
#include "engine/window/GlSceneRenderer.h"
#include "engine/window/GlUiRenderer.h"
#include "engine/window/GlyphAtlas.h"
#include "engine/window/Window.h"

namespace engine {

GlBackend::GlBackend(Window& window)
    : window_(window),
      resources_(std::make_unique<GlResources>()),
      glyphs_(std::make_unique<GlyphAtlas>()),
      scene_(std::make_unique<GlSceneRenderer>(*resources_, *glyphs_)),
      ui_(std::make_unique<GlUiRenderer>(*resources_, *glyphs_)),
      ads_(std::make_unique<AdOverlay>(*resources_, *glyphs_)) {}

// Defined here because the unique_ptr members need their complete types to delete them.
GlBackend::~GlBackend() = default;

void GlBackend::Step(FrameStage stage) {
    if (stage != FrameStage::Render) return;
    if (Screen::Width() != window_.Width() || Screen::Height() != window_.Height()) {
        Screen::SetResolution(window_.Width(), window_.Height());
    }
    scene_->Draw();
    ui_->Draw(window_.Width(), window_.Height());
    if (auto* ads = Engine::FindSystem<LocalAdNetwork>())
        ads_->Update(*ads, window_.Width(), window_.Height());
}

}  // namespace engine
