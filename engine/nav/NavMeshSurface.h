#pragma once
// Marks the walkable geometry below its object: the box and mesh colliders of its active
// subtree, in area DefaultArea. The navigation mesh is built from every enabled surface
// on first use and rebuilt when a surface is switched on or off.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/nav/NavTileBuilder.h"

namespace engine {

class NavMeshSurface : public Behaviour {
public:
    void Fields(FieldVisitor& v) { v.Field("defaultArea", defaultArea_); }

    int DefaultArea() const { return defaultArea_; }
    void SetDefaultArea(int area);  // 0-15

    // World-space triangles of the marked geometry, read at build time.
    NavGeometry CollectGeometry() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    int defaultArea_ = 0;
};

}  // namespace engine
