#include "engine/render/Renderer.h"

namespace engine {

Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      materials_(other.materials_),
      owned_(other.owned_),
      sortingOrder_(other.sortingOrder_) {
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (owned_[i] && materials_[i])
            materials_[i] = std::make_shared<Material>(*materials_[i]);
    }
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        owned_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        owned_[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    return materials_.empty() ? nullptr : OwnSlot(0);
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
    for (size_t i = 0; i < materials_.size(); ++i)
        OwnSlot(i);
    return materials_;
}

std::shared_ptr<Material> Renderer::OwnSlot(size_t slot) {
    if (!owned_[slot] && materials_[slot]) {
        auto copy = std::make_shared<Material>(*materials_[slot]);
        copy->SetName(copy->Name() + " (Instance)");
        materials_[slot] = std::move(copy);
        owned_[slot] = true;
    }
    return materials_[slot];
}

}  // namespace engine
