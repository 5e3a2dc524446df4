/*
 * Runs the tween shortcuts for UI components and checks their values part way and at the end. A
 * tween is started on a component and frames are stepped at 60 per second, so 0.5 seconds takes 30
 * frames. The tween system has to be added before a tween starts, which the fixture does.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class UiTweensTest : public testing::UiFixture {
protected:
    UiTweensTest() : canvas(MakeCanvas()), image(MakeImage("image", canvas, {0, 0}, {10, 10})) {
        engine.AddSystem<TweenSystem>();
    }
    // Must stay declared before the image: members are initialised in this order, and the image is
    // created under the canvas.
    Canvas& canvas;
    Image& image;
};

TEST_F(UiTweensTest, ShortcutsReachTheirEndValues) {
    auto& group = canvas.gameObject().AddComponent<CanvasGroup>();
    auto& label = MakeRect("label", canvas, {0, 0}, {100, 20}).gameObject().AddComponent<Text>();
    image.SetColor({1, 0, 0, 1});
    // Linear easing makes the half-way value exactly half of the end value, 20 of 40.
    Tweens::AnchorPos(image.Rectangle(), {40, -20}, 0.5f).SetEase(Ease::Linear);
    Tweens::FillAmount(image, 0.25f, 0.5f);
    Tweens::Fade(group, 0, 0.5f);
    Tweens::TypeText(label, "<b>Go</b>!", 0.5f);
    Step(15);  // half way
    EXPECT_NEAR(image.Rectangle().AnchoredPosition().x, 20, 1e-3);
    // Three characters are visible without the tags; half of that is 1.5, and one is shown.
    EXPECT_EQ(label.GetText(), "<b>G");  // tags appear whole
    // One frame more than the 30 needed, so rounding in the summed time can't leave a tween just
    // short of its end.
    Step(16);
    EXPECT_EQ(image.Rectangle().AnchoredPosition(), Vector2(40, -20));
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    EXPECT_EQ(label.GetText(), "<b>Go</b>!");

    Tweens::Fade(image, 0.5f, 0.1f);
    Step(7);
    // The fade changes alpha alone; the red set earlier must remain.
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 0.5f}));
    Tweens::ColorTo(image, Color::Blue(), 0.1f);
    Step(7);
    EXPECT_EQ(image.GetColor(), Color::Blue());
}

TEST_F(UiTweensTest, TweenStopsWithItsObject) {
    Tween fill = Tweens::FillAmount(image, 0, 1);
    Step(10);
    Destroy(&image.gameObject());
    Step(2);
    // Only 12 of the tween's 60 frames have passed, so it can't have ended by running out.
    EXPECT_FALSE(fill.IsActive());
}

}  // namespace
}  // namespace engine
