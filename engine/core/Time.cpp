/*
 * Gives free functions over the current engine's TimeState. With no engine, reads see a default
 * state and writes are dropped, so callers need no check of their own.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine::Time {

namespace {
const TimeState& State() {
    // The defaults matter to callers here: scale 1, a 0.02 s fixed step and no frame rate target.
    static const TimeState idle;
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->TimeData() : idle;
}
TimeState* Writable() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->TimeData() : nullptr;
}
}  // namespace

float GameTime() {
    return static_cast<float>(State().time);
}
double GameTimeAsDouble() {
    // Keeps precision that GameTime() loses in long runs: at 131072 s, neighbouring floats are
    // 1/64 s apart.
    return State().time;
}
float DeltaTime() {
    return static_cast<float>(State().deltaTime);
}
float UnscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float UnscaledDeltaTime() {
    return static_cast<float>(State().unscaledDeltaTime);
}
float RealtimeSinceStartup() {
    return static_cast<float>(State().realtimeSinceStartup);
}
float TimeScale() {
    return State().timeScale;
}
float FixedDeltaTime() {
    return State().fixedDeltaTime;
}
float FixedTime() {
    return static_cast<float>(State().fixedTime);
}
int FrameCount() {
    return State().frameCount;
}
int TargetFrameRate() {
    return State().targetFrameRate;
}
bool InFixedTimeStep() {
    return State().inFixedStep;
}

void SetTimeScale(float scale) {
    if (TimeState* s = Writable()) s->timeScale = std::max(0.0f, scale);
}

void SetFixedDeltaTime(float seconds) {
    // The floor keeps the step above zero, so 0 or -1 becomes 0.0001.
    if (TimeState* s = Writable()) s->fixedDeltaTime = std::max(0.0001f, seconds);
}

void SetTargetFrameRate(int fps) {
    if (TimeState* s = Writable()) s->targetFrameRate = fps;
}

}  // namespace engine::Time
