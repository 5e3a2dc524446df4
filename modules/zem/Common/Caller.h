#pragma once
// A polled time gate: passes when game time is strictly past nextTime, then re-arms.
// This base never re-arms, so once open it stays open.

namespace ZemExtension {

class Caller {
public:
    virtual ~Caller() = default;

    // Reads only.
    bool CanCall() const;
    // True (and re-armed) when game time is strictly greater than nextTime.
    bool Call();
    virtual void ResetNextTime() {}
    void SetNextTime(float time) { nextTime = time; }
    // Seconds until the gate opens; negative once passed.
    float GetTimeLeft() const;

protected:
    // The physics-step clock when fixedTime, else game time.
    static float ClockTime(bool fixedTime);

    float nextTime = 0;  // seconds of game time
};

}  // namespace ZemExtension
