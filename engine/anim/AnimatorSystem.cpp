#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace engine {

AnimatorSystem& AnimatorSystem::Of(Engine& engine) {
    if (auto* system = engine.GetSystem<AnimatorSystem>())
        return *system;
    return engine.AddSystem<AnimatorSystem>({FrameStage::Animation});
}

void AnimatorSystem::Add(Animator& animator) {
    animators_.emplace_back(animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    std::erase_if(animators_, [&](const Ref<Animator>& ref) { return !ref || ref.Get() == &animator; });
}

void AnimatorSystem::Step(FrameStage) {
    running_ = animators_;
    for (const Ref<Animator>& ref : running_) {
        Animator* animator = ref.Get();
        if (!animator || !animator->IsActiveAndEnabled())
            continue;
        float seconds = animator->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime()
                                                                                   : Time::DeltaTime();
        Guarded(*animator, "Animator update", [&] { animator->Advance(seconds); });
    }
}

}  // namespace engine
