/*
 * A plain colour value whose arithmetic runs per channel, alpha included. Results are not clamped,
 * so sums and scaling can leave the usual range.
 */
#pragma once
// Linear RGBA colour, channels in [0, 1].
#include <cstdint>

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    // Functions, because a class cannot hold constexpr members of its own type while it is still
    // incomplete.
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    static Color Lerp(Color a, Color b, float t);  // t clamped to [0, 1]

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Compares floats exactly, so computed colours may differ by rounding.
    friend bool operator==(const Color&, const Color&) = default;
    // Fades alpha too; follow with WithAlpha to keep it.
    Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
};

}  // namespace engine
