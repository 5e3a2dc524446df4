/*
 * Checks where UI rectangles land in screen pixels, and that screen points map back to them. The
 * cases set anchors, pivot, size and position on a rectangle under a canvas, then read its world
 * corners and compare them with pixel values worked out by hand. An overlay canvas has world units
 * equal to screen pixels, so the corners compare directly; a camera canvas needs its corners
 * projected first. The canvas must be fitted to the current resolution before corners mean
 * anything, either by FitToScreen or by stepping a frame.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class RectTransformTest : public testing::UiFixture {
protected:
    // Corner 0 is the lower left and corner 2 the one diagonally opposite, so their difference is
    // the size. That holds only for a rectangle that isn't rotated, which is why the rotation test
    // doesn't use this helper.
    static Rect ScreenRect(const RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
    static void ExpectNear(const Rect& actual, const Rect& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3);
        EXPECT_NEAR(actual.y, expected.y, 1e-3);
        EXPECT_NEAR(actual.width, expected.width, 1e-3);
        EXPECT_NEAR(actual.height, expected.height, 1e-3);
    }
};

TEST_F(RectTransformTest, AnchorsAndPivotGiveScreenRectanglesAtEveryResolution) {
    struct Case {
        int width, height;
        float match;  // scaler matching width (0) or height (1) against 800 x 600
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;  // screen pixels
    };
    // The pivot lands at the anchor point plus the scaled position. In the third case the anchor
    // is (800, 600), the pivot goes to (790, 590), and the box runs back from it to (690, 540). In
    // the fourth, matching on height gives scale 1, and a size of -40 on a stretched axis means
    // 1600 - 40 = 1560 wide.
    const Case cases[] = {
        // Centred 100 x 50 box at scale 1 (800 x 600 is the reference).
        {800, 600, 0, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
        // Twice the width, matched on width: scale 2.
        {1600, 1200, 0, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {700, 550, 200, 100}},
        // Top-right corner box, pivot at its own top right, pulled 10 units in.
        {800, 600, 0, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {690, 540, 100, 50}},
        // Stretched across the bottom with 20-unit margins, 40 high, matched on height at 1600 x 600.
        {1600, 600, 1, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-40, 40}, {20, 0, 1560, 40}},
        // Wide phone matched half way: scale sqrt(2400/800 * 1080/600) = sqrt(5.4).
        {2400,
         1080,
         0.5f,
         {0, 0},
         {0, 0},
         {0, 0},
         {0, 0},
         {100, 100},
         {0, 0, 100 * std::sqrt(5.4f), 100 * std::sqrt(5.4f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " match " << c.match);
        Screen::SetResolution(c.width, c.height);
        Canvas& canvas = MakeCanvas();
        auto& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
        scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.SetMatchWidthOrHeight(c.match);
        // No frame is stepped in this test, so the fit is asked for directly. It comes after the
        // scaler's mode and match are set, because the scale depends on both.
        canvas.FitToScreen();
        RectTransform& rect = MakeRect("box", canvas, {0, 0}, {0, 0});
        rect.SetAnchorMin(c.anchorMin);
        rect.SetAnchorMax(c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.size);
        rect.SetAnchoredPosition(c.position);
        ExpectNear(ScreenRect(rect), c.expected);
    }
}

TEST_F(RectTransformTest, SafeAreaAnchorsPlaceAPanelOnTheSafePixels) {
    struct Case {
        int width, height;
        Rect safe;
    };
    // Origin plus size gives the far edge: in the second case 132 + 2172 = 2304 across and 63 +
    // 1062 = 1125 up, so the panel touches the top of the screen but not its sides.
    const Case cases[] = {{1000, 500, {0, 0, 1000, 500}},
                          {2436, 1125, {132, 63, 2172, 1062}},
                          {1125, 2436, {0, 102, 1125, 2202}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        Screen::SetResolution(c.width, c.height);
        Screen::SetSafeArea(c.safe);
        Canvas& canvas = MakeCanvas();
        Step();  // the event system fits canvases to the screen
        RectTransform& panel = MakeRect("panel", canvas, {0, 0}, {0, 0});
        const Rect safe = Screen::SafeArea();
        // Anchors are fractions of the parent, here the whole screen: 132 / 2436 is about 0.054
        // and 2304 / 2436 about 0.946. The panel has zero size and offset, so it covers exactly
        // the span between its anchors.
        panel.SetAnchorMin({safe.x / c.width, safe.y / c.height});
        panel.SetAnchorMax({(safe.x + safe.width) / c.width, (safe.y + safe.height) / c.height});
        ExpectNear(ScreenRect(panel), c.safe);
    }
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheScreenChanges) {
    Canvas& canvas = MakeCanvas();
    Step();
    // Anchored to the top-right corner but with its pivot still in the middle, the box has half
    // its width and height beyond the screen edge. At 2000 x 800 it therefore starts at 2000 - 5
    // and 800 - 5.
    RectTransform& corner = MakeRect("corner", canvas, {0, 0}, {10, 10});
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    Screen::SetResolution(2000, 800);
    // Changing the resolution doesn't move the corner by itself here; this frame refits the
    // canvas, and the child follows through its anchors without being touched.
    Step();
    ExpectNear(ScreenRect(corner), {1995, 795, 10, 10});
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeEach) {
    Canvas& canvas = MakeCanvas();
    Step();
    RectTransform& rect = MakeRect("box", canvas, {0, 0}, {100, 100});
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // Each offset is measured from its own anchor corner. On the 1000 x 500 screen the edges
    // become left 10, bottom 20, right 970 and top 460, hence 960 x 440. Both are read back only
    // after the second call, so a setter that disturbed the opposite edge would show.
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    EXPECT_EQ(rect.OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect.OffsetMax(), Vector2(-30, -40));
    ExpectNear(ScreenRect(rect), {10, 20, 960, 440});
}

TEST_F(RectTransformTest, ScreenPointToLocalPointUndoesScaleAndRotation) {
    Canvas& canvas = MakeCanvas();
    Step();
    RectTransform& rect = MakeRect("turned", canvas, {100, 0}, {200, 100});
    // Turned and doubled, the 200 x 100 box covers x 500 to 700 and y 50 to 450. The two
    // containment points are picked so that ignoring the rotation would swap their answers:
    // unturned it would cover x 400 to 800 and y 150 to 350.
    rect.transform().SetLocalEulerAngles({0, 0, 90});
    rect.transform().SetLocalScale({2, 2, 1});
    Vector2 local;
    // The centre sits at (600, 250); local +x points up the screen, scaled twice.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {600, 290}, nullptr, local));
    // The point is 40 pixels above the centre, and the scale of 2 turns that into 20 local units
    // along x.
    EXPECT_NEAR(local.x, 20, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, {600, 440}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, {750, 250}));
}

TEST_F(RectTransformTest, CameraCanvasShowsAndHitsWhereAnOverlayWould) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        auto& camera = GameObject::Create("camera")->AddComponent<Camera>();
        camera.SetOrthographic(orthographic);
        // An offset and turned camera makes sure the canvas really follows the camera rather than
        // happening to line up with the world axes.
        camera.transform().SetPosition({3, 1, -5});
        camera.transform().SetEulerAngles({0, 30, 0});
        Canvas& canvas = MakeCanvas();
        canvas.SetRenderMode(Canvas::Mode::ScreenSpaceCamera);
        canvas.SetWorldCamera(&camera);
        canvas.SetPlaneDistance(10);
        Image& box = MakeImage("box", canvas, {200, -100}, {100, 50});
        Step();
        const auto corners = box.Rectangle().GetWorldCorners();
        // The box centre belongs at (500 + 200, 250 - 100), so its projected corners are (650,
        // 125) and (750, 175), as they would be on an overlay. The tolerance is wider than
        // elsewhere to absorb the rounding of the projection.
        const Vector2 low = RectTransformUtility::WorldToScreenPoint(&camera, corners[0]);
        const Vector2 high = RectTransformUtility::WorldToScreenPoint(&camera, corners[2]);
        EXPECT_NEAR(low.x, 650, 0.05);
        EXPECT_NEAR(low.y, 125, 0.05);
        EXPECT_NEAR(high.x, 750, 0.05);
        EXPECT_NEAR(high.y, 175, 0.05);
        // The first point is 10 pixels inside the right edge and the second 10 pixels outside it,
        // so hit testing has to agree with the projection closely.
        auto hits = events.RaycastAll({740, 170});
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().gameObject.Get(), &box.gameObject());
        EXPECT_TRUE(events.RaycastAll({760, 170}).empty());
        // A box left from the perspective pass would cover the same pixels as the next one and
        // could be the front hit instead of it.
        Destroy(&canvas.gameObject());
        Destroy(&camera.gameObject());
        Step();
    }
}

}  // namespace
}  // namespace engine
