/*
 * Keeps the material slots of a renderer and replaces a shared material with a private copy the
 * first time it is asked for through GetMaterial or GetMaterials. The copies list remembers which
 * materials were made for this renderer, so later calls return the same copy. Assigning a slot
 * does not touch that list, so a new shared material is copied again on the next request.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

Renderer::Renderer(const Renderer& other)
    : Behaviour(other), materials_(other.materials_), sortingOrder_(other.sortingOrder_) {
    for (auto& material : materials_) {
        // The slots were copied as pointers, so without this both renderers would write to the
        // same private material. Shared ones stay shared.
        if (other.IsOwnCopy(material)) {
            material = std::make_shared<Material>(*material);
            copies_.push_back(material);
        }
    }
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
    } else {
        materials_[0] = std::move(material);
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    return materials_.empty() ? nullptr : OwnSlot(0);
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
    for (size_t i = 0; i < materials_.size(); ++i)
        OwnSlot(i);
    return materials_;
}

bool Renderer::IsOwnCopy(const std::shared_ptr<Material>& material) const {
    // The null check matters: an expired entry locks to null and would otherwise match an empty
    // slot.
    return material && std::any_of(copies_.begin(), copies_.end(), [&](const std::weak_ptr<Material>& copy) {
               return copy.lock() == material;
           });
}

std::shared_ptr<Material> Renderer::OwnSlot(size_t slot) {
    std::shared_ptr<Material>& material = materials_[slot];
    if (material && !IsOwnCopy(material)) {
        // Drops entries whose material is gone, or the list would grow with each replaced
        // material.
        std::erase_if(copies_, [](const std::weak_ptr<Material>& copy) { return copy.expired(); });
        material = std::make_shared<Material>(*material);
        material->SetName(material->Name() + " (Instance)");
        material->SetPath("");
        copies_.push_back(material);
    }
    return material;
}

}  // namespace engine
