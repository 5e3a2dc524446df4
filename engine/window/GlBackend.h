#pragma once
// The window's drawing system: at the frame's drawing stage it draws the scene for every
// camera, the UI canvases on top, and the local ad network's ads over everything, into the
// window's back buffer.
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

class Window;
class GlResources;
class GlyphAtlas;
class GlSceneRenderer;
class GlUiRenderer;
class AdOverlay;

class GlBackend final : public EngineSystem {
public:
    static constexpr FrameStage kStages[] = {FrameStage::Render};

    explicit GlBackend(Window& window);
    ~GlBackend() override;
    void Step(FrameStage stage) override;

private:
    Window& window_;
    std::unique_ptr<GlResources> resources_;
    std::unique_ptr<GlyphAtlas> glyphs_;
    std::unique_ptr<GlSceneRenderer> scene_;
    std::unique_ptr<GlUiRenderer> ui_;
    std::unique_ptr<AdOverlay> ads_;
};

}  // namespace engine
