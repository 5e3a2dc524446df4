#pragma once
// The local ad network's ads in the window: a full-screen placeholder whose close button
// appears after the configured seconds (a click elsewhere counts as a click on the ad), and
// a banner strip at the top or bottom edge.
#include "engine/core/Engine.h"
#include "engine/core/Rect.h"
#include "engine/window/FlatBatch.h"
#include "engine/window/GlProgram.h"

namespace engine {

class GlResources;
class GlyphAtlas;
class LocalAdNetwork;

class AdOverlay {
public:
    AdOverlay(GlResources& resources, GlyphAtlas& glyphs);
    // Handles this frame's clicks and draws, over everything else.
    void Update(LocalAdNetwork& ads, int screenWidth, int screenHeight);

private:
    void DrawText(const char* text, float x, float y, float size, Color color);

    GlResources& resources_;
    GlyphAtlas& glyphs_;
    GlProgram flat_;
    FlatBatch batch_;
    bool adShowing_ = false;  // a full-screen ad was up last frame
    double shownAt_ = 0;      // real time it appeared
};

}  // namespace engine
