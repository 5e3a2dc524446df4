/*
 * Loads a template whose togglers lack their targets and whose group has no members. It checks
 * that loading gives one warning for each, and that a copy's togglers still answer calls. The
 * fixture sets the content path and registers the component types before the load.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GameCoreTypes.h"
#include "game/core/Toggler/TogglerGroupNew.h"
#include "game/core/Toggler/TogglerNew.h"
#include "tests/support/EngineFixture.h"

namespace {

class UnwiredTogglerTest : public engine::testing::EngineWith<engine::TweenSystem> {
protected:
    UnwiredTogglerTest() {
        engine::Application::SetContentPath(GAME_CORE_FIXTURES);
        RegisterGameCoreTypes();
    }
    ~UnwiredTogglerTest() override {
        // Loaded resources and the content path are shared by the whole process, so both are reset
        // to keep them from the next test.
        engine::Resources::UnloadAll();
        engine::Application::SetContentPath({});
    }
};

TEST_F(UnwiredTogglerTest, LoadingNamesEachObjectAndTheTogglersStillReportWithoutChangingAnything) {
    engine::LogCapture log;
    std::shared_ptr<engine::Template> unwired = engine::Resources::Load<engine::Template>("Togglers/Unwired");
    ASSERT_TRUE(unwired);
    for (const char* warning : {"Toggler on Door has no main", "Toggler on Lamp has no _light",
                                "Toggler on Screen has no _renderer", "Toggler on Jet has no particle",
                                "Toggler group on Gate has no members"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, warning)) << warning;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 5);

    engine::GameObject& copy = *engine::Instantiate(unwired->Root());
    // Drops the load warnings, so the error count at the end covers only the calls below.
    log.Clear();
    int reports = 0;
    const auto report = [&reports] { ++reports; };
    const auto togglers = copy.GetComponentsInChildren<TogglerNew>();
    // Four, although five objects gave warnings: the group is not found as a TogglerNew.
    ASSERT_EQ(togglers.size(), 4u);
    for (TogglerNew* toggler : togglers) {
        toggler->SetState(true);
        toggler->Open(report);
        toggler->Close(report);
    }
    // Four togglers report once for Open and once for Close; SetState takes no callback.
    EXPECT_EQ(reports, 8) << "a toggler without its target reports at once, so its group can finish";

    TogglerGroupNew& gate = *copy.GetComponentInChildren<TogglerGroupNew>();
    gate.Open(report);
    Step(60);
    EXPECT_EQ(reports, 8) << "a group with no members never reports";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
