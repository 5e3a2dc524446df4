#pragma once
// The mesh a MeshRenderer on the same object draws.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    std::shared_ptr<const Mesh> GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

    void Fields(FieldVisitor& v) { v.Field("mesh", mesh_); }

private:
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
