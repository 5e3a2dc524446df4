#pragma once
// The state graph an animator runs, read from a JSON asset:
//   {"parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "State", "type": "Int",
//    "default": 0}],
//    "layers": [{"name": "Base", "defaultState": "Idle",
//      "states": [{"name": "Idle", "length": 1.2, "loop": true, "motion": "Idle",
//                  "events": [{"time": 0.5, "function": "PatchEvent", "string": "Action"}],
//                  "transitions": [{"to": "Jump", "duration": 0.1,
//                                   "conditions": [{"parameter": "Jump", "mode": "If"}]}]}],
//      "anyState": [ ...transitions... ]}]}
// Parameter types: Float, Int, Bool, Trigger. Condition modes: If, IfNot (bools and
// triggers), Greater, Less (numbers), Equals, NotEqual (ints), with a "threshold".
// A transition fires on its conditions all holding and, when it has an "exitTime"
// (normalized), once the state's clip has played that far.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/HumanMotion.h"
#include "engine/core/Asset.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    double defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    double threshold = 0;
};

struct AnimatorTransition {
    int destination = 0;  // state index in the same layer
    float duration = 0;   // seconds of cross-fade
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the source state
    // Any-state transitions only: may restart the state already playing.
    bool canTransitionToSelf = false;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    int hash = 0;
    float length = 1;  // seconds of clip, > 0
    bool loop = false;
    float speed = 1;
    HumanMotion motion = HumanMotion::Idle;
    // "blend": {"parameter": "MoveSpeed", "from": "Idle"}: the pose goes from that motion
    // (parameter 0) to the state's own (1) with a float parameter.
    int blendParameter = -1;
    HumanMotion blendFrom = HumanMotion::Idle;
    std::vector<AnimationEvent> events;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;  // how much of the layers below it this layer's pose replaces
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
};

class AnimatorController : public Asset {
public:
    // Null, with an error logged naming the file and the field, when the asset is missing
    // or malformed.
    static std::shared_ptr<const AnimatorController> Load(const std::filesystem::path& file);
    // source names the text in error lines.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view json, std::string_view source);

    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorLayer>& Layers() const { return layers_; }
    // -1 when there is no such parameter, or no such state in the layer.
    int ParameterIndex(int hash) const;
    int StateIndex(int layer, int hash) const;

private:
    friend class AnimatorControllerReader;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
    std::unordered_map<int, int> parameterByHash_;
};

}  // namespace engine
