/*
 * Feeds the input system with pushed events or a timed script and checks what game code reads
 * inside a frame. Events are pushed on the system object between frames, the next step takes them
 * in, and a probe component reads the static functions from its update. One-frame states such as
 * down, up, scroll and mouse movement depend on that timing, so the number of steps between a push
 * and a read matters. The script parser and the reads without a system are tested with no engine
 * at all.
 */
#include "engine/input/Input.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// Reads the input inside the frame, as game code does.
class Probe : public Behaviour {
public:
    std::function<void()> onUpdate;
    void Update() override {
        // With no callback set the probe idles, so a test can step frames without recording
        // anything.
        if (onUpdate) onUpdate();
    }
};

class InputTest : public testing::EngineFixture {
protected:
    InputTest() : input(engine.AddSystem<Input>()) {
        probe = &GameObject::Create("probe")->AddComponent<Probe>();
    }
    // Runs one frame and returns what the probe recorded in it.
    template <class T>
    T Read(std::function<T()> read) {
        // Value-initialized, so a read whose update did not run comes back as zero, false or an
        // empty struct.
        T value{};
        // Each call costs one frame, so two reads in a row see two successive frames, not the same
        // one.
        probe->onUpdate = [&] { value = read(); };
        Step();
        // The callback refers to locals of this call and must be gone before a later step could
        // run it.
        probe->onUpdate = nullptr;
        return value;
    }

    Input& input;
    Probe* probe;
};

TEST_F(InputTest, KeyDownAndUpLastOneFrameWhileHeldLastsUntilRelease) {
    struct Frame {
        bool held, down, up;
    };
    std::vector<Frame> frames;
    probe->onUpdate = [&] {
        frames.push_back(
            {Input::GetKey(KeyCode::W), Input::GetKeyDown(KeyCode::W), Input::GetKeyUp(KeyCode::W)});
    };
    // Pushed before frames 0 and 1; the release below comes before frames 2 and 3.
    input.PushEvent(InputEvent::KeyEvent(KeyCode::W, true));
    Step(2);
    input.PushEvent(InputEvent::KeyEvent(KeyCode::W, false));
    Step(2);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_TRUE(frames[0].held && frames[0].down && !frames[0].up);
    EXPECT_TRUE(frames[1].held && !frames[1].down);
    EXPECT_TRUE(!frames[2].held && frames[2].up);
    EXPECT_TRUE(!frames[3].held && !frames[3].up);
}

