/*
 * Checks how pointer positions become a direction and a knob position, and how a touch area
 * places, shows and releases the joystick. Most tests call the pointer handlers directly with
 * hand-made event data, so no frame has to pass between a drag and its result. The touch area
 * tests build on the same canvas and also push raw touches and keys through the input system,
 * which takes effect when a frame is stepped. Directions are measured from the ring's centre in
 * units of its radius of 100 pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "modules/zem/Joystick/ControlPositionJoyStick.h"
#include "modules/zem/Joystick/CustomDynamicJoystick.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

// A 1000 x 500 overlay canvas whose touch area fills it; the joystick's ring (radius 100)
// starts at the screen's centre, (500, 250).
class JoystickTest : public engine::testing::EngineFixture {
protected:
    // The input system is created in the initialiser list because the fixture keeps it as a
    // reference, which must be bound at once.
    JoystickTest() : input(engine.AddSystem<engine::Input>()) {
        engine.AddSystem<engine::EventSystem>();
        engine::Screen::SetResolution(1000, 500);
        canvas = &engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        area = &Rect("Area", canvas->transform(), {1000, 500});
        area->gameObject().AddComponent<engine::Image>();
    }
    // The resolution is static and would outlast this fixture, so it is put back for the tests
    // that follow.
    ~JoystickTest() override { engine::Screen::SetResolution(1280, 720); }

    engine::RectTransform& Rect(const char* name, engine::Transform& parent, engine::Vector2 size) {
        auto& rect = engine::GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        return rect;
    }

    // The stick's object gets its parts before its creation hook runs.
    template <class T>
    T& MakeStick(engine::Transform& parent) {
        engine::GameObject* go = engine::GameObject::Create("Stick", &parent);
        go->SetActive(false);
        go->AddComponent<engine::RectTransform>().SetSizeDelta({200, 200});
        T& stick = go->AddComponent<T>();
        stick.background = &Rect("Ring", go->transform(), {200, 200});
        // The knob is a child of the ring, so its anchored position is the offset from the ring's
        // centre that the tests compare.
        stick.handle = &Rect("Knob", stick.background->transform(), {50, 50});
        go->SetActive(true);
        return stick;
    }

    static engine::PointerEventData At(engine::Vector2 position) {
        engine::PointerEventData data;
        data.position = position;
        // Both positions carry the same point, so a handler gets the same answer whichever of the
        // two it reads.
        data.pointerCurrentRaycast.screenPosition = position;
        return data;
    }

    engine::Input& input;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* area = nullptr;
};

void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

TEST_F(JoystickTest, DragTurnsIntoInputAndHandlePlace) {
    struct Case {
        const char* name;
        engine::Vector2 pointer;
        float deadZone;
        AxisOptions axes;
        engine::Vector2 input;
        engine::Vector2 handle;
    };
    // Input is the offset from (500, 250) divided by 100, cut to length 1; the handle sits at
    // input times 100 times the range of 2. So (500, 200) gives -50 / 100 = -0.5 and a handle at
    // -100. A length equal to the dead zone still counts as inside. The unused axis is dropped
    // before the length is cut: (600, 350) gives (1, 0), where cutting the diagonal first would
    // leave about 0.71.
    const Case cases[] = {
        {"twice the radius", {700, 250}, 0, AxisOptions::Both, {1, 0}, {200, 0}},
        {"half the radius", {500, 200}, 0, AxisOptions::Both, {0, -0.5f}, {0, -100}},
        {"inside the dead zone", {540, 250}, 0.5f, AxisOptions::Both, {0, 0}, {0, 0}},
        {"at the dead zone", {550, 250}, 0.5f, AxisOptions::Both, {0, 0}, {0, 0}},
        {"horizontal only, diagonal", {600, 350}, 0, AxisOptions::Horizontal, {1, 0}, {200, 0}},
        {"vertical only, diagonal", {560, 320}, 0, AxisOptions::Vertical, {0, 0.7f}, {0, 140}},
    };
    Joystick& stick = MakeStick<Joystick>(area->transform());
    // A negative range counts by its size: -2 puts the knob at +200, on the pointer's side, for a
    // full deflection to the right.
    stick.SetHandleRange(-2);
    for (const Case& c : cases) {
        stick.SetDeadZone(c.deadZone);
        stick.axisOptions = c.axes;
        engine::PointerEventData data = At(c.pointer);
        stick.OnDrag(data);
        ExpectNear(stick.Direction(), c.input, c.name);
        ExpectNear(stick.handle->AnchoredPosition(), c.handle, c.name);
    }
    // The release point is far from the ring, which shows that letting go resets direction and
    // knob without regard to where the pointer is.
    engine::PointerEventData up = At({0, 0});
    stick.OnPointerUp(up);
    ExpectNear(stick.Direction(), {0, 0}, "released");
    ExpectNear(stick.handle->AnchoredPosition(), {0, 0}, "released");
}

TEST_F(JoystickTest, SnappingFollowsTheAngleFromUp) {
    struct Case {
        float degreesFromUp;
        engine::Vector2 snapped;
    };
    // Each axis snaps to -1, 0 or 1 by itself, so a diagonal is (1, 1) and not a unit vector. At
    // 10 degrees from up x is dropped, at 30 both axes stay, and at 80 y is dropped. Negative
    // angles lie to the left.
    const Case cases[] = {{30, {1, 1}}, {80, {1, 0}}, {180, {0, -1}}, {10, {0, 1}}, {-120, {-1, -1}}};
    Joystick& stick = MakeStick<Joystick>(area->transform());
    stick.snapX = stick.snapY = true;
    for (const Case& c : cases) {
        const float radians = c.degreesFromUp * 3.14159265f / 180;
        // The points lie 50 pixels from the centre, half the radius, so an input that was not
        // snapped could not reach 1.
        engine::PointerEventData data =
            At(engine::Vector2{500, 250} + 50.0f * engine::Vector2{std::sin(radians), std::cos(radians)});
        stick.OnDrag(data);
        ExpectNear(stick.Direction(), c.snapped, "snapped");
    }
    stick.axisOptions = AxisOptions::Horizontal;
    // With a single axis in use the angle no longer matters and the sign alone decides: 0.2
    // becomes 1, and exactly 0 stays 0.
    EXPECT_EQ(stick.SnapFloat(0.2f, AxisOptions::Horizontal), 1);
    EXPECT_EQ(stick.SnapFloat(0, AxisOptions::Horizontal), 0);
}

TEST_F(JoystickTest, DynamicRingAppearsAtTheTouchAndFollowsBeyondTheThreshold) {
    auto& stick = MakeStick<CustomDynamicJoystick>(area->transform());
    EXPECT_FALSE(stick.background->gameObject().ActiveSelf());
    engine::PointerEventData down = At({500, 250});
    stick.OnPointerDown(down);
    EXPECT_TRUE(stick.background->gameObject().ActiveSelf());
    // The touch is 150 pixels from the ring's centre, or 1.5 radii. The 0.5 beyond the threshold
    // of 1 moves the ring by 0.5 * 100 = 50 pixels towards the finger, and the input stays at
    // length 1.
    engine::PointerEventData drag = At({650, 250});
    stick.OnDrag(drag);
    ExpectNear(stick.background->AnchoredPosition(), {50, 0}, "ring moved half a radius");
    EXPECT_NEAR(engine::Vec2::Magnitude(stick.Direction()), 1, 1e-4);
    stick.OnPointerUp(drag);
    EXPECT_FALSE(stick.background->gameObject().ActiveSelf());
}

TEST_F(JoystickTest, CopiesOfAJoystickDriveTheirOwnRing) {
    Joystick& stick = MakeStick<Joystick>(area->transform());
    stick.SetDeadZone(0.25f);
    Joystick* copy = engine::Instantiate(stick, &area->transform());
    ASSERT_NE(copy, nullptr);
    // References to the copied object's own children must point at the new children; otherwise
    // dragging the copy would move the first joystick's ring.
    EXPECT_NE(copy->background.Get(), stick.background.Get());
    EXPECT_EQ(&copy->background->transform().Parent()->gameObject(), &copy->gameObject());
    EXPECT_EQ(&copy->handle->transform().Parent()->gameObject(), &copy->background->gameObject());
    EXPECT_EQ(copy->DeadZone(), 0.25f);
}

TEST_F(JoystickTest, JoystickOutsideACanvasLogsAndIgnoresDrags) {
    engine::LogCapture log;
    // The parent has no canvas above it. The error is expected as soon as the stick is activated,
    // so the log capture has to start before MakeStick.
    engine::GameObject* loose = engine::GameObject::Create("Loose");
    Joystick& stick = MakeStick<Joystick>(loose->transform());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The Joystick is not placed inside a canvas"));
    engine::PointerEventData data = At({900, 250});
    stick.OnDrag(data);
    ExpectNear(stick.Direction(), {0, 0}, "no canvas");
}

// Adds a touch area that owns a joystick and a hint, and records each reported move in the order
// it arrives.
class TouchAreaTest : public JoystickTest {
protected:
    TouchAreaTest() {
        auto* go = &area->gameObject();
        // The area stays inactive until the joystick, the hint and the flag are set, so its
        // creation hooks see them. The nested joystick also becomes active in the hierarchy only
        // together with the area.
        go->SetActive(false);
        control = &go->AddComponent<ControlPositionJoyStick>();
        control->_mJoyStick = &MakeStick<Joystick>(area->transform());
        control->disableWhenNotUse = true;
        control->tutorial = engine::GameObject::Create("Hint", &area->transform());
        go->SetActive(true);
        Step();  // registers the hooks
        // Subscribing after the first frame keeps the record empty when a test body starts, so the
        // number of moves can be compared with the number of frames stepped.
        token = ControlPositionJoyStick::OnChangeMoveInput().Subscribe(
            [this](engine::Vector2 v) { moves.push_back(v); });
    }
    // The event is static and its handler captures this fixture; left subscribed, it would write
    // into a destroyed object during a later test.
    ~TouchAreaTest() override { ControlPositionJoyStick::OnChangeMoveInput().Unsubscribe(token); }

    Joystick& Stick() { return *control->_mJoyStick; }

    ControlPositionJoyStick* control = nullptr;
    std::vector<engine::Vector2> moves;
    engine::EventToken token;
};

TEST_F(TouchAreaTest, TouchPlacesTheJoystickAndShowsIt) {
    EXPECT_FALSE(Stick().gameObject().ActiveSelf()) << "hidden while not used";
    int started = 0;
    auto startToken = ControlPositionJoyStick::OnStartTouch().Subscribe([&] { ++started; });
    input.PushEvent(engine::InputEvent::TouchEvent(0, engine::TouchPhase::Began, {300, 100}));
    Step();
    EXPECT_EQ(started, 1);
    // The anchored position counts from the canvas centre: (300, 100) - (500, 250) = (-200, -150).
    ExpectNear(Stick().GetComponent<engine::RectTransform>()->AnchoredPosition(), {-200, -150},
               "at the touch");
    EXPECT_TRUE(Stick().gameObject().ActiveSelf());
    EXPECT_FALSE(control->tutorial->ActiveSelf());
    input.PushEvent(engine::InputEvent::TouchEvent(0, engine::TouchPhase::Ended, {300, 100}));
    Step();
    EXPECT_FALSE(Stick().gameObject().ActiveSelf());
    ControlPositionJoyStick::OnStartTouch().Unsubscribe(startToken);
}

TEST_F(TouchAreaTest, KeysWinOverTheJoystickAndTheEventFiresEveryFrame) {
    Step(2);
    ASSERT_EQ(moves.size(), 2u);
    ExpectNear(moves.back(), {0, 0}, "idle frames still report zero");

    // This drag points straight up, input (0, 1), and is never released. It therefore competes
    // with the keys below and is what remains when they are let go.
    engine::PointerEventData data = At({500, 350});
    Stick().OnDrag(data);
    input.PushEvent(engine::InputEvent::KeyEvent(engine::KeyCode::D, true));
    Step(10);
    ExpectNear(moves.back(), {1, 0}, "a held key gives a unit vector");
    // D goes up and down again within one batch, so W and D are both held afterwards and the sum
    // (1, 1) is scaled to about (0.71, 0.71).
    input.PushEvent(engine::InputEvent::KeyEvent(engine::KeyCode::D, false));
    input.PushEvent(engine::InputEvent::KeyEvent(engine::KeyCode::W, true));
    input.PushEvent(engine::InputEvent::KeyEvent(engine::KeyCode::D, true));
    Step(30);
    ExpectNear(moves.back(), {std::sqrt(0.5f), std::sqrt(0.5f)}, "diagonal keys are normalised");
    input.PushEvent(engine::InputEvent::KeyEvent(engine::KeyCode::W, false));
    input.PushEvent(engine::InputEvent::KeyEvent(engine::KeyCode::D, false));
    Step(30);
    ExpectNear(moves.back(), {0, 1}, "without keys the joystick speaks");
}

TEST_F(TouchAreaTest, LosingFocusOrDisablingReleasesTheTouch) {
    // The three ways are loss of focus, an application pause and disabling the component. Each
    // pass starts with a new touch and ends by enabling the component, which the third way
    // switches off.
    for (int way = 0; way < 3; ++way) {
        engine::PointerEventData down = At({500, 250});
        control->OnPointerDown(down);
        // The press has put the ring at (500, 250), so a drag of 100 pixels is a full deflection
        // and the release has something to reset.
        engine::PointerEventData drag = At({600, 250});
        control->OnDrag(drag);
        ASSERT_NEAR(Stick().Direction().x, 1, 1e-4);
        if (way == 0)
            engine.SendApplicationFocus(false);
        else if (way == 1)
            engine.SendApplicationPause(true);
        else
            control->SetEnabled(false);
        ExpectNear(Stick().Direction(), {0, 0}, "released");
        EXPECT_FALSE(Stick().gameObject().ActiveSelf());
        control->SetEnabled(true);
    }
}

}  // namespace
}  // namespace ZemExtension
