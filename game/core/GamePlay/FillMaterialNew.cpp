#include "game/core/GamePlay/FillMaterialNew.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"

void FillMaterialNew::Update() {
    engine::Renderer* renderer = _renderer.Get();
    if (!renderer) return;
    // The renderer's own copy, so other objects sharing the authored material keep theirs.
    std::shared_ptr<engine::Material> material = renderer->GetMaterial();
    if (!material) return;
    material->SetFloat("_YCenter", transform().Position().y + offset + 0.01f);
    material->SetFloat("_FillAmount", height * fillAmout);
}
