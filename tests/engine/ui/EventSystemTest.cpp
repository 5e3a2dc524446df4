/*
 * Sends touches and mouse input through the event system and checks which object is hit, which
 * handlers run and in what order. The fixture's screen is 1000 x 500 pixels, so an image at canvas
 * position {0, 0} is centred on (500, 250). Raycast tests ask for the front hit by name; the
 * others attach a Recorder, Stick or Button and look at what it gathered. Input reaches handlers
 * only as the engine steps, so raw events pushed by a test need a Step after them.
 */
#include "engine/ui/EventSystem.h"

#include <gmock/gmock.h>

#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Writes every event it gets as "<kind> <pointer id> <x>,<y>" (x, y in its own space).
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    std::vector<std::string> log;

    void OnPointerDown(PointerEventData& e) override { Add("down", e); }
    void OnPointerUp(PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(PointerEventData& e) override { Add("click", e); }
    void OnPointerEnter(PointerEventData& e) override { Add("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Add("exit", e); }
    void OnBeginDrag(PointerEventData& e) override { Add("begin", e); }
    void OnDrag(PointerEventData& e) override { Add("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Add("end", e); }

private:
    // Needs a RectTransform on the same object. For a pad centred on (500, 250), finger 2 at (530,
    // 260) is logged as "2 30,10", so the expected strings do not depend on where the pad is on
    // the screen.
    void Add(const char* kind, const PointerEventData& e) {
        Vector2 local;
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*GetComponent<RectTransform>(), e.position,
                                                                 nullptr, local);
        log.push_back(Format("{0} {1} {2},{3}", kind, e.pointerId, local.x, local.y));
    }
};

// Lets pointers through on the left half of the screen.
class LeftHalfFilter : public Component, public ICanvasRaycastFilter {
public:
    // True accepts the hit; false makes the raycast pass on to whatever lies behind. x = 500
    // itself is accepted.
    bool IsRaycastLocationValid(Vector2 p, const Camera*) const override { return p.x >= 500; }
};

class EventSystemTest : public testing::UiFixture {
protected:
    // The front entry is the topmost hit. An empty result becomes a word, so a failed comparison
    // still prints something readable.
    std::string HitAt(Vector2 point) {
        auto hits = events.RaycastAll(point);
        return hits.empty() ? "nothing" : hits.front().gameObject->Name();
    }
};

TEST_F(EventSystemTest, LaterSiblingsAndHigherCanvasesAreHitFirst) {
    Canvas& back = MakeCanvas(0);
    Image& lower = MakeImage("lower", back, {0, 0}, {200, 200});
    // lower covers x = 400 to 600 and upper 450 to 650: 520 lies in both, 420 in lower alone.
    Image& upper = MakeImage("upper", back, {50, 0}, {200, 200});
    Step();
    EXPECT_EQ(HitAt({520, 250}), "upper");
    EXPECT_EQ(HitAt({420, 250}), "lower");  // only the lower one reaches there
    // The first sibling is drawn first and so ends up underneath; the next raycast sees the new
    // order without a Step.
    upper.transform().SetAsFirstSibling();
    EXPECT_EQ(HitAt({520, 250}), "lower");
    // A child draws over its parent.
    MakeImage("child", lower, {0, 0}, {20, 20});
    EXPECT_EQ(HitAt({500, 250}), "child");
    // A canvas of a higher sorting order is on top even when made later... or earlier.
    Canvas& front = MakeCanvas(5);
    MakeImage("popup", front, {0, 0}, {50, 50});
    // Made last, yet its order of -1 puts it below the others. It fills the screen, so it is hit
    // only where nothing else lies, as at (10, 10).
    Canvas& behind = MakeCanvas(-1);
    MakeImage("backdrop", behind, {0, 0}, {1000, 500});
    EXPECT_EQ(HitAt({500, 250}), "popup");
    EXPECT_EQ(HitAt({10, 10}), "backdrop");
}

TEST_F(EventSystemTest, GroupsFiltersMasksAndTargetsLetPointersThrough) {
    struct Case {
        const char* name;
        // Changes one thing about the top image or its panel before the raycast; the rest of the
        // scene is the same in each case.
        std::function<void(Image& top, GameObject& panel)> setUp;
        Vector2 point;
        const char* expected;
    };
    // The first case is the control: with nothing changed, top wins. The others show what makes
    // the pointer fall through to bottom, or what keeps it on top.
    const Case cases[] = {
        {"nothing set", [](Image&, GameObject&) {}, {500, 250}, "top"},
        {"not a raycast target",
         [](Image& top, GameObject&) { top.SetRaycastTarget(false); },
         {500, 250},
         "bottom"},
        {"group not blocking",
         [](Image&, GameObject& panel) { panel.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
         {500, 250},
         "bottom"},
        {"non-blocking group above one that ignores it",
         [](Image& top, GameObject& panel) {
             panel.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
             // The panel's group alone would let the pointer through, as in the case before.
             // Ignoring parent groups cuts top off from it, so top blocks again.
             top.gameObject().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
         },
         {500, 250},
         "top"},
        {"filter refusing",
         [](Image&, GameObject& panel) { panel.AddComponent<LeftHalfFilter>(); },
         {450, 250},
         "bottom"},
        {"filter allowing",
         [](Image&, GameObject& panel) { panel.AddComponent<LeftHalfFilter>(); },
         {550, 250},
         "top"},
        {"outside the mask",
         [](Image&, GameObject& panel) { panel.AddComponent<Mask>(); },
         {580, 250},
         "bottom"},
        {"inside the mask", [](Image&, GameObject& panel) { panel.AddComponent<Mask>(); }, {520, 250}, "top"},
        {"inactive",
         [](Image& top, GameObject&) { top.gameObject().SetActive(false); },
         {500, 250},
         "bottom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas& canvas = MakeCanvas();
        MakeImage("bottom", canvas, {0, 0}, {400, 400});
        RectTransform& panel = MakeRect("panel", canvas, {0, 0}, {100, 100});
        // The panel covers x = 450 to 550 and top 400 to 600. So 580 is on top but outside the
        // mask, while 520 is inside both; bottom reaches from 300 to 700 and catches what falls
        // through.
        Image& top = MakeImage("top", panel, {0, 0}, {200, 200});  // wider than its masking panel
        c.setUp(top, panel.gameObject());
        Step();
        EXPECT_EQ(HitAt(c.point), c.expected);
        // The old canvas must be gone before the next case, or its images would still lie under
        // the same points and could be hit.
        Destroy(&canvas.gameObject());
        Step();
    }
}

TEST_F(EventSystemTest, PressDragReleaseReachesTheHandlerWithItsFinger) {
    Canvas& canvas = MakeCanvas();
    Image& pad = MakeImage("pad", canvas, {0, 0}, {200, 200});
    auto& recorder = pad.gameObject().AddComponent<Recorder>();
    Touch(2, TouchPhase::Began, {500, 250});
    // Five pixels start no drag, so this move leaves no entry in the log.
    Touch(2, TouchPhase::Moved, {505, 250});  // under the drag threshold
    Touch(2, TouchPhase::Moved, {530, 260});
    Touch(2, TouchPhase::Moved, {560, 270});
    Touch(2, TouchPhase::Ended, {560, 270});
    // A touch has no hover before its press, so "enter" follows "down". The move that crosses the
    // threshold gives both "begin" and "drag" at the same place. The finger lifts at 60,20, still
    // over the pad, so a click is sent even after a drag; "end" comes after it, and "exit" last
    // because the finger is gone.
    EXPECT_THAT(recorder.log,
                ElementsAre("down 2 0,0", "enter 2 0,0", "begin 2 30,10", "drag 2 30,10", "drag 2 60,20",
                            "up 2 60,20", "click 2 60,20", "end 2 60,20", "exit 2 60,20"));
}

// A thumb stick: the press point is its centre; drags give a direction of length at most 1
// in units of its radius; release returns it to rest.
class Stick : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    Vector2 input{0, 0};
    int pointerId = -99;

    void OnPointerDown(PointerEventData& e) override {
        pointerId = e.pointerId;
        // Reads the press as a drag, so input is set at once: pressing half a radius right of the
        // rectangle's origin gives (0.5, 0) before the finger moves.
        OnDrag(e);
    }
    void OnDrag(PointerEventData& e) override {
        auto& rect = *GetComponent<RectTransform>();
        Vector2 local;
        // If the point cannot be converted, the last input is kept.
        if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, e.position, nullptr, local))
            return;
        // Half the width is the radius: 25 units on a 100-wide stick gives 25 / 50 = 0.5. Clamping
        // shortens a longer vector but keeps its direction.
        input = Vec2::ClampMagnitude(local / (rect.Size().x / 2), 1);
    }
    // pointerId is left as it was, so it still names the last finger after release.
    void OnPointerUp(PointerEventData&) override { input = {0, 0}; }
};

TEST_F(EventSystemTest, StickOnAScaledCanvasReadsCanvasUnits) {
    Canvas& canvas = MakeCanvas();
    auto& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({500, 250});  // the 1000 x 500 screen doubles every unit
    Image& pad = MakeImage("stick", canvas, {-150, 0}, {100, 100});  // centre at pixel (200, 250)
    auto& stick = pad.gameObject().AddComponent<Stick>();
    Step();
    EXPECT_EQ(canvas.ScaleFactor(), 2);
    std::vector<Vector2> seen;
    // Notes the input after each phase, so one touch from press to release gives four readings to
    // compare.
    auto touch = [&](TouchPhase phase, Vector2 at) {
        Touch(4, phase, at);
        seen.push_back(stick.input);
    };
    touch(TouchPhase::Began, {250, 250});  // 50 px = 25 units = half the radius
    touch(TouchPhase::Moved, {200, 350});  // beyond the radius: clamped
    touch(TouchPhase::Moved, {420, 250});  // off the stick: the drag still belongs to it
    touch(TouchPhase::Ended, {420, 250});
    EXPECT_EQ(stick.pointerId, 4);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], Vector2(0.5f, 0));
    EXPECT_EQ(seen[1], Vector2(0, 1));
    // 220 px from the centre is 110 units, or 2.2 radii, cut back to 1.
    EXPECT_EQ(seen[2], Vector2(1, 0));
    EXPECT_EQ(seen[3], Vector2(0, 0));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhenReleasedOverItAndInteractable) {
    Canvas& canvas = MakeCanvas();
    Image& image = MakeImage("button", canvas, {0, 0}, {100, 100});
    auto& button = image.gameObject().AddComponent<Button>();
    auto& group = canvas.gameObject().AddComponent<CanvasGroup>();
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    // The button covers x = 450 to 550, so a release at 510 is still on it and one at 900 is not.
    auto tap = [&](Vector2 from, Vector2 to) {
        Touch(0, TouchPhase::Began, from);
        Touch(0, TouchPhase::Ended, to);
    };
    tap({500, 250}, {510, 250});
    EXPECT_EQ(clicks, 1);
    tap({500, 250}, {900, 250});  // slid off before release
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    tap({500, 250}, {500, 250});
    EXPECT_EQ(clicks, 1);
    // Being disabled shows in the tint as well as blocking the click.
    EXPECT_EQ(image.Tint(), button.Colors().disabledColor);
    button.SetInteractable(true);
    // The button's own flag is on again here; a group on a parent is enough to stop clicks. Both
    // must allow interaction, as the last tap shows.
    group.SetInteractable(false);
    tap({500, 250}, {500, 250});
    EXPECT_EQ(clicks, 1);
    group.SetInteractable(true);
    tap({500, 250}, {500, 250});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, PressedButtonShowsThePressedTint) {
    Canvas& canvas = MakeCanvas();
    Image& image = MakeImage("button", canvas, {0, 0}, {100, 100});
    auto& button = image.gameObject().AddComponent<Button>();
    Touch(0, TouchPhase::Began, {500, 250});
    EXPECT_EQ(image.Tint(), button.Colors().pressedColor);
    EXPECT_TRUE(button.IsPressed());
    Touch(0, TouchPhase::Ended, {500, 250});
    // Lifting the finger goes straight back to the normal tint, though it was still over the
    // button.
    EXPECT_EQ(image.Tint(), button.Colors().normalColor);
}

