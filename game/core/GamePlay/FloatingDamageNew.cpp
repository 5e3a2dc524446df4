/*
 * Enabling the object resets it and starts a timed sequence of fades that ends in Recycle.
 * Disabling it stops the fades and restores full alpha, so each use starts from a known state.
 */
#include "game/core/GamePlay/FloatingDamageNew.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace {
constexpr float kFadeSeconds = 0.3f;
// The hold is the duration less both fades and a further 0.3 s.
constexpr float kHoldShortening = 0.9f;
}  // namespace

void FloatingDamageNew::SetText(const BigMoneyNew& damage) {
    if (engine::Text* text = textMesh.Get()) text->SetText("-" + damage.ToString());
    const engine::Vector3 scatter{engine::Random::Range(-RandomX.x, RandomX.x),
                                  engine::Random::Range(-RandomX.y, RandomX.y),
                                  engine::Random::Range(-RandomX.z, RandomX.z)};
    // Moves from the current position, so the spawn position must be set first and a second call
    // shifts the number again.
    transform().SetPosition(transform().Position() + Offset + scatter);
}

void FloatingDamageNew::OnEnable() {
    Reset(0);
    // With the default duration of 2 the hold is 1.1 s: the fade out starts at 1.4 s and the
    // recycling comes at 1.7 s. Durations under 0.9 give no hold and a life of 0.6 s.
    const float hold = std::max(0.0f, duration - kHoldShortening);
    engine::Sequence life = engine::Tweens::NewSequence();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        life.Insert(0, engine::Tweens::Fade(*group, 1, kFadeSeconds));
        life.Insert(kFadeSeconds + hold, engine::Tweens::Fade(*group, 0, kFadeSeconds));
    }
    // Captures a reference that is checked when the callback fires, not a raw pointer.
    life.InsertCallback(2 * kFadeSeconds + hold, [self = engine::Ref<FloatingDamageNew>(this)] {
        if (FloatingDamageNew* number = self.Get()) number->Recycle();
    });
    life.SetUpdate(engine::TweenUpdate::Unscaled).SetTarget(*this);
}

void FloatingDamageNew::OnDisable() {
    Reset(1);
}

void FloatingDamageNew::Reset(float alpha) {
    transform().SetLocalScale(engine::Vector3{1, 1, 1});
    // Stops the sequence, which has this object as its target. The fades are killed before the
    // alpha is set, so none can overwrite it.
    engine::Tweens::Kill(*this);
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        engine::Tweens::Kill(*group);
        group->SetAlpha(alpha);
    }
}
