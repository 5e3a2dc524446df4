/*
 * Exercises the level-up popup in two settings. The first opens it from the project's own content
 * and checks the picture, the texts and the aspect flag across repeated SetImage calls. The second
 * boots the game with a minimal popup template and checks that closing waits for one interstitial,
 * with game time frozen meanwhile.
 */
#include "game/screens/LevelUpGUIQXNew.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ContentTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "modules/zem/GUI/GUIController.h"
#include "tests/game/core/Managers/BootFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

class LevelUpGUIQXNewTest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    LevelUpGUIQXNewTest() {
        // Climbs three directories from tests/game/screens to the project root, so the real popup
        // template is loaded whatever the working directory is.
        engine::Application::SetContentPath(std::filesystem::path(__FILE__).parent_path() /
                                            "../../../content");
        RegisterContentTypes();
    }
    ~LevelUpGUIQXNewTest() override {
        // Loaded resources and the content path outlive the fixture, so both are cleared for the
        // tests that follow.
        engine::Resources::UnloadAll();
        engine::Application::SetContentPath({});
    }
};

TEST_F(LevelUpGUIQXNewTest, ShowsTheSkinAndStatsAndKeepsTheAspectOnceALowLevelAskedForIt) {
    struct Case {
        bool isNative;
        bool aspectAfter;
    };
    // The order matters because one screen serves all three calls: false leaves the aspect off,
    // true turns it on, and the last false must not turn it off again.
    const Case cases[] = {{false, false}, {true, true}, {false, true}};
    auto* screen = ZemExtension::GUIController::Ins()->Open<LevelUpGUIQXNew>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->imageChar && screen->dmg && screen->hp) << "the template wires its parts";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isNative);
        // A new sprite on each pass, so the comparison cannot succeed on the one left from the
        // pass before.
        auto sprite = std::make_shared<engine::Sprite>();
        screen->SetImage(sprite, "20", "2K", c.isNative);
        EXPECT_EQ(screen->imageChar->GetSprite(), sprite);
        EXPECT_EQ(screen->imageChar->PreserveAspect(), c.aspectAfter);
        EXPECT_EQ(screen->dmg->GetText(), "20");
        EXPECT_EQ(screen->hp->GetText(), "2K");
    }
}

// In the booted game, where leaving the popup goes through the course of play's interstitial.
class LevelUpGUIQXNewCloseTest : public startup::testing::BootFixture {};

TEST_F(LevelUpGUIQXNewCloseTest, TheCloseButtonAsksForTheInterstitialOnceAndClosesAfterIt) {
    // The smallest template that can be closed: a single object is the popup, its image and its
    // own close button, so closeButtons[0] is the root's Button.
    WriteFile("Resources/GUI/LevelUpGUIQXNew.json",
              R"({"objects": [{"id": "root", "name": "LevelUpGUIQXNew", "components": [{"type": "Image"}, )"
              R"({"type": "Button"}, {"type": "LevelUpGUIQXNew", "fields": {"closeButtons": ["root"]}}]}]})");
    BootInWorld();
    engine::Prefs::SetInt("player_level", 5);
    std::vector<std::string> asked;
    // Records the placement of every ad request, so both the name and the number of requests can
    // be checked.
    Publisher::AdManager::OnCallShowAds().Subscribe(
        *gameplay,
        [&](const std::string&, const std::string& placement, bool) { asked.push_back(placement); });
    auto* screen = ZemExtension::GUIController::Ins()->Open<LevelUpGUIQXNew>();
    ASSERT_NE(screen, nullptr);
    StepSeconds(1);
    screen->closeButtons[0]->Press();
    EXPECT_EQ(asked, std::vector<std::string>{"exit_popup_levelup"});
    EXPECT_TRUE(IsOpen("LevelUpGUIQXNew")) << "still open while the ad runs";
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    // Lets the ad run out; the popup must then be gone and the time scale back at 1.
    StepSeconds(4);
    EXPECT_FALSE(IsOpen("LevelUpGUIQXNew"));
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // Counted again after closing, since the closing itself must not ask for a second ad.
    EXPECT_EQ(asked.size(), 1u);
}

}  // namespace
