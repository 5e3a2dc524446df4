/*
 * Both Fill overloads go through StartFill, which empties the image and starts a linear tween to
 * 1. One hangs a callback on that tween, the other suspends its routine until the tween completes.
 */
#include "game/core/GamePlay/Map/ProgressBarQXNew.h"

#include "engine/tween/Ease.h"
#include "engine/ui/UiTweens.h"

void ProgressBarQXNew::ResetFill() {
    bar->SetFillAmount(0);
}

engine::Tween ProgressBarQXNew::StartFill(float time) {
    engine::Image& image = *bar;
    image.SetFillAmount(0);
    return engine::Tweens::FillAmount(image, 1, time).SetEase(engine::Ease::Linear);
}

void ProgressBarQXNew::Fill(float time, std::function<void()> finish) {
    StartFill(time).OnComplete(std::move(finish));
}

engine::Routine ProgressBarQXNew::Fill(float time) {
    const engine::Tween fill = StartFill(time);
    co_await fill.WaitForCompletion();
}
