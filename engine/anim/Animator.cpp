/*
 * Runs the layered state machines of a shared controller and blends them into one pose. Advance
 * moves the play heads of each layer, gathers the events they pass and may start a transition; the
 * pose is rebuilt after all layers have moved, and the events go out last. Parameters of all types
 * sit as numbers in values_, in the controller's order: setters write them, conditions and blends
 * read them. values_ and layers_ belong to bound_, so code that changes them calls EnsureBound
 * first.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Names are returned by reference, so the empty answer needs an object that outlives the call.
const std::string noState;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "";
}

// 0..1 through the clip: the fraction of the current loop, or of the one play.
float Phase(const AnimatorState& state, double time) {
    // With a 2 second clip at 5 seconds this is 2.5: a loop is then at 0.5, a one-shot at its end,
    // 1.
    double normalized = time / state.length;
    return static_cast<float>(state.loop ? normalized - std::floor(normalized) : std::min(normalized, 1.0));
}
}  // namespace

// Always starts over, even when given the controller already in use: parameters, states and fades
// are reset.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Rebind();
}

// Catches a controller_ that was changed without SetController, before old indices are used on it.
void Animator::EnsureBound() {
    if (bound_ != controller_) Rebind();
}

void Animator::Rebind() {
    bound_ = controller_;
    values_.clear();
    layers_.clear();
    if (!bound_) return;
    for (const AnimatorParameter& p : bound_->Parameters())
        values_.push_back(p.defaultValue);
    for (const AnimatorLayer& layer : bound_->Layers()) {
        LayerRun run;
        run.current.state = layer.defaultState;
        run.weight = layer.weight;
        layers_.push_back(run);
    }
    // Gives a valid pose of the default states before the first Advance.
    UpdatePose();
}

void Animator::OnEnable() {
    EnsureBound();
    Engine::System<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
    // Looked up without insisting: the system may not exist when the component is disabled.
    if (auto* system = Engine::FindSystem<AnimatorSystem>()) system->Remove(*this);
    // A pooled character comes back in its default state, not where it was cut off.
    Rebind();
}

// Turns a hash into an index into values_, or -1. The type must match exactly, so SetFloat on an
// int parameter warns and changes nothing. Without a controller the answer is a silent -1.
int Animator::Parameter(int hash, AnimatorParameterType type, bool warn) const {
    if (!bound_) return -1;
    int index = bound_->ParameterIndex(hash);
    if (index >= 0 && bound_->Parameters()[index].type == type) return index;
    if (warn)
        Log::Warning(Format("Animator on {0}: no {1} parameter with hash {2}", gameObject().Name(),
                            TypeName(type), hash));
    return -1;
}

void Animator::SetFloat(int hash, float value) {
    EnsureBound();
    if (int i = Parameter(hash, AnimatorParameterType::Float, true); i >= 0) values_[i] = value;
}

float Animator::GetFloat(int hash) const {
    int i = Parameter(hash, AnimatorParameterType::Float, true);
    return i >= 0 ? static_cast<float>(values_[i]) : 0;
}

void Animator::SetInteger(int hash, int value) {
    EnsureBound();
    if (int i = Parameter(hash, AnimatorParameterType::Int, true); i >= 0) values_[i] = value;
}

int Animator::GetInteger(int hash) const {
    int i = Parameter(hash, AnimatorParameterType::Int, true);
    return i >= 0 ? static_cast<int>(values_[i]) : 0;
}

void Animator::SetBool(int hash, bool value) {
    EnsureBound();
    if (int i = Parameter(hash, AnimatorParameterType::Bool, true); i >= 0) values_[i] = value ? 1 : 0;
}

bool Animator::GetBool(int hash) const {
    int i = Parameter(hash, AnimatorParameterType::Bool, true);
    return i >= 0 && values_[i] != 0;
}

// Stays set until a transition that tests it starts, or until ResetTrigger. Setting it twice
// before then counts once.
void Animator::SetTrigger(int hash) {
    EnsureBound();
    if (int i = Parameter(hash, AnimatorParameterType::Trigger, true); i >= 0) values_[i] = 1;
}

void Animator::ResetTrigger(int hash) {
    EnsureBound();
    if (int i = Parameter(hash, AnimatorParameterType::Trigger, true); i >= 0) values_[i] = 0;
}

bool Animator::IsTriggerSet(int hash) const {
    int i = Parameter(hash, AnimatorParameterType::Trigger, true);
    return i >= 0 && values_[i] != 0;
}

// Never negative, as playback only runs forwards; 0 freezes states and fades.
void Animator::SetSpeed(float speed) {
    speed_ = std::max(0.0f, speed);
}

// Jumps straight to a state, dropping any fade. The start is a fraction of the clip: 0.25 of a 2
// second clip starts at 0.5 seconds. Events before that point are not fired.
void Animator::Play(int stateHash, int layer, float normalizedTime) {
    EnsureBound();
    int state = bound_ ? bound_->StateIndex(layer, stateHash) : -1;
    if (state < 0) {
        Log::Warning(Format("Animator on {0}: no state with hash {1} in layer {2}", gameObject().Name(),
                            stateHash, layer));
        return;
    }
    LayerRun& run = layers_[layer];
    run.current = {state, std::max(0.0f, normalizedTime) * bound_->Layers()[layer].states[state].length};
    run.fading = false;
    // Shows the new state at once instead of at the next Advance.
    UpdatePose();
}

// Does no range check; callers make sure that the layer exists.
const AnimatorState& Animator::StateOf(int layer, const Playback& playback) const {
    return bound_->Layers()[layer].states[playback.state];
}

const std::string& Animator::CurrentStateName(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return noState;
    return StateOf(layer, layers_[layer].current).name;
}

int Animator::CurrentStateHash(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return 0;
    return StateOf(layer, layers_[layer].current).hash;
}

// Not wrapped: a looping state reads 2.5 halfway through its third loop. During a fade this is
// still the state being left.
float Animator::NormalizedTime(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return 0;
    const Playback& playback = layers_[layer].current;
    return static_cast<float>(playback.time / StateOf(layer, playback).length);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && layers_[layer].fading;
}

const std::string& Animator::NextStateName(int layer) const {
    if (!IsInTransition(layer)) return noState;
    return StateOf(layer, layers_[layer].next).name;
}

// The base layer always counts in full, so its weight reads 1 and SetLayerWeight ignores it.
float Animator::LayerWeight(int layer) const {
    if (layer <= 0 || layer >= LayerCount()) return 1;
    return layers_[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer > 0 && layer < LayerCount()) layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::Advance(float seconds) {
    EnsureBound();
    if (!bound_) return;
    // Handlers may swap the controller; the events fired point into this one.
    std::shared_ptr<const AnimatorController> running = bound_;
    // Points at events inside the controller, which is why it must be kept alive until they are
    // sent.
    std::vector<const AnimationEvent*> fired;
    // Layers run in order on the same parameters. A trigger used up by layer 0 is already clear
    // when layer 1 tests its transitions in this call.
    for (int layer = 0; layer < LayerCount(); ++layer)
        AdvanceLayer(layer, seconds * speed_, fired);
    // Comes before the events, so handlers see the new pose and a Play called by one is not
    // overwritten.
    UpdatePose();
    SendEvents(fired);
}

void Animator::AdvanceLayer(int layer, float seconds, std::vector<const AnimationEvent*>& fired) {
    LayerRun& run = layers_[layer];
    // The time before the move, needed to tell whether an exit time was crossed in this step.
    double previous = run.current.time;
    AdvancePlayback(StateOf(layer, run.current), run.current, seconds, fired);
    if (run.fading) {
        // The source keeps playing (and firing events) under the fade.
        AdvancePlayback(StateOf(layer, run.next), run.next, seconds, fired);
        run.fadeElapsed += seconds;
        if (run.fadeElapsed >= run.fadeDuration) {
            // The destination has been playing since the fade began, so it carries on from its own
            // time rather than from 0.
            run.current = run.next;
            run.fading = false;
        }
        // No transition is looked for during a fade, nor on the step that ends it. Triggers set
        // meanwhile stay set for the next Advance.
        return;
    }
    if (const AnimatorTransition* transition = ChooseTransition(layer, previous))
        StartTransition(layer, *transition);
}

// Moves one play head and collects the events it passes. The time of a looping state keeps growing
// past the clip length; the loop number is worked out from it when needed.
void Animator::AdvancePlayback(const AnimatorState& state, Playback& playback, float seconds,
                               std::vector<const AnimationEvent*>& fired) const {
    double from = playback.time;
    double to = from + static_cast<double>(seconds) * state.speed;
    if (!state.loop) to = std::min(to, static_cast<double>(state.length));
    // A finished one-shot stops here, so the event at its end fires once and not on every later
    // frame.
    if (to <= from) return;
    playback.time = to;
    // An event fires when the play head passes its time: from <= time < to, once per loop;
    // the end of a one-shot clip counts as passed when the clip reaches it.
    for (const AnimationEvent& event : state.events) {
        if (!state.loop) {
            // Exact comparison works because the cap above sets the time to the length itself.
            bool atEnd = event.time == state.length && to == state.length;
            if ((from <= event.time && event.time < to) || atEnd) fired.push_back(&event);
            continue;
        }
        // One long step can cover several loops. For a 1 second clip going from 0.9 to 2.1, an
        // event at 0 is tried at 0, 1 and 2 and fires for the last two.
        double firstLoop = std::floor(from / state.length);
        double lastLoop = std::floor(to / state.length);
        for (double loop = firstLoop; loop <= lastLoop; ++loop) {
            double at = loop * state.length + event.time;
            if (from <= at && at < to) fired.push_back(&event);
        }
    }
}

// Returns the first transition that may start, or null. Those from any state come before the
// state's own, and within each list the earlier one wins.
const AnimatorTransition* Animator::ChooseTransition(int layer, double previousTime) const {
    const LayerRun& run = layers_[layer];
    const AnimatorLayer& definition = bound_->Layers()[layer];
    const AnimatorState& state = definition.states[run.current.state];
    // Both are measured in clip lengths, the unit of exit times.
    double before = previousTime / state.length;
    double now = run.current.time / state.length;
    auto exitReached = [&](const AnimatorTransition& t) {
        if (!t.hasExitTime) return true;
        // A looping state with an exit time below 1 may leave at that point of any loop.
        if (state.loop && t.exitTime < 1)
            return std::floor(now - t.exitTime) > std::floor(before - t.exitTime);
        // Stays true once reached, so the conditions may come to hold later. The looping case
        // above is true only on the step that crosses the point: with exit time 0.75, going from
        // 1.7 to 1.8 passes, from 1.8 to 1.9 does not.
        return now >= t.exitTime;
    };
    for (const AnimatorTransition& t : definition.anyStateTransitions) {
        // Otherwise a condition that stays true would restart the state again and again.
        if (t.destination == run.current.state && !t.canTransitionToSelf) continue;
        if (exitReached(t) && ConditionsHold(t)) return &t;
    }
    for (const AnimatorTransition& t : state.transitions) {
        if (exitReached(t) && ConditionsHold(t)) return &t;
    }
    return nullptr;
}

// All conditions must hold. An empty list holds, so such a transition depends on its exit time
// alone.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions) {
        double value = values_[c.parameter];
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = value != 0;
                break;
            case AnimatorConditionMode::IfNot:
                holds = value == 0;
                break;
            case AnimatorConditionMode::Greater:
                holds = value > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = value == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = value != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::StartTransition(int layer, const AnimatorTransition& transition) {
    // Triggers are used up by the transition they fire.
    for (const AnimatorCondition& c : transition.conditions) {
        if (bound_->Parameters()[c.parameter].type == AnimatorParameterType::Trigger)
            values_[c.parameter] = 0;
    }
    LayerRun& run = layers_[layer];
    Playback destination{transition.destination, 0};
    // Switches at once, which also keeps a zero duration out of the division in UpdatePose.
    if (transition.duration <= 0) {
        run.current = destination;
        return;
    }
    run.next = destination;
    // The source stays current until AdvanceLayer ends the fade. At elapsed 0 the pose of this
    // step is still the source's alone.
    run.fading = true;
    run.fadeDuration = transition.duration;
    run.fadeElapsed = 0;
}

// A negative blendParameter means a single motion. Otherwise the parameter, limited to 0..1, leads
// from blendFrom to motion, both sampled at the same phase so that they stay in step.
HumanoidPose Animator::StatePose(const AnimatorState& state, double time) const {
    HumanoidPose pose = SampleMotion(state.motion, Phase(state, time));
    if (state.blendParameter < 0) return pose;
    float weight = std::clamp(static_cast<float>(values_[state.blendParameter]), 0.0f, 1.0f);
    return HumanoidPose::Blend(SampleMotion(state.blendFrom, Phase(state, time)), pose, weight);
}

void Animator::UpdatePose() {
    HumanoidPose pose;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const LayerRun& run = layers_[layer];
        HumanoidPose layerPose = StatePose(StateOf(layer, run.current), run.current.time);
        if (run.fading) {
            // Below 1 here, since AdvanceLayer ends the fade once the duration is reached: 0.1
            // seconds into a 0.25 second fade gives 0.4.
            layerPose = HumanoidPose::Blend(layerPose, StatePose(StateOf(layer, run.next), run.next.time),
                                            run.fadeElapsed / run.fadeDuration);
        }
        // Each higher layer is laid over the result of those below it by its weight; layer 0 has
        // nothing beneath it.
        pose = layer == 0 ? layerPose : HumanoidPose::Blend(pose, layerPose, run.weight);
    }
    pose_ = pose;
}

void Animator::SendEvents(const std::vector<const AnimationEvent*>& fired) {
    for (const AnimationEvent* event : fired) {
        // Taken afresh for each event: a handler may add or remove components.
        std::vector<Ref<Component>> receivers;
        for (const auto& component : gameObject().Components()) {
            if (dynamic_cast<AnimationEventReceiver*>(component.get()))
                receivers.emplace_back(component.get());
        }
        // Held through Ref because a handler may destroy a later receiver, which then reads as
        // null and is skipped.
        for (const Ref<Component>& ref : receivers) {
            // If a handler disables this animator, the remaining receivers and events are dropped.
            if (!IsActiveAndEnabled()) return;
            Component* component = ref.Get();
            if (!component) continue;
            auto* receiver = dynamic_cast<AnimationEventReceiver*>(component);
            Guarded(*component, "OnAnimationEvent", [&] { receiver->OnAnimationEvent(*event); });
        }
    }
}

}  // namespace engine
