/*
 * Throws pooled icons out around a point and then sends them to the target, all started in one
 * frame but with longer flights for later ones. Fly starts two chained tweens per icon and then
 * waits on a counter that the arrivals bring down. Each arrival also recycles its icon and pulses
 * the target.
 */
#include "modules/zem/GUI/Widgets/GetPointBar.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "modules/zem/Common/Vector3Extension.h"
#include "modules/zem/Pool/PoolObjects.h"

namespace ZemExtension {

void GetPointBar::Get(int quantities, engine::Vector3 position, std::function<void()> stepFinish,
                      std::function<void()> finish) {
    StartRoutine(Fly(quantities, position, std::move(stepFinish), std::move(finish)));
}

engine::Routine GetPointBar::Fly(int quantities, engine::Vector3 position, std::function<void()> stepFinish,
                                 std::function<void()> finish) {
    // Shared because the tween callbacks that lower it can outlive this coroutine. With a quantity
    // of 0 both loops are skipped and finish runs straight away.
    auto remaining = std::make_shared<int>(quantities);
    for (int i = 0; i < quantities; ++i) {
        JumpIcon* icon = CreateIcon(position);
        if (!icon || !target) {
            // An icon that cannot fly is counted off here, or the wait below would never end.
            --*remaining;
            continue;
        }
        const engine::Vector3 landing =
            Vector3Extension::GetRandomInRange(icon->transform().Position(), jumpRange, jumpRange, 0);
        const float flight = totalTimeRoot + timeIncrease * static_cast<float>(i);
        // Divides the flight between the throw and the homing move. With the defaults icon 2 has
        // 1.3 s; a split of 0.4 gives 0.52 s for the throw and 0.78 s for the move.
        const float split = engine::Random::Range(0.4f, 0.6f);
        engine::Ref<JumpIcon> flying(*icon);
        engine::Ref<GetPointBar> self(*this);
        engine::Tweens::Jump(icon->transform(), landing, jumpPower, 1, split * flight)
            .SetUpdate(engine::TweenUpdate::Unscaled)
            .SetTarget(*icon)
            .OnComplete([=] {
                if (!flying || !self || !self->target) return;
                // The target's position is read only now, so the icon still heads for the right
                // place if the bar moved during the throw.
                engine::Tweens::Move(flying->transform(), self->target->transform().Position(),
                                     (1 - split) * flight)
                    .SetUpdate(engine::TweenUpdate::Unscaled)
                    .SetTarget(*flying)
                    .OnComplete([=] {
                        // Lowered before stepFinish, but finish still comes after the last
                        // stepFinish, because the coroutine looks at the counter once a frame.
                        --*remaining;
                        if (stepFinish) stepFinish();
                        if (flying) flying->Recycle();
                        if (self) self->DestinationSpring();
                    });
            });
    }
    while (*remaining > 0)
        co_await engine::NextFrame{};
    if (finish) finish();
}

JumpIcon* GetPointBar::CreateIcon(engine::Vector3 position) {
    if (!iconPrefab) return nullptr;
    JumpIcon* icon = PoolObjects::Ins()->Spawn(*iconPrefab);
    if (!icon) return nullptr;
    icon->gameObject().SetActive(true);
    icon->transform().SetParent(&transform());
    icon->transform().SetLocalScale({1, 1, 1});
    icon->transform().SetPosition(position);
    if (target) {
        const engine::Vector2 size =
            target->gameObject().GetComponent<engine::RectTransform>()
                ? target->gameObject().GetComponent<engine::RectTransform>()->SizeDelta()
                : engine::Vector2{100, 100};
        icon->SetSize(size.x, size.y);
        icon->SetIcon(target->GetSprite(), true);
        // SetIcon has just put the image at its sprite's native size, so the target's size is set
        // again.
        icon->SetSize(size.x, size.y);
    }
    return icon;
}

void GetPointBar::DestinationSpring() {
    if (!target) return;
    iconSeq.Kill();
    engine::Transform& icon = target->transform();
    // A killed pulse can leave the icon partly enlarged, so the new one starts from normal size.
    icon.SetLocalScale({1, 1, 1});
    iconSeq = engine::Tweens::NewSequence();
    iconSeq.Append(engine::Tweens::Scale(icon, 1.3f, 0.1f)).Append(engine::Tweens::Scale(icon, 1.0f, 0.2f));
    iconSeq.SetUpdate(engine::TweenUpdate::Unscaled).SetTarget(*target);
}

}  // namespace ZemExtension
