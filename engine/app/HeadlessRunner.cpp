/*
 * Drives an engine on a manual clock in equal steps, with no waiting between them, and reports how
 * far it got.
 */
#include "engine/app/HeadlessRunner.h"

#include <stdexcept>

namespace engine {

void HeadlessRunner::SetDate(Engine& engine) const {
    ManualClock* clock = engine.Manual();
    if (!clock) throw std::logic_error("The headless runner needs an engine on a manual clock");
    // A date without an offset means UTC; with neither option the clock keeps its own zone.
    if (options_.utcOffset || options_.date) clock->SetUtcOffset(options_.utcOffset.value_or(TimeSpan{}));
    if (options_.date) clock->SetDate(*options_.date);
}

RunSummary HeadlessRunner::Run(Engine& engine) {
    if (!engine.Manual()) throw std::logic_error("The headless runner needs an engine on a manual clock");
    int frameLimit = options_.frames;
    if (frameLimit == 0 && options_.seconds == 0) frameLimit = 600;
    RunSummary summary;
    while (!engine.QuitRequested()) {
        if (frameLimit > 0 && summary.frames >= frameLimit) break;
        // Summed frame times can land just under the limit; the tolerance stops that from costing
        // an extra frame.
        if (options_.seconds > 0 && summary.seconds >= options_.seconds - 1e-9) break;
        engine.Step(options_.frameTime);
        ++summary.frames;
        summary.seconds += options_.frameTime;
    }
    summary.quitRequested = engine.QuitRequested();
    return summary;
}

}  // namespace engine
