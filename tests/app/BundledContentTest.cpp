/*
 * Loads the shipped content in a headless engine and fails on missing results or logged errors.
 * The controller test adds a rule about the content itself: it first shows on a fixture that its
 * check finds a bad state, then expects none in the shipped controllers. The resource and script
 * loops capture the log separately for each file, so an error is reported with the file that
 * caused it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ContentTypes.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/EngineSystems.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/input/InputScript.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// Every file the game ships, loaded as the game loads it.
class BundledContentTest : public testing::EngineFixture {
protected:
    // Types are registered before the content path is set and before any test loads content that
    // uses them. Saved data is sent to a temporary directory, so a run leaves a real player's data
    // alone.
    void SetUp() override {
        Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "bundled-content-test");
        InstallEngineSystems(engine, DisplayMode::Headless);
        RegisterContentTypes();
        Application::SetContentPath(CONTENT_DIR);
    }
    // The resource cache and both paths are static, so they would carry over into the next test if
    // they were not cleared here.
    void TearDown() override {
        Resources::UnloadAll();
        Application::SetContentPath({});
        Application::SetPersistentDataPath({});
    }

    static std::string ErrorLines(const LogCapture& log) {
        std::string lines;
        for (const LogEntry& entry : log.Entries()) {
            // Only errors are collected; warnings and info lines do not fail a test.
            if (entry.level == LogLevel::Error) lines += entry.text + "\n";
        }
        return lines;
    }
};

// The states an "Action" trigger leads to that never send the "Action" event, which ends the
// action: a character that enters one stays stuck in its action.
std::vector<std::string> ActionStatesWithoutActionEvent(const AnimatorController& controller) {
    std::vector<std::string> stuck;
    for (const AnimatorLayer& layer : controller.Layers()) {
        // Used for both kinds of transition below. An early return means the transition has
        // nothing to report.
        auto check = [&](const AnimatorTransition& transition) {
            bool byAction = false;
            for (const AnimatorCondition& condition : transition.conditions) {
                // One matching condition is enough, even when the transition has others. Other
                // modes on the same parameter do not count.
                byAction = byAction || (controller.Parameters()[condition.parameter].name == "Action" &&
                                        condition.mode == AnimatorConditionMode::If);
            }
            if (!byAction) return;
            // The destination is an index into the states of the same layer.
            const AnimatorState& state = layer.states[transition.destination];
            for (const AnimationEvent& event : state.events) {
                if (event.stringParameter == "Action") return;
            }
            // A state reached by two such transitions is listed twice, so the fixture must lead to
            // Base.Open through exactly one.
            stuck.push_back(layer.name + "." + state.name);
        };
        for (const AnimatorTransition& transition : layer.anyStateTransitions)
            check(transition);
        for (const AnimatorState& state : layer.states) {
            for (const AnimatorTransition& transition : state.transitions)
                check(transition);
        }
    }
    return stuck;
}

TEST_F(BundledContentTest, EveryStateTheActionTriggerLeadsToSendsTheActionEvent) {
    // Guards the check itself: if it stopped finding anything, the loop below would accept every
    // controller.
    auto broken =
        AnimatorController::Load(std::filesystem::path(APP_FIXTURES) / "ActionWithoutEvent.controller");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(ActionStatesWithoutActionEvent(*broken), std::vector<std::string>{"Base.Open"});

    int controllers = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Application::ContentPath())) {
        if (entry.path().extension() != ".controller") continue;
        auto controller = AnimatorController::Load(entry.path());
        ASSERT_NE(controller, nullptr) << entry.path();
        EXPECT_EQ(ActionStatesWithoutActionEvent(*controller), std::vector<std::string>{}) << entry.path();
        ++controllers;
    }
    // Without this, a wrong content path or a folder with no controllers would pass unnoticed.
    EXPECT_GT(controllers, 0);
}

TEST_F(BundledContentTest, EveryInputScriptReadsWithoutAnError) {
    for (const auto& entry : std::filesystem::directory_iterator(Application::ContentPath() / "Input")) {
        LogCapture log;
        auto script = InputScript::Load(entry.path());
        ASSERT_TRUE(script) << entry.path();
        EXPECT_FALSE(script->Events().empty()) << entry.path();
        EXPECT_EQ(ErrorLines(log), "") << entry.path();
    }
}

TEST_F(BundledContentTest, EveryResourceAndSceneLoadsWithoutAnError) {
    const std::filesystem::path resources = Application::ContentPath() / "Resources";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
        if (!entry.is_regular_file()) continue;
        // Resources are asked for relative to their folder, with forward slashes and no extension:
        // a file GUI/Panel.json there is loaded as GUI/Panel.
        const std::string path =
            entry.path().lexically_relative(resources).replace_extension().generic_string();
        LogCapture log;
        // A loaded object alone is not enough: the next check also fails a file that loads but
        // logs an error on the way.
        EXPECT_NE(Resources::LoadAny(path), nullptr) << path;
        EXPECT_EQ(ErrorLines(log), "") << path;
        ++files;
    }
    EXPECT_GT(files, 0) << "no content found under " << resources;

    const std::filesystem::path scenes = Application::ContentPath() / "Scenes";
    // The scenes folder is optional, unlike the resources, of which at least one file is required.
    if (!std::filesystem::exists(scenes)) return;
    for (const auto& entry : std::filesystem::directory_iterator(scenes)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        LogCapture log;
        EXPECT_TRUE(engine.Scenes().LoadScene(name)) << name;
        // Steps the engine before the log is read, so errors logged while the scene runs count as
        // well as those from loading it.
        Step();
        EXPECT_EQ(ErrorLines(log), "") << name;
    }
}

}  // namespace
}  // namespace engine
