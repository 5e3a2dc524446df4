#pragma once
// A strip through points with a width and colour ramp from the first point to the last.
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with copies of the last point (or the origin), or drops points from the end.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;           // throws std::out_of_range
    void SetPosition(int index, Vector3 position);  // throws std::out_of_range
    const std::vector<Vector3>& Positions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

    // Points in world space, or in the object's local space.
    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool value) { useWorldSpace_ = value; }
    bool Loop() const { return loop_; }  // joins the last point to the first
    void SetLoop(bool value) { loop_ = value; }
    float StartWidth() const { return startWidth_; }  // world units
    void SetStartWidth(float width) { startWidth_ = width; }
    float EndWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    float WidthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float value) { widthMultiplier_ = value; }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }
    Color EndColor() const { return endColor_; }
    void SetEndColor(Color color) { endColor_ = color; }

    void Fields(FieldVisitor& v) {
        Renderer::Fields(v);
        v.Field("positions", positions_);
        v.Field("useWorldSpace", useWorldSpace_);
        v.Field("loop", loop_);
        v.Field("startWidth", startWidth_);
        v.Field("endWidth", endWidth_);
        v.Field("widthMultiplier", widthMultiplier_);
        v.Field("startColor", startColor_);
        v.Field("endColor", endColor_);
    }

private:
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    float startWidth_ = 1;
    float endWidth_ = 1;
    float widthMultiplier_ = 1;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
};

}  // namespace engine
