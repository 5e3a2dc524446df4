/*
 * Keeps the lists of enabled animators and rigs and runs them in two passes. Every animator
 * advances before the first rig is posed, so bones show this frame's poses. Both lists hold Refs,
 * which are checked before use.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace engine {

void AnimatorSystem::Add(Animator& animator) {
    animators_.emplace_back(animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    // Also sweeps out refs whose animator is gone.
    std::erase_if(animators_, [&](const Ref<Animator>& ref) { return !ref || ref.Get() == &animator; });
}

void AnimatorSystem::Add(HumanoidRig& rig) {
    rigs_.emplace_back(rig);
}

void AnimatorSystem::Remove(HumanoidRig& rig) {
    std::erase_if(rigs_, [&](const Ref<HumanoidRig>& ref) { return !ref || ref.Get() == &rig; });
}

void AnimatorSystem::Step(FrameStage) {
    // Iterating a copy keeps the loop valid when an update changes animators_. One added meanwhile
    // starts next frame; one disabled meanwhile is skipped by the check below.
    running_ = animators_;
    for (const Ref<Animator>& ref : running_) {
        Animator* animator = ref.Get();
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        float seconds = animator->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime()
                                                                                   : Time::DeltaTime();
        Guarded(*animator, "Animator update", [&] { animator->Advance(seconds); });
    }
    // Posing runs no game code, so no rig joins or leaves during this loop.
    for (const Ref<HumanoidRig>& ref : rigs_) {
        HumanoidRig* rig = ref.Get();
        if (rig && rig->IsActiveAndEnabled()) rig->ApplyAnimatorPose();
    }
}

}  // namespace engine
