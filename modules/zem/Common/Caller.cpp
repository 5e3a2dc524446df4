/*
 * Call compares game time with nextTime and, on passing, runs the virtual ResetNextTime, through
 * which a derived class can close the gate again.
 */
#include "modules/zem/Common/Caller.h"

#include "engine/core/Time.h"

namespace ZemExtension {

bool Caller::CanCall() const {
    // At exactly nextTime the gate is still shut.
    return engine::Time::GameTime() > nextTime;
}

bool Caller::Call() {
    if (!CanCall()) return false;
    ResetNextTime();
    return true;
}

float Caller::ClockTime(bool fixedTime) {
    return fixedTime ? engine::Time::FixedTime() : engine::Time::GameTime();
}

float Caller::GetTimeLeft() const {
    return nextTime - engine::Time::GameTime();
}

}  // namespace ZemExtension
