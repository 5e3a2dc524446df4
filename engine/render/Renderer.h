#pragma once
// Something drawn with materials. Materials are shared assets; GetMaterial() and GetMaterials()
// give this renderer its own copies on first use, so writes through them never show on other
// renderers that share the authored material.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Behaviour {
public:
    // The first material slot, as assigned (null when there is none).
    std::shared_ptr<Material> SharedMaterial() const;
    // Replaces the first slot (adding one when empty); later writes copy it again.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own copy of the first slot (null when there is none).
    std::shared_ptr<Material> GetMaterial();
    // This renderer's own copies of every slot.
    std::vector<std::shared_ptr<Material>> GetMaterials();

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    void Fields(FieldVisitor& v) {
        v.Field("materials", materials_);
        v.Field("sortingOrder", sortingOrder_);
    }

protected:
    Renderer() = default;
    // A copied renderer gets copies of the materials the original owned.
    Renderer(const Renderer& other);

private:
    bool IsOwnCopy(const std::shared_ptr<Material>& material) const;
    std::shared_ptr<Material> OwnSlot(size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    // The copies made for this renderer; weak, so a slot loaded over one is never mistaken for it.
    std::vector<std::weak_ptr<Material>> copies_;
    int sortingOrder_ = 0;
};

}  // namespace engine
