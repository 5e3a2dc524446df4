/*
 * Turns the local box of the mesh into an axis-aligned world box, worked out afresh on each call.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::WorldBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Transform& t = transform();
    if (!filter || !filter->GetMesh()) return {t.Position(), Vec3::zero};
    const Bounds& local = filter->GetMesh()->GetBounds();
    Bounds world{t.TransformPoint(local.center), Vec3::zero};
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit picks a side on one axis: corner 5 is binary 101 and gives (1, -1, 1). All
        // eight are needed because a rotation can make any of them the outermost.
        Vector3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        world.Encapsulate(t.TransformPoint(local.center + sign * local.extents));
    }
    return world;
}

}  // namespace engine