TEST_F(InputTest, AxesFollowTheirKeysAndReadZeroWhenUnknown) {
    input.PushEvent(InputEvent::KeyEvent(KeyCode::D, true));
    // The raw axis jumps to 1 in the first frame, without smoothing.
    EXPECT_FLOAT_EQ(Read<float>([] { return Input::GetAxisRaw("Horizontal"); }), 1);
    // Smoothed: 3 units a second, so 10 frames of 1/60 s reach 0.5.
    Step(8);
    // The raw read took one frame, the steps eight and this read one more: 10 * 3 / 60 = 0.5.
    EXPECT_NEAR(Read<float>([] { return Input::GetAxis("Horizontal"); }), 0.5f, 1e-4);
    // Reversing snaps through zero.
    input.PushEvent(InputEvent::KeyEvent(KeyCode::D, false));
    input.PushEvent(InputEvent::KeyEvent(KeyCode::LeftArrow, true));
    // From 0.5 the value drops to zero and then moves one frame the other way, 3 / 60 = 0.05.
    // Without the snap it would still be positive, at 0.45.
    EXPECT_NEAR(Read<float>([] { return Input::GetAxis("Horizontal"); }), -0.05f, 1e-4);
    EXPECT_FLOAT_EQ(Read<float>([] { return Input::GetAxis("No Such Axis"); }), 0);
    input.PushEvent(InputEvent::MouseMoveEvent({30, -20}));
    // Both axes are read in one frame, as the movement is gone in the next. A move of (30, -20)
    // comes out scaled by a tenth.
    EXPECT_EQ(Read<Vector2>([] { return Vector2(Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y")); }),
              Vector2(3, -2));
    EXPECT_EQ(Read<Vector2>([] { return Vector2(Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y")); }),
              Vector2(0, 0));
}

TEST_F(InputTest, JumpButtonDownOnlyInThePressFrame) {
    input.PushEvent(InputEvent::KeyEvent(KeyCode::Space, true));
    // Both states are asked for in one read, since a second read would already be a frame too late
    // for the button-down.
    EXPECT_TRUE(Read<bool>([] { return Input::GetButtonDown("Jump") && Input::GetButton("Jump"); }));
    EXPECT_FALSE(Read<bool>([] { return Input::GetButtonDown("Jump"); }));
}

TEST_F(InputTest, TouchGoesThroughItsPhasesAndDrivesTheMouse) {
    input.PushEvent(InputEvent::TouchEvent(3, TouchPhase::Began, {10, 10}));
    // The argument is an index into the current touches, not the finger id: finger 3 is touch 0
    // here.
    Touch began = Read<Touch>([] { return Input::GetTouch(0); });
    EXPECT_EQ(began.fingerId, 3);
    EXPECT_EQ(began.phase, TouchPhase::Began);
    EXPECT_TRUE(Read<bool>([] { return Input::GetMouseButton(0); }));

    input.PushEvent(InputEvent::TouchEvent(3, TouchPhase::Moved, {15, 12}));
    Touch moved = Read<Touch>([] { return Input::GetTouch(0); });
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    // The change since the last position: (15, 12) - (10, 10) = (5, 2).
    EXPECT_EQ(moved.deltaPosition, Vector2(5, 2));
    // No event arrived for this frame, so a finger that is still down turns stationary.
    EXPECT_EQ(Read<Touch>([] { return Input::GetTouch(0); }).phase, TouchPhase::Stationary);

    input.PushEvent(InputEvent::TouchEvent(3, TouchPhase::Ended, {15, 12}));
    // The ended touch stays listed for one frame, and the emulated mouse button goes up in that
    // same frame.
    EXPECT_TRUE(Read<bool>(
        [] { return Input::GetTouch(0).phase == TouchPhase::Ended && Input::GetMouseButtonUp(0); }));
    EXPECT_EQ(Read<int>([] { return Input::TouchCount(); }), 0);
}

TEST_F(InputTest, TapWithinOneFrameStillShowsItsBeganPhase) {
    input.PushEvent(InputEvent::TouchEvent(1, TouchPhase::Began, {5, 5}));
    input.PushEvent(InputEvent::TouchEvent(1, TouchPhase::Ended, {5, 5}));
    // Both events were waiting for this frame. The end is held back to the next one, or game code
    // polling for new touches would miss the tap.
    EXPECT_EQ(Read<Touch>([] { return Input::GetTouch(0); }).phase, TouchPhase::Began);
    EXPECT_EQ(Read<Touch>([] { return Input::GetTouch(0); }).phase, TouchPhase::Ended);
    EXPECT_EQ(Read<int>([] { return Input::TouchCount(); }), 0);
}

TEST_F(InputTest, TouchesLeaveTheMouseAloneWhenEmulationIsOff) {
    Input::SetSimulateMouseWithTouches(false);
    input.PushEvent(InputEvent::TouchEvent(0, TouchPhase::Began, {40, 40}));
    EXPECT_FALSE(Read<bool>([] { return Input::GetMouseButton(0); }));
    // With emulation on, the touch would have moved the mouse to (40, 40).
    EXPECT_EQ(Input::MousePosition(), Vector3(0, 0, 0));
}

TEST_F(InputTest, ScriptDrivesKeysAxesAndTouchesFrameByFrame) {
    input.PlayScript(InputScript::Parse(R"(
        # a short run
        0     key W down
        0.05  touch 0 began 100 200
        0.1   touch 0 moved 110 200
        0.1   key W up
        0.15  touch 0 ended 110 200
        0.15  scroll 0 -2
    )"));
    struct Frame {
        float vertical;
        int touches;
        TouchPhase phase;
        float scroll;
    };
    std::vector<Frame> frames;
    probe->onUpdate = [&] {
        // The phase is recorded even when there is no touch; the checks below look at it only in
        // frames that have one.
        frames.push_back({Input::GetAxisRaw("Vertical"), Input::TouchCount(), Input::GetTouch(0).phase,
                          Input::MouseScrollDelta().y});
    };
    // Frames 0 to 11 reach 11/60 s, about 0.18, which is past the last script entry at 0.15.
    Step(12, 1.0 / 60.0);
    ASSERT_EQ(frames.size(), 12u);
    // The script starts with the first frame after it was given: frame i is at i/60 s.
    EXPECT_FLOAT_EQ(frames[0].vertical, 1);
    EXPECT_EQ(frames[2].touches, 0);
    // An entry is due in the frame that reaches its time: 0.05 s is frame 3, 0.1 s is frame 6 and
    // 0.15 s is frame 9.
    EXPECT_EQ(frames[3].touches, 1);
    EXPECT_EQ(frames[3].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(frames[5].vertical, 1);
    EXPECT_FLOAT_EQ(frames[6].vertical, 0);
    EXPECT_EQ(frames[6].phase, TouchPhase::Moved);
    EXPECT_EQ(frames[9].phase, TouchPhase::Ended);
    EXPECT_EQ(frames[9].scroll, -2);
    // Scrolling belongs to a single frame, and the ended touch is gone by now as well.
    EXPECT_EQ(frames[10].scroll, 0);
    EXPECT_EQ(frames[10].touches, 0);
    EXPECT_TRUE(input.ScriptFinished());
}

TEST(InputScriptTest, BadLinesAreLoggedWithTheirNumberAndSkipped) {
    LogCapture log;
    // In order: a time that is no number, an unknown key, a mouse button out of range, a missing
    // coordinate, an unknown command, a negative time, a word too many and a missing scroll value.
    const char* lines[] = {"x key W down", "1 key Nope down", "1 mouse 7 down",     "1 touch 0 began 5",
                           "1 jump",       "-1 key W down",   "1 key W down extra", "1 scroll 1"};
    std::string text = "0 key A down\n";
    for (const char* line : lines)
        text += std::string(line) + "\n";
    InputScript script = InputScript::Parse(text, "run.txt");
    EXPECT_EQ(script.Events().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 8);
    EXPECT_TRUE(log.Contains("run.txt line 2"));
    EXPECT_TRUE(log.Contains("run.txt line 8"));
}

TEST(InputScriptTest, MissingFileOrAFolderIsAnError) {
    // A folder exists and may even open as a stream on some platforms, so checking that the path
    // exists would not be enough.
    for (const std::filesystem::path& path :
         {std::filesystem::path("/nonexistent/input.txt"), std::filesystem::temp_directory_path()}) {
        LogCapture log;
        EXPECT_FALSE(InputScript::Load(path));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot read the input script " + path.string()));
    }
}

TEST(InputWithoutSystemTest, ReadsAreFalseAndZero) {
    // No engine exists in this test, so the static functions have to cope without a system behind
    // them.
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

}  // namespace
}  // namespace engine
