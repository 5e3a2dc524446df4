/*
 * Arms the gate timeDelay seconds from the selected clock's present reading.
 */
#include "modules/zem/Common/DelayCaller.h"

namespace ZemExtension {

void DelayCaller::ResetNextTime() {
    nextTime = CurrentTime() + timeDelay;
}

}  // namespace ZemExtension
