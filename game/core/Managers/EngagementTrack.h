#pragma once
// Play time in one view ("tps" or "fps") and the minute marks still to report for it.
#include <string>
#include <utility>
#include <vector>

class EngagementTrack {
public:
    EngagementTrack(std::string name, std::vector<int> engagementTimes)
        : name(std::move(name)), engagementTimes(std::move(engagementTimes)) {}

    // Adds game seconds; once the total is past the first remaining minute, that minute is
    // logged and reported and dropped. One mark at most per call, so a long frame that passes
    // two reports the second on the next call.
    void IncreaseTime(float time);

    std::string name;
    std::vector<int> engagementTimes;  // minutes, consumed from the front
    float timePlay = 0;                // seconds
};
