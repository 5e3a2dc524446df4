/*
 * Presses the HUD's buttons and raises its static events, then checks which screens open, which
 * sprite is drawn and which flags change. PlayGUITest opens the HUD from a small fixture folder
 * and steps one frame before each test body; ShippedPlayGUITest points at the real content folder
 * and checks that the HUD's parts are present and connected. The content path and registered types
 * are shared state that has to be set before a screen is opened. Both destructors unload the
 * resources and then clear the path, so the next test starts afresh.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/ContentTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "game/player/Character/PlayerQXNew.h"
#include "game/player/Input/InputKeyBind.h"
#include "game/screens/CollectionGUINew.h"
#include "game/screens/HUD/ActionGroupUINew.h"
#include "game/screens/HUD/InputButtonQXNew.h"
#include "game/screens/HUD/UITouchPanelQXNew.h"
#include "game/screens/PlayGUIQXNew.h"
#include "game/screens/RewardGUINew.h"
#include "game/screens/SettingGUIQXNew.h"
#include "game/screens/SkinGUIQXNew.h"
#include "modules/zem/GUI/GUIController.h"
#include "modules/zem/Joystick/ControlPositionJoyStick.h"
#include "tests/support/EngineFixture.h"

namespace {

using ZemExtension::GUIController;

// The HUD from the fixture template, opened and started.
class PlayGUITest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    // The path and types come before Open, which needs them to find the screen. The two sprites
    // are separate objects, so comparing pointers tells on from off.
    PlayGUITest() {
        engine::Application::SetContentPath(std::filesystem::path(__FILE__).parent_path() / "fixtures");
        RegisterContentTypes();
        hud = GUIController::Ins()->Open<PlayGUIQXNew>();
        hud->on = std::make_shared<engine::Sprite>();
        hud->off = std::make_shared<engine::Sprite>();
        Step();
    }
    // OnAutoAttack is static and outlives the test, while the handler a test stores there captures
    // a local by reference. Clearing it keeps a later test from calling into a dead stack frame.
    ~PlayGUITest() override {
        PlayerQXNew::OnAutoAttack = nullptr;
        engine::Resources::UnloadAll();
        engine::Application::SetContentPath({});
    }
    template <class T>
    bool IsOpen() {
        return GUIController::Ins()->GetGUI<T>()->gameObject().ActiveSelf();
    }
    // Reads the sprite from the graphic the button really draws, not from a flag of the HUD. The
    // cast result is used unchecked, so the target graphic has to be an Image.
    std::shared_ptr<engine::Sprite> AutoAttackImage() const {
        return dynamic_cast<engine::Image*>(hud->autoAttackButton->TargetGraphic())->GetSprite();
    }

    PlayGUIQXNew* hud = nullptr;
};

TEST_F(PlayGUITest, StartMakesBothPopupsClosedAndItsButtonsOpenTheirScreens) {
    ASSERT_NE(hud, nullptr);
    // No button has been pressed yet, so these two answers describe the state left by the HUD's
    // own start.
    EXPECT_FALSE(IsOpen<CollectionGUINew>());
    EXPECT_FALSE(IsOpen<RewardGUINew>());

    hud->pauseButton->Press();
    EXPECT_TRUE(IsOpen<SettingGUIQXNew>());
    hud->shopButton->Press();
    EXPECT_TRUE(IsOpen<SkinGUIQXNew>());
    hud->collectionButton->Press();
    EXPECT_TRUE(IsOpen<CollectionGUINew>());
}

TEST_F(PlayGUITest, AutoAttackShowsTheAnswerAndOffWhenNobodyAnswers) {
    // OnAutoAttack is still empty here, so the press has to cope with a missing handler and fall
    // back to the off sprite.
    hud->autoAttackButton->Press();
    EXPECT_EQ(AutoAttackImage(), hud->off) << "nobody answers";

    bool autoAttack = true;
    // The handler flips the value before answering: from true, three presses answer false, true,
    // false, which must show off, on, off.
    PlayerQXNew::OnAutoAttack = [&] { return autoAttack = !autoAttack; };
    hud->autoAttackButton->Press();
    EXPECT_EQ(AutoAttackImage(), hud->off);
    hud->autoAttackButton->Press();
    EXPECT_EQ(AutoAttackImage(), hud->on);
    hud->autoAttackButton->Press();
    EXPECT_EQ(AutoAttackImage(), hud->off) << "twice restores the first image";
}

TEST_F(PlayGUITest, ShowHideChangesOnlyTheLookAndSurvivesReopening) {
    engine::CanvasGroup* group = hud->gameObject().GetComponent<engine::CanvasGroup>();
    hud->toggleAlphaButton->Press();
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(hud->isShowing);
    hud->pauseButton->Press();
    EXPECT_TRUE(IsOpen<SettingGUIQXNew>()) << "buttons work while transparent";

    // hud and group are read again after the reopening, so the test counts on Close keeping the
    // object and Open bringing back the same one.
    hud->Close();
    GUIController::Ins()->Open<PlayGUIQXNew>();
    Step();
    EXPECT_FALSE(hud->isShowing) << "kept over a close and reopen";
    hud->toggleAlphaButton->Press();
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(hud->isShowing);
}

TEST_F(PlayGUITest, TheFirstLookHidesTheHintOnceAndTheSkinIconFollowsItsEvent) {
    UITouchPanelQXNew::OnChangeInput().Raise(engine::Vector2{3, 1});
    EXPECT_FALSE(hud->cameraTutorial->ActiveSelf());
    EXPECT_TRUE(hud->isUseRotateCameraTemp);
    // The hint is switched on again by hand; otherwise a second look that wrongly hid it would go
    // unnoticed.
    hud->cameraTutorial->SetActive(true);
    UITouchPanelQXNew::OnChangeInput().Raise(engine::Vector2{3, 1});
    EXPECT_TRUE(hud->cameraTutorial->ActiveSelf()) << "later looks leave the hint alone";

    auto avatar = std::make_shared<engine::Sprite>();
    PlayGUIQXNew::OnChangeIconChar().Raise(avatar);
    EXPECT_EQ(hud->iconChar->GetSprite(), avatar);
}

class ShippedPlayGUITest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    // Unlike PlayGUITest, this opens no HUD, so that the test can start its log capture first and
    // see errors raised while the screen loads.
    ShippedPlayGUITest() {
        engine::Application::SetContentPath(std::filesystem::path(__FILE__).parent_path() /
                                            "../../../content");
        RegisterContentTypes();
    }
    ~ShippedPlayGUITest() override {
        engine::Resources::UnloadAll();
        engine::Application::SetContentPath({});
    }
};

TEST_F(ShippedPlayGUITest, TheHudHasEveryPartAndItsInputButtonsNameActions) {
    engine::LogCapture log;
    PlayGUIQXNew* hud = GUIController::Ins()->Open<PlayGUIQXNew>();
    ASSERT_NE(hud, nullptr);
    Step();
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
    EXPECT_TRUE(hud->pauseButton && hud->shopButton && hud->collectionButton && hud->autoAttackButton &&
                hud->toggleAlphaButton && hud->toggleViewButton && hud->buttonLevelUp &&
                hud->cameraTutorial && hud->iconChar && hud->potionTransform);
    EXPECT_NE(dynamic_cast<engine::Image*>(hud->autoAttackButton->TargetGraphic()), nullptr);

    const engine::GameObject& root = hud->gameObject();
    auto* joystick = root.GetComponentInChildren<ZemExtension::ControlPositionJoyStick>(true);
    ASSERT_NE(joystick, nullptr);
    EXPECT_TRUE(joystick->_mJoyStick);
    EXPECT_NE(root.GetComponentInChildren<UITouchPanelQXNew>(true), nullptr);
    EXPECT_NE(root.GetComponentInChildren<ActionGroupUINew>(true), nullptr);

    const std::set<std::string> actions = {
        std::string(InputKeyBind::LeftHand), std::string(InputKeyBind::RightHand),
        std::string(InputKeyBind::Jump),     std::string(InputKeyBind::Up),
        std::string(InputKeyBind::Down),     std::string(InputKeyBind::Action)};
    std::set<std::string> bound;
    // The check runs both ways: no button may name an unknown action, and the final comparison
    // demands a button for each of the six. Several buttons may share an action, since the set
    // folds duplicates.
    for (const InputButtonQXNew* button : root.GetComponentsInChildren<InputButtonQXNew>(true)) {
        EXPECT_TRUE(actions.contains(button->ID)) << button->ID;
        bound.insert(button->ID);
    }
    EXPECT_EQ(bound, actions);
}

}  // namespace
