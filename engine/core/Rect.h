/*
 * Plain value types for a 2D rectangle and a 3D box, which derive their corners on demand from the
 * stored fields.
 */
#pragma once
#include "engine/core/Vector.h"

namespace engine {

// Axis-aligned 2D rectangle from its minimum corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    Vector2 Size() const { return {width, height}; }
    // The far edges are excluded, so a point on the border between two adjoining rectangles
    // belongs to just one of them.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // Strict comparisons: rectangles that only share an edge do not overlap.
    bool Overlaps(const Rect& o) const {
        return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Axis-aligned 3D box from its centre and half sizes.
struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    // Expects min <= max on each axis; swapped corners give negative extents, and Contains then
    // fails for any point.
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    bool Contains(Vector3 p) const;
    bool Intersects(const Bounds& o) const;
    void Encapsulate(Vector3 p);
    Vector3 ClosestPoint(Vector3 p) const;
};

}  // namespace engine