TEST_F(EventSystemTest, OverUiIsAskedByFinger) {
    Canvas& canvas = MakeCanvas();
    MakeImage("left", canvas, {-300, 0}, {100, 100});
    // Both presses are queued before one Step, so two fingers are down in the same frame, one on
    // the image (x = 150 to 250) and one on empty screen. Finger 7 never touches, and asking about
    // it gives false.
    input.PushEvent(InputEvent::TouchEvent(0, TouchPhase::Began, {200, 250}));
    input.PushEvent(InputEvent::TouchEvent(1, TouchPhase::Began, {800, 250}));
    Step();
    EXPECT_TRUE(events.IsPointerOverGameObject(0));
    EXPECT_FALSE(events.IsPointerOverGameObject(1));
    EXPECT_FALSE(events.IsPointerOverGameObject(7));
}

TEST_F(EventSystemTest, MouseDrivesThePointerWhenNoFingerIsDown) {
    Canvas& canvas = MakeCanvas();
    auto& recorder = MakeImage("box", canvas, {0, 0}, {100, 100}).gameObject().AddComponent<Recorder>();
    // Each mouse event gets its own Step, so hover, press, release and leaving are handled in
    // separate frames.
    input.PushEvent(InputEvent::MouseMoveEvent({500, 250}));
    Step();
    input.PushEvent(InputEvent::MouseButtonEvent(0, true));
    Step();
    input.PushEvent(InputEvent::MouseButtonEvent(0, false));
    Step();
    input.PushEvent(InputEvent::MouseMoveEvent({900, 250}));
    Step();
    // The mouse reports as pointer -1. It hovers before it presses, so "enter" comes first, unlike
    // with a finger, and "exit" waits until the mouse moves away rather than following the
    // release.
    EXPECT_THAT(recorder.log,
                ElementsAre("enter -1 0,0", "down -1 0,0", "up -1 0,0", "click -1 0,0", "exit -1 400,0"));
}

TEST_F(EventSystemTest, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
    Canvas& canvas = MakeCanvas();
    auto& button = MakeImage("button", canvas, {0, 0}, {100, 100}).gameObject().AddComponent<Button>();
    int clicks = 0;
    // Subscribed first, so the counter below can rise only if the exception does not stop the
    // remaining listeners.
    button.onClick.Subscribe([] { throw std::runtime_error("broken listener"); });
    button.onClick.Subscribe([&] { ++clicks; });
    // Must exist before the touches to catch what they log.
    LogCapture log;
    Touch(0, TouchPhase::Began, {500, 250});
    Touch(0, TouchPhase::Ended, {500, 250});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken listener"));
}

}  // namespace
}  // namespace engine
