/*
 * Holds one light's settings as plain values: setters store them without notifying anything, so a
 * reader sees a change the next time it asks. Fields passes the members themselves to the visitor
 * rather than going through the setters.
 */
#pragma once
// A light: directional (along the transform's forward) or point (from its position, up to range).
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

enum class LightType { Directional, Point };

class Light : public Behaviour {
public:
    LightType Type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Intensity() const { return intensity_; }  // >= 0
    // Negative input is stored as 0, so -2 gives an unlit light and 0.5 is kept.
    void SetIntensity(float intensity) { intensity_ = intensity < 0 ? 0 : intensity; }
    float Range() const { return range_; }  // point lights, world units
    void SetRange(float range) { range_ = range; }
    bool CastsShadows() const { return castsShadows_; }
    void SetCastsShadows(bool value) { castsShadows_ = value; }

    void Fields(FieldVisitor& v) {
        v.Field("type", type_);
        v.Field("color", color_);
        v.Field("intensity", intensity_);
        v.Field("range", range_);
        v.Field("castsShadows", castsShadows_);
    }

private:
    // Without further setup a light is a white point light that casts no shadows.
    LightType type_ = LightType::Point;
    Color color_ = Color::White();
    float intensity_ = 1;
    float range_ = 10;
    bool castsShadows_ = false;
};

}  // namespace engine
