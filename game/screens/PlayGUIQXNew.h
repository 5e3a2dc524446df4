#pragma once
// The in-game HUD: pause, shop, collection, auto-attack, show/hide, view and level-up buttons,
// the camera-look hint, the next level's skin icon and the anchor of the boost chips. Its
// listeners and subscriptions are added once, on its first start; it is opened and closed
// many times after that.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "modules/zem/GUI/BaseGUI.h"

class PlayGUIQXNew : public ZemExtension::BaseGUI {
public:
    static constexpr const char* LevelUpPlacement = "reward_level_up";
    static constexpr int LevelUpHiddenAt = 21;  // the button goes at exactly this level

    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Button> collectionButton;
    engine::Ref<engine::Button> autoAttackButton;
    engine::Ref<engine::Button> toggleAlphaButton;
    engine::Ref<engine::Button> toggleViewButton;
    engine::Ref<engine::Button> buttonLevelUp;
    engine::Ref<engine::GameObject> cameraTutorial;  // the look hint
    std::shared_ptr<engine::Sprite> on;              // the auto-attack button's images
    std::shared_ptr<engine::Sprite> off;
    engine::Ref<engine::Image> iconChar;             // the next level's skin, on the level-up button
    engine::Ref<engine::Transform> potionTransform;  // parent of the boost chips
    bool isShowing = true;
    bool isUseRotateCameraTemp = false;  // the look hint was dismissed

    // The avatar of the next level's skin, raised when a level is gained and one exists.
    static engine::Event<std::shared_ptr<engine::Sprite>>& OnChangeIconChar();

    void Start() override;
    void ChangeIconChar(std::shared_ptr<engine::Sprite> sprite);
    void OnUseRotate(engine::Vector2 delta);

    void Fields(engine::FieldVisitor& v) {
        v.Field("pauseButton", pauseButton);
        v.Field("shopButton", shopButton);
        v.Field("collectionButton", collectionButton);
        v.Field("autoAttackButton", autoAttackButton);
        v.Field("toggleAlphaButton", toggleAlphaButton);
        v.Field("toggleViewButton", toggleViewButton);
        v.Field("buttonLevelUp", buttonLevelUp);
        v.Field("cameraTutorial", cameraTutorial);
        v.Field("on", on);
        v.Field("off", off);
        v.Field("iconChar", iconChar);
        v.Field("potionTransform", potionTransform);
    }

private:
    void ToggleAlpha();
    void ToggleAutoAttack();
    void LevelUp();
    void OnLevelUpVideo(bool success);
    // The next level's skin on the button, or the button hidden when there is none.
    void ShowNextSkin();
};
