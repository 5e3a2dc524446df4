#include "modules/zem/GUI/RateStar.h"

#include "engine/core/GameObject.h"
#include "engine/data/RemapFieldReferences.h"

namespace ZemExtension {

void RateStar::Awake() {
    getButton = gameObject().GetComponent<engine::Button>();
    if (getButton) getButton->onClick.Subscribe(*this, [this] { Click(); });
}

void RateStar::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (!starImage) return;
    starImage->SetSprite(std::move(sprite));
    starImage->SetNativeSize();
}

void RateStar::RemapReferences(const engine::CloneMap& map) {
    engine::RemapFieldReferences(*this, map);
}

}  // namespace ZemExtension
