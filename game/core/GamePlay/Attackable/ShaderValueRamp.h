#pragma once
// Ramps a float shader property of a renderer's own material from start to end over
// seconds of game time, one write a frame: the first frame writes start, and a duration of
// 0 or less writes end at once. Ends quietly once the renderer is gone.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Renderer.h"

namespace HitEffects {

inline constexpr const char* BlinkColor = "_BlinkColor";
inline constexpr const char* BlinkValue = "_BlinkValue";
inline constexpr const char* DisolveValue = "_DisolveValue";

// Writes the property on the renderer's own copy of its material; nothing without a renderer.
void SetShaderValue(engine::Renderer* renderer, const std::string& property, float value);

engine::Routine RampShaderValue(engine::Ref<engine::Renderer> renderer, std::string property, float start,
                                float end, float seconds);

// Fades property in over fadeIn, holds it stayTime, fades it out over fadeOut (seconds of
// game time).
engine::Routine Blink(engine::Ref<engine::Renderer> renderer, std::string property, float fadeIn,
                      float stayTime, float fadeOut);

}  // namespace HitEffects
