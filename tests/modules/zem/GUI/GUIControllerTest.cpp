/*
 * Opens and closes screens through GUIController, using templates from the fixtures folder beside
 * the test source, and checks how a pausing popup affects time, the opening count and its
 * callbacks. Open and Close act at once on the pause, while the hide animation needs further
 * Step() calls before the object turns inactive and OnClosed runs. The order of these events is
 * collected as text lines in a journal shared by the popup and the fixture. The opening count is
 * static, so the fixture resets it for each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTypes.h"
#include "modules/zem/Extensions/ZemEManager.h"
#include "modules/zem/GUI/BasePauseGUI.h"
#include "modules/zem/GUI/GUIController.h"
#include "modules/zem/GUI/ScreenKitTypes.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

// Records what the game sees at each step of a close.
std::vector<std::string>* journal = nullptr;

class TestPausePopup : public BasePauseGUI {
public:
    void OnClosed() override {
        // The base runs first, so the journal records the count after it has been lowered.
        BasePauseGUI::OnClosed();
        if (journal) journal->push_back("closed, count " + std::to_string(OpeningCount));
    }
};

class NoTemplateGUI : public BaseGUI {};

class GUIControllerTest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    GUIControllerTest() {
        // The path comes from __FILE__, so the source tree must still be at its build location
        // when the tests run.
        engine::Application::SetContentPath(std::filesystem::path(__FILE__).parent_path() / "fixtures");
        engine::TypeRegistry::RegisterType<TestPausePopup>("TestPausePopup");
        engine::RegisterUiTypes();
        RegisterScreenKitTypes();
        BasePopupGUI::OpeningCount = 0;
        journal = &lines;
    }
    ~GUIControllerTest() override {
        // The journal points at lines, which is destroyed before the engine base. Clearing it
        // first keeps a popup that closes during teardown from writing to a dead vector.
        journal = nullptr;
        engine::Resources::UnloadAll();
        engine::Application::SetContentPath({});
    }
    void Note(const std::string& what) {
        lines.push_back(what + ", scale " + std::to_string(static_cast<int>(engine::Time::TimeScale())) +
                        ", count " + std::to_string(BasePopupGUI::OpeningCount));
    }

    std::vector<std::string> lines;
};

// Two opens give count 2 but a single pause. The press runs the callback while the scale is still
// 0, then unpauses before returning; the count drops to 1 once hiding ends, and the second Close
// takes it to 0.
TEST_F(GUIControllerTest, PausingPopupClosesInOrderCallbackUnpauseThenCount) {
    TestPausePopup* popup = GUIController::Ins()->Open<TestPausePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gameObject().Name(), "TestPausePopup");
    EXPECT_TRUE(popup->gameObject().ActiveInHierarchy());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_EQ(BasePopupGUI::OpeningCount, 1);

    // Opening again counts again but pauses once.
    GUIController::Ins()->Open<TestPausePopup>();
    EXPECT_EQ(ZemEManager::Ins()->NumPaused(), 1);
    EXPECT_EQ(BasePopupGUI::OpeningCount, 2);

    popup->OnClose([this] { Note("callback"); });
    Step(60);  // the show animation ends on real time while paused
    popup->gameObject().GetComponentInChildren<engine::Button>()->Press();
    Note("after press");
    // The hide lasts more than 20 steps and at most 40, so the two checks bracket its end.
    Step(20);
    EXPECT_TRUE(popup->gameObject().ActiveSelf()) << "still hiding";
    Step(20);
    EXPECT_FALSE(popup->gameObject().ActiveSelf());

    // A second close runs no callback.
    GUIController::Ins()->Close<TestPausePopup>();
    Step(40);
    EXPECT_EQ(lines, (std::vector<std::string>{"callback, scale 0, count 2", "after press, scale 1, count 2",
                                               "closed, count 1", "closed, count 0"}));
    EXPECT_EQ(GUIController::Ins()->GetGUI<TestPausePopup>(), popup) << "created once and cached";
}

TEST_F(GUIControllerTest, TwoPausesHoldUntilBothClose) {
    ZemEManager::Ins()->Pause();
    TestPausePopup* popup = GUIController::Ins()->Open<TestPausePopup>();
    // Close gives back the popup's own pause immediately, without a Step. The manual pause still
    // holds time at 0 until its UnPause.
    popup->Close();
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    ZemEManager::Ins()->UnPause();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(GUIControllerTest, MissingTemplateLogsEachTimeAndGivesNull) {
    engine::LogCapture log;
    const std::string line =
        "[GuiController] Cant find NoTemplateGUI. Please check path and prefab name to instantiate this GUI.";
    EXPECT_EQ(GUIController::Ins()->Open<NoTemplateGUI>(), nullptr);
    // Close needs an instance too, so it looks for the template again and logs a second error: a
    // failed lookup is not remembered as done.
    EXPECT_EQ(GUIController::Ins()->Close<NoTemplateGUI>(), nullptr);
    int count = 0;
    for (const engine::LogEntry& entry : log.Entries())
        count += entry.level == engine::LogLevel::Error && entry.text == line;
    EXPECT_EQ(count, 2);
}

TEST_F(GUIControllerTest, CloseOfANeverOpenedScreenMakesItAndEndsInactive) {
    // Close creates the screen when none is cached. The count is not clamped and goes from 0 to
    // -1, while the unpause is skipped because this popup never paused.
    TestPausePopup* popup = GUIController::Ins()->Close<TestPausePopup>();
    ASSERT_NE(popup, nullptr);
    Step(40);
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
    EXPECT_EQ(BasePopupGUI::OpeningCount, -1);
    EXPECT_EQ(engine::Time::TimeScale(), 1) << "closing without an open never unpauses";
}

}  // namespace
}  // namespace ZemExtension
