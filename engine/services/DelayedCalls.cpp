/*
 * Queues callbacks with a due time and an order number, and runs the due ones through Guarded.
 */
#include "engine/services/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Guard.h"

namespace engine {

void DelayedCalls::After(double realSeconds, std::function<void()> call) {
    calls_.push_back({time_.realtimeSinceStartup + realSeconds, time_.frameCount, nextOrder_++,
                      std::move(call), CallingObject()});
}

void DelayedCalls::Run() {
    std::vector<Call> due;
    auto isDue = [&](const Call& c) {
        // A call asked for in frame 7 runs in frame 8 at the earliest, even with no delay; 1e-9
        // absorbs rounding.
        return c.askedInFrame < time_.frameCount && c.due <= time_.realtimeSinceStartup + 1e-9;
    };
    // Due calls leave calls_ before any runs, because a callback may call After and grow the
    // vector.
    for (auto it = calls_.begin(); it != calls_.end();) {
        if (isDue(*it)) {
            due.push_back(std::move(*it));
            it = calls_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Call& c : due)
        Guarded(c.asker, "service callback", c.call);
}

}  // namespace engine
