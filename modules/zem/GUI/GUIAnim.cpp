/*
 * Starts all collected animations for a state and turns their separate reports into one finish
 * call. Awake must have run first, because it fills the list that PlayAnim walks. When a direction
 * is skipped or the list is empty, the end look is set directly.
 */
#include "modules/zem/GUI/GUIAnim.h"

#include <memory>

#include "engine/core/GameObject.h"

namespace ZemExtension {

void GUIAnim::Awake() {
    anims.clear();
    for (BaseGraphicAnim* anim : gameObject().GetComponentsInChildren<BaseGraphicAnim>())
        if (anim->ControlByGUIAnim) anims.emplace_back(anim);
    group_ = gameObject().GetComponent<engine::CanvasGroup>();
}

bool GUIAnim::NeedPlayAnim(GraphicState state) const {
    if (state == GraphicState::Visible && skipOpenAnim) return false;
    if (state == GraphicState::Hidden && skipCloseAnim) return false;
    return !anims.empty();
}

void GUIAnim::PlayAnim(GraphicState state, std::function<void()> finish) {
    if (!NeedPlayAnim(state)) {
        for (const auto& anim : anims)
            if (anim) anim->SetState(state);
        if (finish) finish();
        return;
    }
    // Each play has its own counter, so reports of a killed play can never finish this one.
    auto remaining = std::make_shared<int>(static_cast<int>(anims.size()));
    // Applies only while animating; the last report makes the group interactable again.
    if (group_) group_->SetInteractable(animatingInteractable);
    engine::Ref<GUIAnim> self(*this);
    auto report = [self, remaining, finish = std::move(finish)] {
        if (*remaining <= 0) return;
        if (--*remaining > 0) return;
        if (self && self->group_) self->group_->SetInteractable(true);
        if (finish) finish();
    };
    for (const auto& anim : anims) {
        if (!anim) {
            // A destroyed animation counts as finished, otherwise the counter would never reach 0.
            report();
            continue;
        }
        // Drops the animation's previous play and its report before the new one starts.
        anim->KillAnimation();
        anim->PlayAnimation(state, report);
    }
}

}  // namespace ZemExtension
