/*
 * Turns accumulated play time into one analytics event per minute mark, and stops counting when
 * the marks run out.
 */
#include "game/core/Managers/EngagementTrack.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "modules/publisher/Analytics/FirebaseLogger.h"

void EngagementTrack::IncreaseTime(float time) {
    if (engagementTimes.empty()) return;
    timePlay += time;
    const int minute = engagementTimes.front();
    // The total is never reset: marks 1 and 2 fall just past 60 and 120 seconds.
    if (timePlay <= minute * 60.0f) return;
    engagementTimes.erase(engagementTimes.begin());
    engine::Log::Info(engine::Format("Track time {0}: {1}", name, minute));
    if (Publisher::FirebaseLogger* logger = Publisher::FirebaseLogger::Ins())
        logger->LogEvent("engagement_per_session_" + name, {"minute", engine::ToText(minute)});
}
