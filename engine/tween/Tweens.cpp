/*
 * Builds the state for each kind of tween, hands it to the running engine's tween system and
 * returns a handle to it. The state is shared between the handle and the system's list. The calls
 * by id or object just pass on to that system.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TextTween.h"
#include "engine/tween/TweenSystem.h"

namespace engine::Tweens {

namespace {
// Runs its callback at the end of each loop.
class CallbackTween final : public TweenCore {
public:
    CallbackTween(float seconds, std::function<void()> callback) : callback_(std::move(callback)) {
        duration = seconds;
        // Linear, so that eased reaches 1 at the loop's end; a curve that overshoots would get
        // there early.
        SetEase(Ease::Linear);
    }

private:
    void Apply(float eased, int loop, bool, Object*) override {
        // Apply may show the end of one loop more than once; remembering the loop keeps that to
        // one call. Starting from -1 lets loop 0 through.
        if (eased >= 1 && loop != calledLoop_) {
            calledLoop_ = loop;
            Fire(callback_, "delayed call");
        }
    }
    std::function<void()> callback_;
    int calledLoop_ = -1;
};
}  // namespace

Tween Start(std::shared_ptr<TweenCore> core) {
    // The handle is made first, because the next line moves core away.
    Tween handle(core);
    Engine::System<TweenSystem>().Add(std::move(core));
    return handle;
}

Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float alpha, float seconds) {
    // Each lambda holds its own copy of the getter, which runs once for the start value and again
    // at every write, so what it reads must stay valid while the tween runs.
    return To<float>([getter] { return getter().a; },
                     [getter, setter = std::move(setter)](float a) { setter(getter().WithAlpha(a)); }, alpha,
                     seconds);
}

Tween TypeText(std::function<void(std::string)> setter, std::string text, float seconds, bool richText) {
    return Start(MakeTween<TextTween>(std::move(setter), std::move(text), seconds, richText));
}

Tween DelayedCall(float seconds, std::function<void()> callback) {
    return Start(MakeTween<CallbackTween>(seconds, std::move(callback)));
}

Sequence NewSequence() {
    // Not sent through Start, which would return a Tween: the Sequence handle needs the core by
    // its own type.
    auto core = MakeTween<SequenceCore>();
    Sequence handle(core);
    Engine::System<TweenSystem>().Add(std::move(core));
    return handle;
}

int Kill(std::string_view id, bool complete) {
    return Engine::System<TweenSystem>().Kill(id, complete);
}
int Kill(const Object& targetOrId, bool complete) {
    return Engine::System<TweenSystem>().Kill(targetOrId, complete);
}
int Complete(std::string_view id) {
    // The same walk as Kill, with the jump to the end switched on.
    return Kill(id, true);
}
int Complete(const Object& targetOrId) {
    return Kill(targetOrId, true);
}
int KillAll(bool complete) {
    return Engine::System<TweenSystem>().KillAll(complete);
}
bool IsTweening(std::string_view id) {
    return Engine::System<TweenSystem>().IsTweening(id);
}
bool IsTweening(const Object& targetOrId) {
    return Engine::System<TweenSystem>().IsTweening(targetOrId);
}

}  // namespace engine::Tweens
