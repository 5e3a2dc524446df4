/*
 * Runs a staggered scale-in: one routine starts a tween for each part and waits between them. The
 * routine handle and the tween id are kept apart, so stopping has to end both the waiting and the
 * scaling already under way.
 */
#include "game/player/GrabPack/EquipHandAnimationNew.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

std::string EquipHandAnimationNew::tweenID() const {
    return "equip_hand_animation_" + std::to_string(GetInstanceID());
}

void EquipHandAnimationNew::Play(std::function<void()> finish) {
    StopAnimation();
    playing_ = StartRoutine(IEPlay(std::move(finish)));
}

void EquipHandAnimationNew::StopAnimation() {
    StopRoutine(playing_);
    engine::Tweens::Kill(tweenID());
}

void EquipHandAnimationNew::ResetTargets() {
    for (const auto& target : targets) {
        if (engine::Transform* part = target.Get()) part->SetLocalScale(engine::Vec3::one);
    }
}

engine::Routine EquipHandAnimationNew::IEPlay(std::function<void()> finish) {
    for (const auto& target : targets) {
        if (engine::Transform* part = target.Get()) part->SetLocalScale(engine::Vec3::zero);
    }
    const std::string id = tweenID();
    for (const auto& target : targets) {
        if (engine::Transform* part = target.Get()) {
            engine::Tweens::Scale(*part, 1.0f, timeScale).SetEase(engine::Ease::OutBack).SetId(id);
        }
        // The wait lies outside the null check, so an empty entry still takes its turn. With the
        // defaults, three entries start at about 0, 0.1 and 0.2 s; finish comes at about 0.3 s,
        // while the last part scales until 0.4 s.
        co_await engine::WaitForSeconds{timeStep};
    }
    if (finish) finish();
}
