/*
 * Shows an item's avatar sprite and its delivered tick; each part is skipped when its reference is
 * empty, so an icon may be set up without a tick or spring.
 */
#include "game/player/Item/ItemIconQXNew.h"

void ItemIconQXNew::SetData(std::shared_ptr<ItemDataQXNew> item) {
    data = std::move(item);
    if (engine::SpriteRenderer* render = avatarRender.Get()) render->SetSprite(data ? data->Avatar : nullptr);
}

void ItemIconQXNew::ToggleCheck(bool value) {
    if (engine::GameObject* tick = check.Get()) tick->SetActive(value);
}

void ItemIconQXNew::CheckAnimation() {
    if (ZemExtension::SpringAnimation* spring = checkSpring.Get()) spring->Play({});
}

void ItemIconQXNew::Check() {
    CheckAnimation();
    ToggleCheck(true);
}
