/*
 * Places the object by parenting it first and writing its pose second, because the local values
 * only have meaning under the final parent. Attacks are passed on to the attachments.
 */
#include "game/player/Item/ItemQXNew.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "game/core/Managers/GameplayManagerQXNew.h"

void ItemQXNew::ResetTransform(engine::Transform* parent) {
    transform().SetParent(parent, false);
    transform().SetLocalPosition(engine::Vec3::zero);
    transform().SetLocalRotation(engine::Quat::identity);
    transform().SetLocalScale(engine::Vec3::one);
}

void ItemQXNew::BeHold(engine::Transform* parent) {
    transform().SetParent(parent, false);
    SetConfig(holdConfig);
}

void ItemQXNew::Free(engine::Transform* anchor) {
    transform().SetParent(anchor, false);
    SetConfig(freeConfig);
}

void ItemQXNew::Free(engine::Vector3 position) {
    GameplayManagerQXNew* gameplay = GameplayManagerQXNew::Ins();
    transform().SetParent(gameplay ? &gameplay->transform() : nullptr, true);
    // The free pose's position is an offset here: dropping at (2, 0, 3) with an offset of (0, 0.5,
    // 0) leaves the item at (2, 0.5, 3).
    transform().SetPosition(position + freeConfig.Position);
    transform().SetEulerAngles(freeConfig.Angle);
    transform().SetLocalScale(freeConfig.Scale);
}

void ItemQXNew::SetConfig(const TransformConfigs& config) {
    config.PasteValueTo(transform());
}

void ItemQXNew::Attack(BossQXNew& boss) {
    for (const auto& attachment : attachments) {
        // An empty reference in the list is skipped and the remaining parts still attack.
        if (ItemAttachmentQXNew* part = attachment.Get()) part->Attack(boss);
    }
}
