#pragma once
// Calls a local service makes later: each runs on a later frame than the one that asked for
// it, once its real (unscaled) seconds have passed; due calls run in due order, ties in the
// order they were asked for. A throwing call is logged with the object whose call asked for
// it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

class DelayedCalls {
public:
    explicit DelayedCalls(const TimeState& time) : time_(time) {}

    void After(double realSeconds, std::function<void()> call);  // realSeconds >= 0
    // Runs the calls that are due; calls asked for meanwhile wait for a later frame.
    void Run();

private:
    struct Call {
        double due;
        int askedInFrame;
        uint64_t order;
        std::function<void()> call;
        ObjectHandle asker;
    };

    const TimeState& time_;
    std::vector<Call> calls_;
    uint64_t nextOrder_ = 0;
};

}  // namespace engine
