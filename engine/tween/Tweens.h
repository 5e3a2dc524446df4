#pragma once
// Making tweens and reaching them by id or target. A tween plays from the next tween update
// of the running engine (see TweenSystem); the returned handle sets its options.
//
//   Tweens::To([this] { return intensity; }, [this](float v) { intensity = v; }, 2.0f, 0.5f)
//       .SetTarget(*this);   // stops by itself once this component is destroyed
//
// Shortcuts of other layers (UI images, canvas groups, material colours, ...) wrap To or
// ToAlpha with their getter and setter, reach their object through a Ref, and set it as the
// target so that the tween stops when the object is destroyed:
//
//   Tween Fade(CanvasGroup& group, float alpha, float seconds) {
//       Ref<CanvasGroup> g(group);
//       return Tweens::To<float>([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha,
//       seconds)
//           .SetTarget(group);
//   }
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenMemory.h"
#include "engine/tween/ValueTween.h"

namespace engine::Tweens {

// Registers a new state with the running engine's tween system.
Tween Start(std::shared_ptr<TweenCore> core);

// float, Vector2, Vector3, Vector4, Color or Quaternion (shortest way) over seconds.
template <TweenValue T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
         T end, float seconds) {
    return Start(
        MakeTween<ValueTween<T>>(FunctionAccess<T>{std::move(getter), std::move(setter)}, end, seconds));
}

// Only the alpha of a colour; the other channels keep what the getter gives at each write.
Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float alpha, float seconds);

// Types text into setter over seconds (see TextTween); linear unless given an ease.
Tween TypeText(std::function<void(std::string)> setter, std::string text, float seconds,
               bool richText = true);

// Calls callback after seconds (never inside this call, even for 0). Linear; Kill() cancels it
// and Complete() calls it at once.
Tween DelayedCall(float seconds, std::function<void()> callback);

Sequence NewSequence();

// Top-level tweens with this id, or with this object as target or id. Each returns how many
// it reached; complete jumps them to their end and runs their completion first.
int Kill(std::string_view id, bool complete = false);
int Kill(const Object& targetOrId, bool complete = false);
int Complete(std::string_view id);
int Complete(const Object& targetOrId);
int KillAll(bool complete = false);
bool IsTweening(std::string_view id);
bool IsTweening(const Object& targetOrId);

}  // namespace engine::Tweens
