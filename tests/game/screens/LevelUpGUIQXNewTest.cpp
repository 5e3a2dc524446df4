#include "game/screens/LevelUpGUIQXNew.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/ContentTypes.h"
#include "engine/core/Application.h"
#include "engine/data/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "modules/zem/GUI/GUIController.h"
#include "tests/support/EngineFixture.h"

namespace {

class LevelUpGUIQXNewTest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    LevelUpGUIQXNewTest() {
        engine::Application::SetContentPath(std::filesystem::path(__FILE__).parent_path() /
                                            "../../../content");
        RegisterContentTypes();
    }
    ~LevelUpGUIQXNewTest() override {
        engine::Resources::UnloadAll();
        engine::Application::SetContentPath({});
    }
};

TEST_F(LevelUpGUIQXNewTest, ShowsTheSkinAndStatsAndKeepsTheAspectOnceALowLevelAskedForIt) {
    struct Case {
        bool isNative;
        bool aspectAfter;
    };
    const Case cases[] = {{false, false}, {true, true}, {false, true}};
    auto* screen = ZemExtension::GUIController::Ins()->Open<LevelUpGUIQXNew>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->imageChar && screen->dmg && screen->hp) << "the template wires its parts";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isNative);
        auto sprite = std::make_shared<engine::Sprite>();
        screen->SetImage(sprite, "20", "2K", c.isNative);
        EXPECT_EQ(screen->imageChar->GetSprite(), sprite);
        EXPECT_EQ(screen->imageChar->PreserveAspect(), c.aspectAfter);
        EXPECT_EQ(screen->dmg->GetText(), "20");
        EXPECT_EQ(screen->hp->GetText(), "2K");
    }
}

}  // namespace
