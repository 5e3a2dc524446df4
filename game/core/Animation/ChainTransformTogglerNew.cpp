/*
 * Poses a transform at once or walks it through the pose list in a coroutine. Open and Close stop
 * the running routines and hand over to DoAnimation, which starts Chain or, with nothing to pose,
 * reports straight away.
 */
#include "game/core/Animation/ChainTransformTogglerNew.h"

void ChainTransformTogglerNew::Start() {
    WarnIfNothingToPose(*this);
}

void ChainTransformTogglerNew::SetState(bool isOpen) {
    if (!HasPoses()) return;
    (isOpen ? configs.back() : configs.front()).TransformConfigs.PasteValueTo(*mainTransform);
}

void ChainTransformTogglerNew::Open(std::function<void()> finish) {
    StopAllRoutines();
    DoAnimation(false, std::move(finish));
}

void ChainTransformTogglerNew::Close(std::function<void()> finish) {
    StopAllRoutines();
    DoAnimation(true, std::move(finish));
}

void ChainTransformTogglerNew::DoAnimation(bool backward, std::function<void()> finish) {
    // With nothing to pose the walk is empty and reports at once, as a one-step list does.
    if (!HasPoses()) return Report(finish);
    StartRoutine(Chain(backward, std::move(finish)));
}

engine::Routine ChainTransformTogglerNew::Chain(bool backward, std::function<void()> finish) {
    // A copy that lives as long as the coroutine, so a change to configs does not disturb a walk
    // under way.
    const std::vector<TweenTransformConfigs> steps = Walked(backward);
    const std::string id = AnimationId(*this);
    // With three poses, closing walks 2, 1, 0 and tweens to 1, then 0; a single pose tweens
    // nothing and reports at once.
    for (size_t i = 1; i < steps.size(); ++i)
        co_await steps[i].IEDoValueFor(*mainTransform, id);
    Report(finish);
}
