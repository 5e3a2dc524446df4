/*
 * Tests a pager that lays out pages side by side and glides its content to one of them. MakePager
 * builds a view 600 wide with the wanted number of pages, the tests move it by buttons, direct
 * calls or simulated drags, and Settle runs enough frames for the glide to end. Results are read
 * from the page index and the content's anchored position, where a larger x means an earlier page.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "modules/zem/GUI/ScrollSnapRect.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class ScrollSnapRectTest : public engine::testing::EngineFixture {
protected:
    // Each call builds a new view and points content and pager at it, so a test that loops over
    // cases works on the latest pager while the earlier ones stay in the scene.
    ScrollSnapRect& MakePager(int pages, bool unscaled = false) {
        engine::GameObject* view = engine::GameObject::Create("Pages");
        view->SetActive(false);
        view->AddComponent<engine::RectTransform>().SetSizeDelta({600, 400});
        engine::GameObject* contentObject = engine::GameObject::Create("Content", &view->transform());
        content = &contentObject->AddComponent<engine::RectTransform>();
        for (int i = 0; i < pages; ++i)
            engine::GameObject::Create("Page", &contentObject->transform())
                ->AddComponent<engine::RectTransform>();
        auto& scroll = view->AddComponent<engine::ScrollRect>();
        scroll.SetContent(content);
        scroll.SetHorizontal(true);
        scroll.SetVertical(false);
        pager = &view->AddComponent<ScrollSnapRect>();
        pager->unscaledTime = unscaled;
        pager->prevButton = &engine::GameObject::Create("Prev")->AddComponent<engine::Button>();
        pager->nextButton = &engine::GameObject::Create("Next")->AddComponent<engine::Button>();
        view->SetActive(true);
        // Comes after activation, once the pager has its buttons, content and pages, and puts the
        // content on the starting page.
        pager->ResetPage();
        return *pager;
    }
    // Drags the content by dx over the given seconds of real time.
    void Drag(float dx, double seconds) {
        engine::PointerEventData data;
        pager->OnBeginDrag(data);
        pager->OnDrag(data);
        // A single frame as long as the whole drag sets the time the pager measures between its
        // begin and end.
        Step(1, seconds);
        // The event data carries no movement, so the content is shifted by hand to where a finger
        // would have taken it.
        content->SetAnchoredPosition(content->AnchoredPosition() + engine::Vector2{dx, 0});
        pager->OnDrag(data);
        pager->OnEndDrag(data);
    }
    void Settle() { Step(120); }

    engine::RectTransform* content = nullptr;
    ScrollSnapRect* pager = nullptr;
};

TEST_F(ScrollSnapRectTest, LaysOutEqualPagesWithAGap) {
    MakePager(3);
    // Each page takes the view's 600 plus a gap of 20, so three need 3 * 620 = 1860.
    EXPECT_EQ(content->SizeDelta(), (engine::Vector2{1860, 0}));
    for (int i = 0; i < 3; ++i) {
        // Pages sit around the content's centre at -620, 0 and 620. To show one, the content moves
        // the opposite way, so the first page needs +620.
        const float x = -620.0f + 620.0f * i;
        EXPECT_EQ(content->transform()
                      .GetChild(i)
                      ->gameObject()
                      .GetComponent<engine::RectTransform>()
                      ->AnchoredPosition(),
                  (engine::Vector2{x, 0}));
        EXPECT_EQ(pager->PagePositions()[i], (engine::Vector2{-x, 0}));
    }
    EXPECT_EQ(content->AnchoredPosition(), (engine::Vector2{620, 0})) << "the starting page";
}

TEST_F(ScrollSnapRectTest, ButtonsGlideToClampedPagesAndFollowTheUnclampedIndex) {
    MakePager(3);
    EXPECT_FALSE(pager->prevButton->Interactable());
    pager->nextButton->Press();
    Settle();
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_EQ(content->AnchoredPosition(), (engine::Vector2{0, 0}));
    EXPECT_FALSE(pager->IsGliding());

    // Index 3 is one past the last page: the glide stops at page 2, while the next button is
    // switched off at once from the index asked for. -1 does the same at the other end.
    pager->LerpToPage(3);
    EXPECT_FALSE(pager->nextButton->Interactable());
    Settle();
    EXPECT_EQ(pager->CurrentPage(), 2);
    pager->LerpToPage(-1);
    EXPECT_FALSE(pager->prevButton->Interactable());
    Settle();
    EXPECT_EQ(content->AnchoredPosition(), (engine::Vector2{620, 0}));
}

TEST_F(ScrollSnapRectTest, DragsEndOnTheNextPageOnlyAfterAQuickShortSwipe) {
    struct Case {
        const char* name;
        float dx;
        double seconds;
        int page;
    };
    // The content starts at 620. A slow -150 leaves it at 470, nearest to page 0, while the same
    // distance done quickly turns the page. -700 is too long for a swipe and ends at -80, nearest
    // to page 1 at 0; a slow -500 ends at 120, also nearest to page 1.
    for (Case c : {Case{"quick swipe left", -150, 0.2, 1}, Case{"slow swipe", -150, 0.5, 0},
                   Case{"longer than a page", -700, 0.2, 1}, Case{"slow long drag", -500, 0.5, 1}}) {
        SCOPED_TRACE(c.name);
        MakePager(3);
        Drag(c.dx, c.seconds);
        Settle();
        EXPECT_EQ(pager->CurrentPage(), c.page);
        EXPECT_EQ(content->AnchoredPosition(), pager->PagePositions()[c.page]);
    }
}

TEST_F(ScrollSnapRectTest, RealTimeGlideRunsWhilePaused) {
    MakePager(3, true);
    engine::Time::SetTimeScale(0);
    pager->NextScreen();
    Settle();
    EXPECT_EQ(content->AnchoredPosition(), (engine::Vector2{0, 0}));
}

// With an empty page list each of these calls must return without indexing it, and the current and
// nearest page stay 0.
TEST_F(ScrollSnapRectTest, NoPagesDoNothing) {
    MakePager(0);
    pager->NextScreen();
    pager->SetHighPage(2);
    Drag(-150, 0.1);
    Settle();
    EXPECT_EQ(pager->CurrentPage(), 0);
    EXPECT_EQ(pager->GetNearestPage(), 0);
}

}  // namespace
}  // namespace ZemExtension
