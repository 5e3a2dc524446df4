/*
 * Drives a look panel with synthetic finger events and checks the movement deltas it raises. A
 * test pushes touches through the input system one frame at a time, hands the panel its press
 * directly, and then empties the collected deltas with Take() to compare them. The cases cover the
 * swallowed first move, following one finger among several, the ways following ends, and the
 * delayed stop after disabling.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenSystem.h"
#include "game/screens/HUD/UITouchPanelQXNew.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::InputEvent;
using engine::TouchPhase;
using engine::Vector2;

class UITouchPanelTest : public engine::testing::EngineWith<engine::Input, engine::TweenSystem> {
protected:
    UITouchPanelTest() {
        panel = &engine::GameObject::Create("LookPanel")->AddComponent<UITouchPanelQXNew>();
        // The event belongs to the class rather than to one panel, and what it raises gathers in
        // seen until Take() empties it.
        UITouchPanelQXNew::OnChangeInput().Subscribe(*panel, [this](Vector2 d) { seen.push_back(d); });
    }
    // The time scale is global, so a test that freezes it must not leave it at 0 for the next one.
    ~UITouchPanelTest() override { engine::Time::SetTimeScale(1); }

    // A finger event, applied in the next frame's input stage; the frame runs at once.
    void Finger(int id, TouchPhase phase, Vector2 at) {
        engine.System<engine::Input>().PushEvent(InputEvent::TouchEvent(id, phase, at));
        Step();
    }
    // As the event system hands the panel a press of that pointer.
    void PressPanel(int pointerId) {
        engine::PointerEventData data;
        data.pointerId = pointerId;
        panel->OnPointerDown(data);
    }
    // Returns what was raised since the last call and leaves seen empty, so each check covers only
    // its own stretch of input.
    std::vector<Vector2> Take() { return std::exchange(seen, {}); }

    UITouchPanelQXNew* panel = nullptr;
    std::vector<Vector2> seen;
};

void ExpectDeltas(const std::vector<Vector2>& actual, const std::vector<Vector2>& expected,
                  const std::string& what) {
    // The sizes are asserted first because the loop indexes both vectors; on a mismatch only this
    // helper returns and the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_FLOAT_EQ(actual[i].x, expected[i].x) << what << " #" << i;
        EXPECT_FLOAT_EQ(actual[i].y, expected[i].y) << what << " #" << i;
    }
}

TEST_F(UITouchPanelTest, SwallowsTheFirstMoveThenReportsPixelDifferencesOnlyWhenMoving) {
    Finger(0, TouchPhase::Began, {100, 100});
    PressPanel(0);
    // This move only sets the starting point: the next delta is (135-130, 93-90) = (5, 3), not the
    // distance from the first contact at (100, 100).
    Finger(0, TouchPhase::Moved, {130, 90});
    ExpectDeltas(Take(), {}, "first move after the touch");
    Finger(0, TouchPhase::Moved, {135, 93});
    ExpectDeltas(Take(), {{5, 3}}, "second move, from the first");
    Step(3);
    ExpectDeltas(Take(), {}, "finger held still");
    Finger(0, TouchPhase::Moved, {135, 80});
    ExpectDeltas(Take(), {{0, -13}}, "moving again");

    // A new touch swallows its first move again.
    PressPanel(0);
    // Measured from the last position (135, 80) this would be (15, 0); the new press must drop
    // that old point.
    Finger(0, TouchPhase::Moved, {150, 80});
    ExpectDeltas(Take(), {}, "first move of the next touch");
}

TEST_F(UITouchPanelTest, FollowsItsOwnFingerAmongSeveral) {
    // The joystick's finger went down first and lifted, so the look finger is the only touch
    // while its id is 1.
    Finger(0, TouchPhase::Began, {10, 10});
    Finger(0, TouchPhase::Ended, {10, 10});
    Finger(1, TouchPhase::Began, {600, 300});
    PressPanel(1);
    ASSERT_TRUE(panel->isTouched);
    EXPECT_EQ(panel->touchedFingerID, 1);
    Finger(1, TouchPhase::Moved, {610, 300});
    // The move to (610, 300) was swallowed, so this one gives (620-610, 305-300) = (10, 5).
    Finger(1, TouchPhase::Moved, {620, 305});
    ExpectDeltas(Take(), {{10, 5}}, "the only finger, id 1");

    // A joystick finger beside it moves without turning the camera.
    Finger(2, TouchPhase::Began, {50, 50});
    Finger(2, TouchPhase::Moved, {90, 70});
    // One pixel from (620, 305). The other finger's (40, 20) in the frame before must add nothing.
    Finger(1, TouchPhase::Moved, {621, 305});
    ExpectDeltas(Take(), {{1, 0}}, "only the followed finger counts");

    // The mouse has no finger behind it: nothing is followed.
    panel->OnEndInput();
    // Input was ended just above, so isTouched can only turn true again through this press.
    PressPanel(engine::PointerEventData::kMouseId);
    EXPECT_FALSE(panel->isTouched);
}

TEST_F(UITouchPanelTest, StopsAtOnceAndRaisesNothingWhenTheFingerIsLetGo) {
    // Each entry must end the following by itself. Gaining focus and resuming count as stops too,
    // not only their opposites.
    const std::vector<std::pair<std::string, std::function<void()>>> stops = {
        {"pointer up",
         [this] {
             // No pointerId is set, so the stop is expected without the event naming finger 3.
             engine::PointerEventData data;
             panel->OnPointerUp(data);
         }},
        {"end of input", [this] { panel->OnEndInput(); }},
        {"focus lost", [this] { engine.SendApplicationFocus(false); }},
        {"focus gained", [this] { engine.SendApplicationFocus(true); }},
        {"paused", [this] { engine.SendApplicationPause(true); }},
        {"resumed", [this] { engine.SendApplicationPause(false); }},
        // The finger vanished before its pointer-up reached the panel.
        {"finger lifted",
         [this] {
             Finger(3, TouchPhase::Ended, {401, 200});
         }},
    };
    for (const auto& [name, stop] : stops) {
        Finger(3, TouchPhase::Began, {400, 200});
        PressPanel(3);
        Finger(3, TouchPhase::Moved, {401, 200});  // swallowed
        stop();
        // If the panel were still following, this would raise (420-401, 210-200) = (19, 10).
        Finger(3, TouchPhase::Moved, {420, 210});
        // Lifts the finger so that the next entry can begin a new touch with the same id.
        Finger(3, TouchPhase::Ended, {420, 210});
        Step();
        ExpectDeltas(Take(), {}, name);
        EXPECT_FALSE(panel->isTouched) << name;
    }
}

TEST_F(UITouchPanelTest, DisablingStopsFollowingATenthOfARealSecondLaterEvenWhilePaused) {
    Finger(0, TouchPhase::Began, {100, 100});
    PressPanel(0);
    engine::Time::SetTimeScale(0);
    panel->SetEnabled(false);
    Step(5);  // 1/12 s
    EXPECT_TRUE(panel->isTouched);
    // Seven frames in all make 7/60 s, about 0.117 s, which is past the tenth of a second that
    // 5/60 s had not reached. The time scale is 0 throughout, so only unscaled time can get there.
    Step(2);
    EXPECT_FALSE(panel->isTouched);
}

}  // namespace
