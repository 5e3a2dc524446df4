/*
 * Wires the HUD buttons to popups, view and attack toggles and a level-up paid with a rewarded
 * video. Start makes every subscription, and afterwards the HUD only reacts to clicks and to two
 * static events: a new skin icon and the camera-look movement. The level-up path runs from the
 * click through the ad manager to OnLevelUpVideo, which raises the level and refreshes or hides
 * the button.
 */
#include "game/screens/PlayGUIQXNew.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GamePlay/LevelNew.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "game/screens/CollectionGUINew.h"
#include "game/screens/HUD/UITouchPanelQXNew.h"
#include "game/screens/RewardGUINew.h"
#include "game/screens/SettingGUIQXNew.h"
#include "game/screens/SkinGUIQXNew.h"
#include "modules/publisher/Ads/AdManager.h"
#include "modules/publisher/Analytics/FirebaseLogger.h"
#include "modules/zem/GUI/GUIController.h"

engine::Event<std::shared_ptr<engine::Sprite>>& PlayGUIQXNew::OnChangeIconChar() {
    static engine::Event<std::shared_ptr<engine::Sprite>> event;
    return event;
}

void PlayGUIQXNew::Start() {
    // Sets the icon directly, because the icon event reports later level gains and not the state
    // at start.
    ShowNextSkin();
    isShowing = true;
    isUseRotateCameraTemp = false;
    using ZemExtension::GUIController;
    pauseButton->onClick.Subscribe(*this, [] { GUIController::Ins()->Open<SettingGUIQXNew>(); });
    shopButton->onClick.Subscribe(*this, [] { GUIController::Ins()->Open<SkinGUIQXNew>(); });
    toggleAlphaButton->onClick.Subscribe(*this, [this] { ToggleAlpha(); });
    toggleViewButton->onClick.Subscribe(*this, [] { DataManagerQXNew::Ins()->ToggleView(); });
    autoAttackButton->onClick.Subscribe(*this, [this] { ToggleAutoAttack(); });
    collectionButton->onClick.Subscribe(*this, [] { GUIController::Ins()->Open<CollectionGUINew>(); });
    buttonLevelUp->onClick.Subscribe(*this, [this] { LevelUp(); });

    OnChangeIconChar().Subscribe(*this,
                                 [this](std::shared_ptr<engine::Sprite> sprite) { ChangeIconChar(sprite); });
    // The event is static, so the HUD needs no reference to the touch panel that raises it.
    UITouchPanelQXNew::OnChangeInput().Subscribe(*this,
                                                 [this](engine::Vector2 delta) { OnUseRotate(delta); });

    // Closing a popup that was never opened makes it, and its set-up wires what the HUD's
    // reward buttons need.
    GUIController::Ins()->Close<CollectionGUINew>();
    GUIController::Ins()->Close<RewardGUINew>();
}

void PlayGUIQXNew::ChangeIconChar(std::shared_ptr<engine::Sprite> sprite) {
    iconChar->SetSprite(std::move(sprite));
}

void PlayGUIQXNew::OnUseRotate(engine::Vector2) {
    // The event arrives for every finger movement; the flag lets the first one hide the hint and
    // makes the rest cheap.
    if (isUseRotateCameraTemp) return;
    isUseRotateCameraTemp = true;
    cameraTutorial->SetActive(false);
}

void PlayGUIQXNew::ToggleAlpha() {
    // Only the look changes: the buttons stay where they are and keep working.
    if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) group->SetAlpha(isShowing ? 0 : 1);
    isShowing = !isShowing;
}

void PlayGUIQXNew::ToggleAutoAttack() {
    // An unset hook counts as off, so the button then shows the off image.
    const bool isOn = PlayerQXNew::OnAutoAttack && PlayerQXNew::OnAutoAttack();
    if (auto* image = dynamic_cast<engine::Image*>(autoAttackButton->TargetGraphic()))
        image->SetSprite(isOn ? on : off);
}

void PlayGUIQXNew::LevelUp() {
    Publisher::AdManager* ads = Publisher::AdManager::Ins();
    if (!ads) return;
    // The video can outlast the HUD, so the callback holds a checked reference instead of a bare
    // this.
    engine::Ref<PlayGUIQXNew> self(*this);
    ads->ShowRewardedVideo(LevelUpPlacement, [self](bool success) {
        if (self) self->OnLevelUpVideo(success);
    });
}

void PlayGUIQXNew::OnLevelUpVideo(bool success) {
    LevelNew* found = LevelNew::Ins();
    // The level is looked up again after the video, and an unwatched video changes nothing.
    if (!success || !found) return;
    LevelNew& level = *found;
    level.LevelUpDirect();
    if (Publisher::FirebaseLogger* logger = Publisher::FirebaseLogger::Ins()) {
        // Logged after the level-up, so a video watched at level 4 that gains one level reports 5.
        logger->LogEvent("use_reward", {{"name", std::string(LevelUpPlacement)},
                                        {"level", std::to_string(level.CurrentLevel())},
                                        {"place_ment", std::string("button_scene")}});
    }
    // An exact match: reaching 21 hides the button even if a next skin exists, while any other
    // level leaves the choice to ShowNextSkin.
    if (level.CurrentLevel() == LevelUpHiddenAt)
        buttonLevelUp->gameObject().SetActive(false);
    else
        ShowNextSkin();  // also hides the button at the top level, where a video buys nothing
}

void PlayGUIQXNew::ShowNextSkin() {
    // Without a level component there is nothing to level up.
    LevelNew* level = LevelNew::Ins();
    // Hiding is one way here: finding a skin sets the icon but does not switch a hidden button
    // back on.
    if (std::shared_ptr<SkinDataQXNew> skin = level ? level->NextSkin() : nullptr)
        ChangeIconChar(skin->Avatar);
    else
        buttonLevelUp->gameObject().SetActive(false);
}
