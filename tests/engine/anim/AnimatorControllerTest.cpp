/*
 * Checks the parsing of animator controllers from JSON: names of states and motions become indexes
 * and enum values, and a faulty asset gives an empty pointer plus a logged error. No animator runs
 * here; the tests look at the parsed structure and at captured log messages.
 */
#include "engine/anim/AnimatorController.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimatorHash.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(AnimatorControllerTest, ReadsParametersStatesEventsAndTransitions) {
    auto controller = AnimatorController::Parse(R"({
        "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "State", "type": "Int", "default": 3}],
        "layers": [{"name": "Base", "defaultState": "Fall",
            "states": [
                {"name": "Idle", "loop": true, "transitions": [
                    {"to": "Fall", "duration": 0.2, "conditions": [{"parameter": "Jump"}]}]},
                {"name": "Fall", "length": 0.5, "motion": "Fall",
                 "events": [{"time": 0.25, "function": "PatchEvent", "string": "Hit", "int": 2, "float": 1.5}]}],
            "anyState": [{"to": "Idle", "conditions": [{"parameter": "State", "mode": "Equals", "threshold": 0}]}]}]
    })",
                                                "test");
    // Stops here on a failed parse, since the lines below dereference the pointer.
    ASSERT_TRUE(controller);
    ASSERT_EQ(controller->Parameters().size(), 2u);
    EXPECT_EQ(controller->Parameters()[1].defaultValue, 3);
    // Lookups go by the hash of a name; "State" is the second parameter, so its index is 1.
    EXPECT_EQ(controller->ParameterIndex(StringToHash("State")), 1);
    const AnimatorLayer& layer = controller->Layers().at(0);
    // "Fall" is named as the default but listed second; falling back to the first state would give
    // 0.
    EXPECT_EQ(layer.defaultState, 1);
    EXPECT_EQ(controller->StateIndex(0, StringToHash("Fall")), 1);
    const AnimatorState& fall = layer.states[1];
    EXPECT_EQ(fall.motion, HumanMotion::Fall);
    ASSERT_EQ(fall.events.size(), 1u);
    EXPECT_EQ(fall.events[0].stringParameter, "Hit");
    EXPECT_EQ(fall.events[0].intParameter, 2);
    EXPECT_EQ(fall.events[0].floatParameter, 1.5f);
    // at throws when the transition list is empty, where [] would be undefined.
    const AnimatorTransition& jump = layer.states[0].transitions.at(0);
    // Idle names Fall before Fall is listed, so destinations have to resolve to states further
    // down too.
    EXPECT_EQ(jump.destination, 1);
    EXPECT_FLOAT_EQ(jump.duration, 0.2f);
    // Without "exitTime" the transition waits for its conditions alone.
    EXPECT_FALSE(jump.hasExitTime);
    ASSERT_EQ(layer.anyStateTransitions.size(), 1u);
    EXPECT_EQ(layer.anyStateTransitions[0].conditions[0].mode, AnimatorConditionMode::Equals);
}

TEST(AnimatorControllerTest, AMalformedAssetIsRefusedNamingTheField) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // The expected texts are parts of a message, so they pin the field path or the reason but not
    // the full wording. The case of the doubled "S" also has an empty layer list, and still has to
    // complain about the name.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"parameters": []})", "layers: missing"},
        {R"({"layers": []})", "layers: needs at least one layer"},
        {R"({"layers": [{"name": "Base", "states": [{"name": "A", "length": 0}]}]})",
         "layers[0].states[0].length"},
        {R"({"layers": [{"name": "Base", "states": [{"name": "A", "motion": "Swim"}]}]})",
         "unknown motion \"Swim\""},
        {R"({"layers": [{"name": "Base", "defaultState": "B", "states": [{"name": "A"}]}]})",
         "no state \"B\""},
        {R"({"layers": [{"name": "Base", "states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
         "transitions[0]: needs conditions or an exit time"},
        {R"({"parameters": [{"name": "S", "type": "Int"}],
             "layers": [{"name": "Base", "states": [{"name": "A", "transitions": [
                {"to": "A", "conditions": [{"parameter": "S", "mode": "If"}]}]}]}]})",
         "does not fit the type of \"S\""},
        {R"({"parameters": [{"name": "S"}, {"name": "S"}], "layers": []})", "\"S\" is listed twice"},
        {R"({"parameters": [{"name": "S", "type": "Int"}],
             "layers": [{"name": "Base", "states": [{"name": "A", "blend": {"parameter": "S"}}]}]})",
         "states[0].blend.parameter: no float parameter \"S\""},
        {R"({"layers": [{"name": "Base", "states": [{"name": "A", "events": [{"time": 0}]}]}]})",
         "events[0].function: missing"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that a message from an earlier one cannot satisfy the
        // checks.
        LogCapture log;
        EXPECT_FALSE(AnimatorController::Parse(c.json, "Humanoid.json")) << c.json;
        // The name given to Parse has to appear in the error, so that the log tells which asset is
        // at fault.
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Animator controller Humanoid.json")) << c.json;
        EXPECT_TRUE(log.Contains(c.expected)) << c.json;
    }
}

TEST(AnimatorControllerTest, AMissingFileIsAnErrorNamingIt) {
    LogCapture log;
    EXPECT_FALSE(AnimatorController::Load("/nonexistent/Humanoid.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent/Humanoid.json"));
}

}  // namespace
}  // namespace engine
