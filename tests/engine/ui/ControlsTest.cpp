/*
 * Drives images, canvas groups, sliders and toggles on a 1000 x 500 screen and checks what they
 * draw, hold and report. Each test hangs its controls on the fixture's canvas, then either calls
 * setters directly or sends touches in screen pixels. Change events are collected in a vector, so
 * both the values and the absence of extra events are checked.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// The canvas is made and stepped once before each test body, and gtest builds a new fixture per
// test, so no control carries over.
class ControlsTest : public testing::UiFixture {
protected:
    ControlsTest() : canvas(MakeCanvas()) { Step(); }
    Canvas& canvas;
};

TEST_F(ControlsTest, FilledImageDrawsItsAmountFromItsOrigin) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        float readBack;
        Rect drawn;  // own space of a 200 x 100 box, pivot at its centre
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // With 200 x 100 and amount 0.25, a horizontal fill is 50 wide: origin 0 starts at x = -100,
    // origin 1 at 100 - 50 = 50. Amounts outside 0 to 1 are clamped and NaN becomes 0. A radial
    // fill keeps the whole box as its rectangle, whatever the amount.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.25f, 0.25f, {-100, -50, 50, 100}},
        {Image::FillMethod::Horizontal, 1, 0.25f, 0.25f, {50, -50, 50, 100}},
        {Image::FillMethod::Vertical, 0, 0.5f, 0.5f, {-100, -50, 200, 50}},
        {Image::FillMethod::Vertical, 1, 0.5f, 0.5f, {-100, 0, 200, 50}},
        {Image::FillMethod::Horizontal, 0, 1.5f, 1, {-100, -50, 200, 100}},
        {Image::FillMethod::Horizontal, 0, -2, 0, {-100, -50, 0, 100}},
        {Image::FillMethod::Horizontal, 0, nan, 0, {-100, -50, 0, 100}},
        {Image::FillMethod::Radial360, 0, 0.3f, 0.3f, {-100, -50, 200, 100}},
    };
    Image& image = MakeImage("bar", canvas, {0, 0}, {200, 100});
    image.SetImageType(Image::Type::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "method " << static_cast<int>(c.method) << " amount " << c.amount);
        // One image serves all the cases, so each must set method, origin and amount afresh.
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        EXPECT_EQ(image.FillAmount(), c.readBack);
        EXPECT_EQ(image.DrawnRect(), c.drawn);
    }
}

TEST_F(ControlsTest, PreserveAspectFitsTheSpriteAndNativeSizeTakesItsPixels) {
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, 64, 32};
    Image& image = MakeImage("icon", canvas, {0, 0}, {100, 100});
    image.SetSprite(sprite);
    image.SetPreserveAspect(true);
    // A 64 x 32 sprite is 2:1, so the width of 100 limits it: 50 high, centred from y = -25.
    EXPECT_EQ(image.DrawnRect(), (Rect{-50, -25, 100, 50}));
    image.SetNativeSize();
    EXPECT_EQ(image.Rectangle().SizeDelta(), Vector2(64, 32));
}

TEST_F(ControlsTest, DrawnColourMultipliesTintAndTheGroupsThatApply) {
    RectTransform& panel = MakeRect("panel", canvas, {0, 0}, {100, 100});
    Image& image = MakeImage("image", panel, {0, 0}, {10, 10});
    image.SetColor({1, 0.5f, 1, 0.8f});
    image.SetTint({0.5f, 1, 1, 1});
    canvas.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& own = panel.gameObject().AddComponent<CanvasGroup>();
    own.SetAlpha(0.5f);
    // Alpha is 0.8 x 0.5 x 0.5 = 0.2, one half from each group; the groups leave red, green and
    // blue alone.
    EXPECT_EQ(image.DrawnColor(), (Color{0.5f, 0.5f, 1, 0.2f}));
    own.SetIgnoreParentGroups(true);
    // The canvas group drops out, leaving 0.8 x 0.5 = 0.4.
    EXPECT_EQ(image.DrawnColor(), (Color{0.5f, 0.5f, 1, 0.4f}));
    own.SetAlpha(7);  // clamped
    EXPECT_EQ(own.Alpha(), 1);
}

TEST_F(ControlsTest, SliderClampsRoundsAndNotifiesOnlyWhenAsked) {
    Image& track = MakeImage("slider", canvas, {0, 0}, {200, 20});
    auto& slider = track.gameObject().AddComponent<Slider>();
    RectTransform& fill = MakeRect("fill", track, {0, 0}, {0, 0});
    slider.SetFillRect(&fill);
    slider.SetMaxValue(10);
    std::vector<float> heard;
    slider.onValueChanged.Subscribe([&](float v) { heard.push_back(v); });

    slider.SetValue(2.5f);
    slider.SetValueWithoutNotify(7);
    EXPECT_EQ(slider.Value(), 7);
    // The silent setter still moves the fill: 7 of 10 puts its right anchor at 0.7.
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.7f);
    slider.SetValue(7);  // unchanged: no event
    slider.SetValue(99);
    slider.SetValue(std::numeric_limits<float>::quiet_NaN());
    slider.SetWholeNumbers(true);
    slider.SetValue(3.6f);
    // 99 is heard as the clamped 10, NaN is not heard at all, and 3.6 is rounded to 4 before it is
    // reported.
    EXPECT_THAT(heard, ElementsAre(2.5f, 10, 4));
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.4f);
}

TEST_F(ControlsTest, SliderFollowsThePointerAlongItsTrack) {
    Image& track = MakeImage("slider", canvas, {0, 0}, {200, 20});
    auto& slider = track.gameObject().AddComponent<Slider>();
    // The track spans x = 400 to 600, so 450 gives 50 / 200.
    Touch(0, TouchPhase::Began, {450, 250});  // a quarter along
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    Touch(0, TouchPhase::Moved, {455, 250});  // no threshold for sliders
    EXPECT_FLOAT_EQ(slider.Value(), 0.275f);
    // Far past the right end the drag still counts, and the value stops at 1.
    Touch(0, TouchPhase::Moved, {900, 250});
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    Touch(0, TouchPhase::Ended, {900, 250});
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsCheck) {
    Image& box = MakeImage("toggle", canvas, {0, 0}, {50, 50});
    Image& check = MakeImage("check", box, {0, 0}, {40, 40});
    // The check covers the point touched below; without this it would be the topmost hit instead
    // of the box.
    check.SetRaycastTarget(false);
    auto& toggle = box.gameObject().AddComponent<Toggle>();
    toggle.SetCheckGraphic(&check);
    std::vector<bool> heard;
    toggle.onValueChanged.Subscribe([&](bool on) { heard.push_back(on); });
    Touch(0, TouchPhase::Began, {500, 250});
    Touch(0, TouchPhase::Ended, {500, 250});
    // One click turns the toggle off, so it began switched on.
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(check.Enabled());
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check.Enabled());
    // The silent switch back on updates the check but adds no entry.
    EXPECT_THAT(heard, ElementsAre(false));
}

}  // namespace
}  // namespace engine
