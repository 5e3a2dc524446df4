/*
 * Generates the six shapes in code and hands out shared read-only meshes. Each shape function
 * fills a Builder with flat quads, discs or a profile revolved around Y, and Build moves the
 * result into a Mesh. Vertices are repeated wherever normals or texture coordinates differ between
 * neighbouring faces. Winding must agree with the normals throughout: Quad corrects it itself,
 * Disc picks it by facing, and Lathe relies on the order of its profile.
 */
#include "engine/render/PrimitiveMesh.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

// Triangles wind so that cross(b - a, c - a) points along the outward normal.
struct Builder {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    int Add(Vector3 p, Vector3 n, Vector2 t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<int>(vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }
    // Corners in order around the face, either way; the winding follows the normal.
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
        // Swapping the two corners beside a reverses the loop while a and c stay opposite. The
        // plane's corners give a cross product of (0, -100, 0) against an upward normal, so they
        // are swapped.
        if (glm::dot(glm::cross(b - a, c - a), normal) < 0) std::swap(b, d);
        int ia = Add(a, normal, {0, 0}), ib = Add(b, normal, {1, 0});
        int ic = Add(c, normal, {1, 1}), id = Add(d, normal, {0, 1});
        Triangle(ia, ib, ic);
        Triangle(ia, ic, id);
    }
    // Revolves a profile (radius, height and the profile's normal in the XY plane, top to bottom)
    // around Y.
    void Lathe(const std::vector<std::array<float, 4>>& profile, int segments) {
        int first = static_cast<int>(vertices.size());
        for (size_t ring = 0; ring < profile.size(); ++ring) {
            auto [radius, y, nr, ny] = profile[ring];
            // One vertex more than there are segments: the last repeats the first position with u
            // at 1, so the texture does not run backwards across the final segment.
            for (int s = 0; s <= segments; ++s) {
                float angle = 2 * Mathf::PI * s / segments;
                float c = std::cos(angle), sn = std::sin(angle);
                // The v coordinate falls from 1 on the first ring to 0 on the last. It divides by
                // the ring count less one, so a profile needs at least two rings.
                Add({radius * c, y, radius * sn}, Vec3::Normalized({nr * c, ny, nr * sn}),
                    {static_cast<float>(s) / segments, 1 - static_cast<float>(ring) / (profile.size() - 1)});
            }
        }
        int row = segments + 1;
        for (size_t ring = 0; ring + 1 < profile.size(); ++ring) {
            for (int s = 0; s < segments; ++s) {
                // With 24 segments a row is 25 long, so the first cell has a = 0, b = 1, c = 25
                // and d = 26. These triangles face outward only because the profile runs from top
                // to bottom.
                int a = first + static_cast<int>(ring) * row + s, b = a + 1, c = a + row, d = c + 1;
                Triangle(a, b, d);
                Triangle(a, d, c);
            }
        }
    }
    // A flat disc at height y facing up (+1) or down (-1).
    void Disc(float radius, float y, float facing, int segments) {
        Vector3 normal{0, facing, 0};
        int center = Add({0, y, 0}, normal, {0.5f, 0.5f});
        // Indices are offset by what the builder already holds. In Cylinder the side takes 0 to
        // 49, so the top disc has its centre at 50 and its rim from 51.
        int first = static_cast<int>(vertices.size());
        for (int s = 0; s <= segments; ++s) {
            float angle = 2 * Mathf::PI * s / segments;
            float c = std::cos(angle), sn = std::sin(angle);
            Add({radius * c, y, radius * sn}, normal, {0.5f + c / 2, 0.5f + sn / 2});
        }
        for (int s = 0; s < segments; ++s) {
            int a = first + s, b = a + 1;
            // The angle runs from +X towards +Z, which makes centre, b, a the order whose cross
            // product points up.
            if (facing > 0) {
                Triangle(center, b, a);
            } else {
                Triangle(center, a, b);
            }
        }
    }
    std::shared_ptr<const Mesh> Build(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        // Moves the lists out, so a builder makes one mesh.
        mesh->SetGeometry(std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
        return mesh;
    }
};

constexpr int kSegments = 24;
constexpr int kHemisphereRings = 8;

// A quarter circle of the profile: from the pole (top when up) to the equator, centred at y.
void AddHemisphere(std::vector<std::array<float, 4>>& profile, float radius, float y, bool up) {
    for (int i = 0; i <= kHemisphereRings; ++i) {
        // Upper halves run from pole to equator and lower halves from equator to pole, so an upper
        // one followed by a lower one stays in the top to bottom order Lathe needs.
        float t =
            up ? static_cast<float>(i) / kHemisphereRings : 1 - static_cast<float>(i) / kHemisphereRings;
        float polar = t * Mathf::PI / 2;  // 0 at the pole
        float r = std::sin(polar), h = std::cos(polar) * (up ? 1 : -1);
        profile.push_back({radius * r, y + radius * h, r, h});
    }
}

std::shared_ptr<const Mesh> Cube() {
    Builder b;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            Vector3 n(0), u(0), v(0);
            n[axis] = side;
            // The cross product of u and v points along the positive axis, so Quad reverses the
            // corners on the three negative sides.
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            Vector3 c = n * 0.5f;
            b.Quad(c - u - v, c + u - v, c + u + v, c - u + v, n);
        }
    }
    return b.Build("Cube");
}

std::shared_ptr<const Mesh> Sphere() {
    Builder b;
    std::vector<std::array<float, 4>> profile;
    AddHemisphere(profile, 0.5f, 0, true);
    profile.pop_back();  // the equator comes again from the lower half
    AddHemisphere(profile, 0.5f, 0, false);
    b.Lathe(profile, kSegments);
    return b.Build("Sphere");
}

std::shared_ptr<const Mesh> Capsule() {
    Builder b;
    std::vector<std::array<float, 4>> profile;
    AddHemisphere(profile, 0.5f, 0.5f, true);
    // Both equators are kept here, at y 0.5 and -0.5. The band Lathe puts between them is the
    // straight side, and the poles land at 1 and -1.
    AddHemisphere(profile, 0.5f, -0.5f, false);
    b.Lathe(profile, kSegments);
    return b.Build("Capsule");
}

std::shared_ptr<const Mesh> Cylinder() {
    Builder b;
    b.Lathe({{0.5f, 1, 1, 0}, {0.5f, -1, 1, 0}}, kSegments);
    // The caps have rim vertices of their own, because sharing those of the side would blend the
    // normals and shade the sharp edge as if it were round.
    b.Disc(0.5f, 1, 1, kSegments);
    b.Disc(0.5f, -1, -1, kSegments);
    return b.Build("Cylinder");
}

std::shared_ptr<const Mesh> Plane() {
    Builder b;
    b.Quad({-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, Vec3::up);
    return b.Build("Plane");
}

std::shared_ptr<const Mesh> Quad() {
    Builder b;
    b.Quad({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, Vec3::back);
    return b.Build("Quad");
}

}  // namespace

std::shared_ptr<const Mesh> GetPrimitiveMesh(PrimitiveType type) {
    // The first request builds all six. The order must match PrimitiveType, whose value is the
    // index, so a new shape needs an entry in both.
    static const std::array<std::shared_ptr<const Mesh>, 6> meshes{Cube(),     Sphere(), Capsule(),
                                                                   Cylinder(), Plane(),  Quad()};
    return meshes[static_cast<size_t>(type)];
}

}  // namespace engine
