/*
 * Counts whole seconds down in a coroutine hosted by ZemEManager. The routine reads currentSecond,
 * type and isStop from the timer on each pass, so changes made between ticks take effect without a
 * restart.
 */
#include "modules/zem/GUI/Widgets/Timer.h"

#include "engine/core/GameObject.h"
#include "modules/zem/Common/DateTimeExtension.h"
#include "modules/zem/Extensions/ZemEManager.h"

namespace ZemExtension {

void Timer::CountDown(int second, std::function<void()> finish) {
    if (!countDownText) countDownText = gameObject().GetComponent<engine::Text>();
    currentSecond = second;
    // Ends the previous routine first; two at once would both lower currentSecond and the count
    // would run twice as fast.
    StopCountDown(true);
    if (ZemEManager* manager = ZemEManager::Ins())
        ieCountDown = manager->StartRoutine(Run(engine::Ref<Timer>(*this), std::move(finish)));
}

engine::Routine Timer::Run(engine::Ref<Timer> self, std::function<void()> finish) {
    while (self && self->currentSecond > 0) {
        if (self->countDownText)
            self->countDownText->SetText(GetCountDownFormat(self->currentSecond, self->type));
        // Lowered before the wait, so CurrentSecond() is one below the number on screen: while 3
        // is shown it answers 2.
        --self->currentSecond;
        co_await engine::WaitForSecondsRealtime{1};
        while (self && self->isStop)
            co_await engine::NextFrame{};
    }
    if (finish) finish();
}

void Timer::StopCountDown(bool completely) {
    if (!completely) {
        isStop = true;
        return;
    }
    // A running count-down means the manager exists; never make one here (this runs on
    // destruction too).
    if (ieCountDown) ZemEManager::Ins()->StopRoutine(ieCountDown);
}

std::string Timer::GetCountDownFormat(int second, TimerType type) {
    switch (type) {
        case TimerType::hour:
            return DateTimeExtension::GetHourFormat(second);
        case TimerType::minute:
            return DateTimeExtension::GetMinuteFormat(second);
        default:
            return std::to_string(second);
    }
}

}  // namespace ZemExtension
