/*
 * Fills the level-up popup and delays its closing until the gameplay manager's interstitial step
 * has called back.
 */
#include "game/screens/LevelUpGUIQXNew.h"

#include "engine/core/Ref.h"
#include "game/core/Managers/GameplayManagerQXNew.h"

void LevelUpGUIQXNew::SetImage(std::shared_ptr<engine::Sprite> sprite, const std::string& currentDmg,
                               const std::string& currentHP, bool isNative) {
    if (imageChar) {
        imageChar->SetSprite(std::move(sprite));
        if (isNative) imageChar->SetPreserveAspect(true);
    }
    if (dmg) dmg->SetText(currentDmg);
    if (hp) hp->SetText(currentHP);
}

void LevelUpGUIQXNew::Close() {
    GameplayManagerQXNew* gameplay = GameplayManagerQXNew::Ins();
    // With no manager there is no step to wait for, so the popup closes at once.
    if (!gameplay) {
        BasePauseGUI::Close();
        return;
    }
    // The popup may be destroyed before the callback runs.
    engine::Ref<LevelUpGUIQXNew> self(this);
    gameplay->ShowInter("exit_popup_levelup", [self] {
        if (self) self.Get()->BasePauseGUI::Close();
    });
}
