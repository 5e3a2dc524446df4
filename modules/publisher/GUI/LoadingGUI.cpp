/*
 * Runs the bar as a long fill that a short one may replace. Open starts the long fill and, beside
 * it, a routine that polls for the app-open step; if that step is over first, the routine starts
 * the short fill from wherever the bar stands. The fill that completes calls EndLoad, which starts
 * the closing routine.
 */
#include "modules/publisher/GUI/LoadingGUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTweens.h"
#include "modules/publisher/Ads/AdManager.h"
#include "modules/publisher/RemoteConfig/RemoteConfigManager.h"

namespace Publisher {

void LoadingGUI::Open() {
    BaseGUI::Open();
    loadEnded = false;
    loadImage->SetFillAmount(0);
    AdManager* ads = AdManager::Ins();
    // Without an ad manager the default settings apply; a limit of 5 gives a fill of 6 seconds.
    const float totalTime = (ads ? ads->RemoteSettings : AdsRemoteSetting{}).MaxTimeLoadAOAInStart + 1;
    engine::Log::Info(engine::Format("Load in {0}s.", totalTime));
    Load(totalTime, 1, [this] { EndLoad(); });
    StartRoutine(WatchEarlyFinish());
}

LoadingGUI& LoadingGUI::SetWait(std::function<bool()> predicate) {
    needWait = predicate != nullptr;
    Wait = std::move(predicate);
    return *this;
}

void LoadingGUI::Load(float seconds, float amount, std::function<void()> finish) {
    // The running fill is killed first, so two tweens never drive the same image.
    loadTween.Kill();
    loadTween = engine::Tweens::FillAmount(*loadImage, amount, seconds)
                    .SetEase(engine::Ease::Linear)
                    .SetUpdate(engine::TweenUpdate::Unscaled)
                    .SetTarget(*this)
                    .OnComplete(std::move(finish));
}

void LoadingGUI::EndLoad() {
    loadEnded = true;
    StartRoutine(EndRoutine());
}

bool LoadingGUI::CanFinishEarly() const {
    AdManager* ads = AdManager::Ins();
    RemoteConfigManager* remote = RemoteConfigManager::Ins();
    return ads && ads->IsAOAShowed() && (!waitFirebase || (remote && remote->IsFetchedDatas()));
}

engine::Routine LoadingGUI::WatchEarlyFinish() {
    co_await engine::WaitUntil{[this] { return CanFinishEarly(); }};
    // The long fill may have completed first; another fill would then call EndLoad again and close
    // the screen twice.
    if (loadEnded) co_return;
    Load(endLoadTime, 1, [this] { EndLoad(); });
}

engine::Routine LoadingGUI::EndRoutine() {
    // needWait is read once the fill has ended, so a condition set later than that is not waited
    // for.
    if (needWait) co_await engine::WaitUntil{[this] { return Wait(); }};
    if (AdManager* ads = AdManager::Ins()) ads->ShowBanner();
    Close();
}

}  // namespace Publisher
