#pragma once
// Runs an AnimatorController on its object: parameters, the states of each layer with
// their cross-fades, clip events to the object's AnimationEventReceiver components, and
// the humanoid pose the states' motions make. The animator system advances every active
// animator once a frame, after routines and before tweens. Disabling an animator returns it
// to the default states and parameters, so a pooled character comes back fresh.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/anim/HumanoidPose.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

enum class AnimatorUpdateMode {
    Normal,        // game time: stops at time scale 0
    UnscaledTime,  // real time: keeps playing while the game is paused
};

class Animator : public Behaviour {
public:
    static int StringToHash(std::string_view name) { return engine::StringToHash(name); }

    // Starts over in the default states with the parameters' defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    // A name or hash that is not a parameter of that type logs a warning and does nothing;
    // getters then answer 0 / false.
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    bool IsTriggerSet(int hash) const;

    // Playback rate, >= 0 (a negative value is taken as 0).
    float Speed() const { return speed_; }
    void SetSpeed(float speed);
    AnimatorUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // Jumps to a state at once, cancelling a cross-fade; normalizedTime 0..1 into its clip.
    // An unknown state logs a warning.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    void Play(int stateHash, int layer = 0, float normalizedTime = 0);

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    // The state playing (the source during a cross-fade); empty without a controller.
    const std::string& CurrentStateName(int layer = 0) const;
    int CurrentStateHash(int layer = 0) const;
    // Clip time over clip length: 2.5 is halfway through the third loop.
    float NormalizedTime(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    // The state being faded to, or empty.
    const std::string& NextStateName(int layer = 0) const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);  // 0..1; the base layer is always whole

    // The rig as the states' motions pose it after the last update.
    const HumanoidPose& Pose() const { return pose_; }

    void OnEnable() override;
    void OnDisable() override;

    void Fields(FieldVisitor& v) {
        v.Field("controller", controller_);
        v.Field("speed", speed_);
        v.Field("updateMode", updateMode_);
    }

private:
    friend class AnimatorSystem;
    struct Playback {
        int state = 0;
        double time = 0;  // seconds into the clip, counting every loop
    };
    struct LayerRun {
        Playback current;
        Playback next;
        bool fading = false;
        float fadeDuration = 0;
        float fadeElapsed = 0;
        float weight = 1;
    };

    void Rebind();
    // After the controller field was loaded or copied in, before the runtime state is used.
    void EnsureBound();
    // seconds: this frame's time in the update mode's clock.
    void Advance(float seconds);
    void AdvanceLayer(int layer, float seconds, std::vector<const AnimationEvent*>& fired);
    void AdvancePlayback(const AnimatorState& state, Playback& playback, float seconds,
                         std::vector<const AnimationEvent*>& fired) const;
    const AnimatorTransition* ChooseTransition(int layer, double previousTime) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void StartTransition(int layer, const AnimatorTransition& transition);
    void UpdatePose();
    HumanoidPose StatePose(const AnimatorState& state, double time) const;
    void SendEvents(const std::vector<const AnimationEvent*>& fired);
    int Parameter(int hash, AnimatorParameterType type, bool warn) const;
    const AnimatorState& StateOf(int layer, const Playback& playback) const;

    std::shared_ptr<const AnimatorController> controller_;  // as authored
    std::shared_ptr<const AnimatorController> bound_;       // the one the state below runs
    std::vector<double> values_;
    std::vector<LayerRun> layers_;
    HumanoidPose pose_;
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
};

}  // namespace engine
