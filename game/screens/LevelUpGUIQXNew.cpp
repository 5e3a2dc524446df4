#include "game/screens/LevelUpGUIQXNew.h"

void LevelUpGUIQXNew::SetImage(std::shared_ptr<engine::Sprite> sprite, const std::string& currentDmg,
                               const std::string& currentHP, bool isNative) {
    if (imageChar) {
        imageChar->SetSprite(std::move(sprite));
        if (isNative) imageChar->SetPreserveAspect(true);
    }
    if (dmg) dmg->SetText(currentDmg);
    if (hp) hp->SetText(currentHP);
}
