/*
 * Turns a click on the star's own button into its number and swaps the star's picture.
 */
#include "modules/zem/GUI/RateStar.h"

#include "engine/core/GameObject.h"

namespace ZemExtension {

void RateStar::Awake() {
    getButton = gameObject().GetComponent<engine::Button>();
    if (getButton) getButton->onClick.Subscribe(*this, [this] { Click(); });
}

void RateStar::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (!starImage) return;
    starImage->SetSprite(std::move(sprite));
    // Follows SetSprite because the size comes from the new picture.
    starImage->SetNativeSize();
}

}  // namespace ZemExtension
