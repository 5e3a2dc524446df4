/*
 * An icon that can be dressed with a sprite and size and then flown to a point. Jump chains two
 * tweens, growing in place and then moving in a straight line, and ends by recycling the icon.
 */
#include "modules/zem/GUI/Widgets/JumpIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace ZemExtension {

void JumpIcon::SetIcon(std::shared_ptr<engine::Sprite> sprite, bool setNative) {
    if (!iconImage) return;
    iconImage->SetSprite(std::move(sprite));
    if (setNative) iconImage->SetNativeSize();
}

void JumpIcon::SetSize(float width, float height) {
    if (auto* rect = iconImage ? iconImage->gameObject().GetComponent<engine::RectTransform>() : nullptr)
        rect->SetSizeDelta({width, height});
}

void JumpIcon::Jump(engine::Vector3 collectPosition, engine::Transform& point, float timeScaleUp,
                    float collectTime, std::function<void()> finish) {
    transform().SetPosition(collectPosition);
    transform().SetLocalScale({0, 0, 0});
    // Held as a Ref because the destination may be destroyed while the icon grows. The icon then
    // moves to where it already is, so the chain still ends with Recycle and finish.
    engine::Ref<engine::Transform> destination(point);
    engine::Tweens::Scale(transform(), 1.0f, timeScaleUp)
        .SetEase(engine::Ease::OutBack)
        .SetTarget(*this)
        .OnComplete([this, destination, collectTime, finish = std::move(finish)] {
            const engine::Vector3 end = destination ? destination->Position() : transform().Position();
            engine::Tweens::Move(transform(), end, collectTime)
                .SetEase(engine::Ease::Linear)
                .SetTarget(*this)
                .OnComplete([this, finish] {
                    // Recycled before finish is called, so the callback must not count on the icon
                    // still being in use.
                    Recycle();
                    if (finish) finish();
                });
        });
}

}  // namespace ZemExtension
