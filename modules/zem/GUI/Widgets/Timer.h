#pragma once
// A count-down text on real time. The count-down runs on the framework manager, so it goes
// on while the timer's object is inactive; it stops writing once the text is destroyed.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "modules/zem/GUI/Widgets/TimerType.h"

namespace ZemExtension {

class Timer : public engine::Behaviour {
public:
    TimerType type = TimerType::second;
    engine::Ref<engine::Text> countDownText;

    void OnDestroy() override { StopCountDown(true); }

    // Shows second, second - 1, ... 1, a second of real time apart, then calls finish.
    void CountDown(int second, std::function<void()> finish);
    void SetType(TimerType value) { type = value; }
    void AddSecond(int second) { currentSecond += second; }
    // completely: ends it without finish; otherwise it holds after the current second.
    void StopCountDown(bool completely);
    void ContinueCountDown() { isStop = false; }
    int CurrentSecond() const { return currentSecond; }
    engine::Text* CountDownText() const { return countDownText.Get(); }

    static std::string GetCountDownFormat(int second, TimerType type);

    void Fields(engine::FieldVisitor& v) {
        v.Field("type", type);
        v.Field("countDownText", countDownText);
    }

private:
    static engine::Routine Run(engine::Ref<Timer> self, std::function<void()> finish);

    engine::RoutineHandle ieCountDown;
    bool isStop = false;
    int currentSecond = 0;
};

}  // namespace ZemExtension
