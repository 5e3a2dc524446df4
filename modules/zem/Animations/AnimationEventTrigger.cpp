/*
 * Filters clip events by function name; one with another name is dropped without notice.
 */
#include "modules/zem/Animations/AnimationEventTrigger.h"

namespace ZemExtension {

void AnimationEventTrigger::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "PatchEvent") PatchEvent(event.stringParameter);
}

}  // namespace ZemExtension
