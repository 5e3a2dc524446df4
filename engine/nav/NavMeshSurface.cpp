/*
 * Gathers the colliders under a surface into one world-space triangle list for the navigation
 * build and marks the mesh as outdated when that list may have changed. NavWorld calls
 * CollectGeometry during its rebuild, so collider edits made between rebuilds are not picked up by
 * themselves.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

namespace engine {

namespace {

// The unit cube's corners by their x, y, z bits, two triangles a face.
const int kCubeTriangles[36] = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};

// Appends to what out already holds: indices are shifted by the vertices present before, so after
// a first box with 8 corners index 2 becomes 10.
void AddMesh(NavGeometry& out, const Transform& t, const std::vector<Vector3>& vertices,
             const std::vector<int>& indices, uint8_t area) {
    int base = static_cast<int>(out.vertices.size());
    for (const Vector3& v : vertices)
        out.vertices.push_back(t.TransformPoint(v));
    const int count = static_cast<int>(vertices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // A triangle with an index outside its own mesh is dropped whole, which keeps areas at one
        // entry per triangle.
        if (indices[i] >= count || indices[i + 1] >= count || indices[i + 2] >= count) continue;
        if (indices[i] < 0 || indices[i + 1] < 0 || indices[i + 2] < 0) continue;
        out.triangles.insert(out.triangles.end(),
                             {base + indices[i], base + indices[i + 1], base + indices[i + 2]});
        out.areas.push_back(area);
    }
}

}  // namespace

void NavMeshSurface::SetDefaultArea(int area) {
    defaultArea_ = area;
    if (IsActiveAndEnabled()) Engine::System<NavWorld>().SurfacesChanged();
}

NavGeometry NavMeshSurface::CollectGeometry() const {
    NavGeometry geometry;
    const auto area = static_cast<uint8_t>(defaultArea_);
    for (BoxCollider* box : gameObject().GetComponentsInChildren<BoxCollider>()) {
        // Triggers do not block movement, so they add no ground or walls.
        if (!box->Enabled() || box->IsTrigger()) continue;
        std::vector<Vector3> corners;
        for (int i = 0; i < 8; ++i) {
            // Bits 0, 1 and 2 of i pick the x, y and z side, the numbering kCubeTriangles relies
            // on: i = 5 gives (0.5, -0.5, 0.5).
            Vector3 unit{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
            corners.push_back(box->Center() + unit * box->Size());
        }
        AddMesh(geometry, box->transform(), corners,
                std::vector<int>(std::begin(kCubeTriangles), std::end(kCubeTriangles)), area);
    }
    for (MeshCollider* mesh : gameObject().GetComponentsInChildren<MeshCollider>()) {
        if (!mesh->Enabled() || mesh->IsTrigger()) continue;
        AddMesh(geometry, mesh->transform(), mesh->Vertices(), mesh->Indices(), area);
    }
    return geometry;
}

void NavMeshSurface::OnEnable() {
    Engine::System<NavWorld>().SurfacesChanged();
}
void NavMeshSurface::OnDisable() {
    if (auto* world = Engine::FindSystem<NavWorld>()) world->SurfacesChanged();
}

}  // namespace engine
