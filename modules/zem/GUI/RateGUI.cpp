/*
 * Runs the rate window from numbering the stars to the delayed close. OnSelect accepts the first
 * pick, repaints the stars, schedules the close and announces the number; rated blocks further
 * picks until the next Open. The close button and the delay both end in Close, which cancels a
 * delayed close still pending.
 */
#include "modules/zem/GUI/RateGUI.h"

#include "engine/tween/Tweens.h"
#include "modules/zem/Extensions/GameExtensions.h"

namespace ZemExtension {

// One event shared by all rate windows, built at the first call, so listeners need no window to
// subscribe.
engine::Event<int>& RateGUI::OnRate() {
    static engine::Event<int> event;
    return event;
}

void RateGUI::SetUp() {
    BasePopupGUI::SetUp();
    int number = 0;
    for (const auto& star : stars) {
        if (!star) continue;
        // Empty slots take no number: star, empty, star become 1 and 2.
        star->SetStar(++number);
        star->SetSprite(deactiveSprite);
        star->OnSelect.Subscribe(*this, [this](int picked) { OnSelect(picked); });
    }
    if (closeButton) closeButton->onClick.Subscribe(*this, [this] { OnClickClose(); });
}

void RateGUI::Open() {
    BasePopupGUI::Open();
    rated = false;
}

void RateGUI::OnSelect(int star) {
    if (rated) return;
    rated = true;
    // A pick of 3 gives stars 1 to 3 the active sprite and the rest the other one.
    for (const auto& each : stars)
        if (each) each->SetSprite(each->Star() <= star ? activeSprite : deactiveSprite);
    pickedClose = engine::Tweens::DelayedCall(timeDelayClose,
                                              [this, star] {
                                                  // Emptied first, so Close does not kill the call
                                                  // that is still running.
                                                  pickedClose = {};
                                                  if (star >= minStar) GameExtensions::OpenGoogleStore();
                                                  Close();
                                              })
                      .SetTarget(*this)
                      .SetUpdate(engine::TweenUpdate::Unscaled);
    // Raised last, so a listener that closes the window finds the delayed close already stored and
    // cancels it.
    OnRate().Raise(star);
}

void RateGUI::Close() {
    pickedClose.Kill();
    BasePopupGUI::Close();
}

void RateGUI::OnClickClose() {
    // The pick was announced already; 0 stands for a close without one.
    const bool picked = rated;
    Close();
    if (!picked) OnRate().Raise(0);
}

}  // namespace ZemExtension
