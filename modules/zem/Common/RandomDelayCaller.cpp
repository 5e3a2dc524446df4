/*
 * Draws a new delay at each re-arm, so successive waits differ.
 */
#include "modules/zem/Common/RandomDelayCaller.h"

#include "engine/core/Random.h"

namespace ZemExtension {

void RandomDelayCaller::ResetNextTime() {
    nextTime = CurrentTime() + engine::Random::Range(timeDelayMin, timeDelayMax);
}

// Leaves nextTime alone; new limits count from the next ResetNextTime.
void RandomDelayCaller::SetTime(float timeMin, float timeMax) {
    timeDelayMin = timeMin;
    timeDelayMax = timeMax;
}

}  // namespace ZemExtension
