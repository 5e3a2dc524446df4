/*
 * Drives a scroll view through touch and wheel events and checks where its content ends up. Each
 * test starts from the same view and column, pushes input through the input layer, and steps
 * frames so that the event system passes it on to the scroll view. With the content pinned by its
 * top edge, its anchored y is the distance scrolled: 0 at the top and 600 - 200 = 400 at the
 * bottom. The normalized position runs the other way, 1 - y / 400, so 1 is the top and 0 the
 * bottom.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// A 200 x 200 view in the screen's centre over a 200 x 600 column, top aligned.
class ScrollRectTest : public testing::UiFixture {
protected:
    ScrollRectTest() {
        Canvas& canvas = MakeCanvas();
        Image& view = MakeImage("view", canvas, {0, 0}, {200, 200});
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        content = &MakeRect("content", view, {0, 0}, {200, 600});
        // Anchors and pivot all sit at the top centre, so position zero lines the column's top up
        // with the view's top, and scrolling down the list makes y grow.
        content->SetAnchorMin({0.5f, 1});
        content->SetAnchorMax({0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        Step();
    }

    // Presses at the view's centre, moves up by each step (one frame each), releases.
    void Swipe(std::initializer_list<float> steps) {
        Vector2 at{500, 250};
        Touch(0, TouchPhase::Began, at);
        // Touch steps a frame per call, so the number of entries sets how many frames the drag
        // lasts. An empty list skips the loop and makes a plain tap.
        for (float step : steps) {
            at.y += step;
            Touch(0, TouchPhase::Moved, at);
        }
        Touch(0, TouchPhase::Ended, at);
    }

    ScrollRect* scroll;
    RectTransform* content;
};

TEST_F(ScrollRectTest, DragMovesTheContentAlongItsAxisOnly) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    scroll->SetInertia(false);
    input.PushEvent(InputEvent::TouchEvent(0, TouchPhase::Began, {500, 250}));
    Step();
    Touch(0, TouchPhase::Moved, {520, 300});
    // The finger has now gone 30 right and 200 up since the press. The full 200 reaches the
    // content, with nothing held back for starting the drag, and the sideways part is dropped
    // because horizontal scrolling is off.
    Touch(0, TouchPhase::Moved, {530, 450});
    EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 200));
    Touch(0, TouchPhase::Ended, {530, 450});
    // With inertia off, half a second of frames after the release must leave the content in place.
    Step(30);
    EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 200));
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollRectTest, ElasticEdgeGivesLessThanThePullAndSpringsBack) {
    scroll->SetInertia(false);
    Swipe({-50, -50});  // past the top end by 100
    // Pulling down past the top makes y negative; the sign is turned so that it compares with the
    // 100 pixels of pull.
    const float shown = -content->AnchoredPosition().y;
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 100);
    // Sixty frames are one second, enough for the spring to settle to within half a pixel.
    Step(60);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5);
}

TEST_F(ScrollRectTest, ClampedEdgeStopsTheContent) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Swipe({300, 300});  // 600 up, the column can only go 400
    EXPECT_NEAR(content->AnchoredPosition().y, 400, 1e-3);
    // Inertia is still on here, so this also checks that speed left over from the swipe can't
    // carry the content past its end.
    Step(60);
    EXPECT_NEAR(content->AnchoredPosition().y, 400, 1e-3);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, FlingGlidesOnAndSlowsDown) {
    Swipe({20, 20, 20});
    // Position and speed are sampled after the frame that handled the release, so movement from
    // here on is the glide alone.
    const float released = content->AnchoredPosition().y;
    const float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 0);
    Step(10);
    EXPECT_GT(content->AnchoredPosition().y, released);
    EXPECT_LT(scroll->Velocity().y, speed);
    EXPECT_EQ(scroll->Velocity().x, 0);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContentAndReportsChanges) {
    std::vector<float> reported;
    scroll->onValueChanged.Subscribe([&](Vector2 p) { reported.push_back(p.y); });
    scroll->SetVerticalNormalizedPosition(0.25f);
    // 0.25 from the bottom is 0.75 of the 400 range, so y is 300. The content moves at once,
    // before a frame is stepped.
    EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 300));
    Step();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported[0], 0.25f);
}

TEST_F(ScrollRectTest, WheelScrollsTheViewUnderTheMouse) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetScrollSensitivity(30);
    // The wheel event carries no position of its own, so the mouse has to be moved over the view
    // first.
    input.PushEvent(InputEvent::MouseMoveEvent({500, 250}));
    input.PushEvent(InputEvent::MouseScrollEvent({0, -3}));  // towards the user: further down the list
    Step();
    // Three notches at a sensitivity of 30 give 90. The ten notches back would ask for 300 the
    // other way and stop at 0.
    EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 90));
    input.PushEvent(InputEvent::MouseScrollEvent({0, 10}));
    Step();
    EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 0));  // clamped at the top
    input.PushEvent(InputEvent::MouseMoveEvent({900, 250}));
    input.PushEvent(InputEvent::MouseScrollEvent({0, -3}));
    Step();
    EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 0));  // not over the view
}

TEST_F(ScrollRectTest, DraggingFromAButtonScrollsWithoutClicking) {
    // The column spans y -250 to 350, centred on 50, so an offset of 200 puts the row's centre at
    // 250. The row thus fills the view, and the presses of Swipe land on the button.
    Image& row = MakeImage("row", *content, {0, 200}, {200, 200});
    auto& button = row.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    scroll->SetInertia(false);
    Swipe({30, 30});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 60));
    EXPECT_FALSE(button.IsPressed());
    // The same press without movement does click, which shows the button still works after the
    // drag. The row has moved up by 60 and now spans 210 to 410, so it is still under the finger.
    Swipe({});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
