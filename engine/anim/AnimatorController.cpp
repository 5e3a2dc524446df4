/*
 * Turns a controller's JSON into a graph that refers to states and parameters by index, and looks
 * those indexes up by hash afterwards. Load reads the file into memory and hands the text to
 * Parse, which lets one AnimatorControllerReader fill a fresh controller. Parameters are read
 * before layers, and a layer's state names before its transitions, because conditions, blends and
 * destinations are resolved to indexes as they are read. A problem at any depth is thrown up to
 * Parse, which logs it and returns null, so callers never receive a half-filled controller.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/anim/AnimatorHash.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
using Json = nlohmann::json;

// A problem at a field; the path says where ("layers[0].states[2].length").
struct FieldError : std::runtime_error {
    FieldError(const std::string& field, const std::string& problem)
        : std::runtime_error(field + ": " + problem) {}
};

// The root has an empty path, so its keys stand alone: "layers" rather than ".layers".
std::string Field(const std::string& path, const char* key) {
    return path.empty() ? key : path + "." + key;
}

// An entry that is not an object is reported as lacking the key: the number 5 in a states list
// gives "layers[0].states[0].name: missing". The check also has to come before the lookup, since
// indexing a const Json with an absent key is undefined. The result refers into the parsed
// document and is valid only while that lives.
const Json& Required(const Json& object, const char* key, const std::string& path) {
    if (!object.is_object() || !object.contains(key)) throw FieldError(Field(path, key), "missing");
    return object[key];
}

// The fallback covers an absent key only. A key that is present with an unusable value, null
// included, is an error, so a mistyped value does not quietly become the default.
template <class T>
T Read(const Json& object, const char* key, const std::string& path, T fallback) {
    if (!object.contains(key)) return fallback;
    try {
        return object[key].get<T>();
    } catch (const Json::exception&) {
        // Rethrown as a FieldError because the library's own message would not carry this path,
        // and Parse would report it as invalid JSON.
        throw FieldError(Field(path, key), "wrong type");
    }
}

std::string ReadName(const Json& object, const std::string& path) {
    const Json& name = Required(object, "name", path);
    if (!name.is_string() || name.get<std::string>().empty())
        throw FieldError(path + ".name", "needs a non-empty text");
    return name.get<std::string>();
}

const Json& RequiredArray(const Json& object, const char* key, const std::string& path) {
    const Json& value = Required(object, key, path);
    if (!value.is_array()) throw FieldError(Field(path, key), "needs a list");
    return value;
}

// Here path is already that of the field itself, unlike in the Read helpers, which append the key.
// Matching is case-sensitive.
AnimatorParameterType ParameterType(const std::string& text, const std::string& path) {
    if (text == "Float") return AnimatorParameterType::Float;
    if (text == "Int") return AnimatorParameterType::Int;
    if (text == "Bool") return AnimatorParameterType::Bool;
    if (text == "Trigger") return AnimatorParameterType::Trigger;
    throw FieldError(path, "unknown parameter type \"" + text + "\"");
}

AnimatorConditionMode ConditionMode(const std::string& text, const std::string& path) {
    static const std::pair<const char*, AnimatorConditionMode> modes[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual},
    };
    for (const auto& [name, mode] : modes) {
        if (text == name) return mode;
    }
    throw FieldError(path, "unknown condition mode \"" + text + "\"");
}

// Triggers count as bools throughout: both take true or false as their default and accept only the
// If and IfNot modes.
bool IsBoolean(AnimatorParameterType type) {
    return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
}

bool IsBooleanMode(AnimatorConditionMode mode) {
    return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
}
}  // namespace

// Has friend access to the controller's private lists. It keeps only a reference, so the
// controller must outlive it; Parse uses it as a temporary within one statement.
class AnimatorControllerReader {
public:
    explicit AnimatorControllerReader(AnimatorController& controller) : c_(controller) {}

    void ReadRoot(const Json& root) {
        if (!root.is_object()) throw FieldError("(root)", "needs an object");
        // Parameters may be left out altogether, but they must be read before the layers:
        // ReadCondition and ReadBlend look them up in the controller being filled and would
        // otherwise find none.
        if (root.contains("parameters")) {
            const Json& list = RequiredArray(root, "parameters", "");
            for (size_t i = 0; i < list.size(); ++i)
                ReadParameter(list[i], Format("parameters[{0}]", i));
        }
        const Json& layers = RequiredArray(root, "layers", "");
        if (layers.empty()) throw FieldError("layers", "needs at least one layer");
        for (size_t i = 0; i < layers.size(); ++i)
            ReadLayer(layers[i], Format("layers[{0}]", i));
    }

private:
    void ReadParameter(const Json& j, const std::string& path) {
        AnimatorParameter p;
        p.name = ReadName(j, path);
        p.type = ParameterType(Read<std::string>(j, "type", path, "Float"), path + ".type");
        // Every type shares one double. A bool or trigger needs a JSON true or false here, so a
        // default of 1 is refused as the wrong type.
        p.defaultValue = IsBoolean(p.type) ? (Read<bool>(j, "default", path, false) ? 1 : 0)
                                           : Read<double>(j, "default", path, 0);
        // Drops the fraction toward zero: 2.7 becomes 2 and -2.7 becomes -2.
        if (p.type == AnimatorParameterType::Int) p.defaultValue = static_cast<int>(p.defaultValue);
        // The size before the push below is the index the parameter is about to get, so the two
        // steps must stay in this order. emplace leaves an existing entry alone and reports false,
        // which is how a repeated name is caught.
        if (!c_.parameterByHash_.emplace(StringToHash(p.name), static_cast<int>(c_.parameters_.size()))
                 .second)
            throw FieldError(path + ".name", "\"" + p.name + "\" is listed twice");
        c_.parameters_.push_back(std::move(p));
    }

    void ReadLayer(const Json& j, const std::string& path) {
        AnimatorLayer layer;
        layer.name = ReadName(j, path);
        layer.weight = Read<float>(j, "weight", path, 1);
        const Json& states = RequiredArray(j, "states", path);
        if (states.empty()) throw FieldError(path + ".states", "needs at least one state");
        // Names first: transitions may point at states listed after them.
        for (size_t i = 0; i < states.size(); ++i) {
            AnimatorState state;
            state.name = ReadName(states[i], Format("{0}.states[{1}]", path, i));
            state.hash = StringToHash(state.name);
            layer.states.push_back(std::move(state));
        }
        // The states list keeps its size from here on, so the reference to the state being filled
        // stays valid while ReadTransition searches the same layer for destinations.
        for (size_t i = 0; i < states.size(); ++i)
            ReadState(states[i], layer, layer.states[i], Format("{0}.states[{1}]", path, i));
        // Without this key the index stays 0, the first state listed. An empty states list was
        // refused above, so that index exists.
        if (j.contains("defaultState"))
            layer.defaultState =
                StateNamed(layer, Read<std::string>(j, "defaultState", path, ""), path + ".defaultState");
        if (j.contains("anyState")) {
            const Json& any = RequiredArray(j, "anyState", path);
            for (size_t i = 0; i < any.size(); ++i)
                layer.anyStateTransitions.push_back(
                    ReadTransition(any[i], layer, Format("{0}.anyState[{1}]", path, i)));
        }
        c_.layers_.push_back(std::move(layer));
    }

    // Completes a state that already has its name and hash. The state is itself an element of
    // layer, which is passed along so that its transitions can find their destinations.
    void ReadState(const Json& j, const AnimatorLayer& layer, AnimatorState& state, const std::string& path) {
        state.length = Read<float>(j, "length", path, 1);
        // Zero is refused as well as negative values, because normalized time divides clip time by
        // this length.
        if (!(state.length > 0)) throw FieldError(path + ".length", "needs a length above 0 seconds");
        state.loop = Read<bool>(j, "loop", path, false);
        // A negative speed is raised to 0 rather than refused, unlike a bad length.
        state.speed = std::max(0.0f, Read<float>(j, "speed", path, 1));
        std::string motion = Read<std::string>(j, "motion", path, "Idle");
        auto parsed = HumanMotionFromName(motion);
        if (!parsed) throw FieldError(path + ".motion", "unknown motion \"" + motion + "\"");
        state.motion = *parsed;
        // Without a blend, blendParameter keeps its -1, which marks a state that shows its own
        // motion alone.
        if (j.contains("blend")) ReadBlend(j["blend"], state, path + ".blend");
        if (j.contains("events")) {
            const Json& events = RequiredArray(j, "events", path);
            for (size_t i = 0; i < events.size(); ++i)
                state.events.push_back(ReadEvent(events[i], Format("{0}.events[{1}]", path, i)));
        }
        if (j.contains("transitions")) {
            const Json& list = RequiredArray(j, "transitions", path);
            for (size_t i = 0; i < list.size(); ++i)
                state.transitions.push_back(
                    ReadTransition(list[i], layer, Format("{0}.transitions[{1}]", path, i)));
        }
    }

    void ReadBlend(const Json& j, AnimatorState& state, const std::string& path) {
        std::string name = Read<std::string>(j, "parameter", path, "");
        state.blendParameter = c_.ParameterIndex(StringToHash(name));
        // The index test has to come first, since -1 must not reach the parameter list. An Int
        // parameter is refused too, because the blend needs values between 0 and 1.
        if (state.blendParameter < 0 ||
            c_.parameters_[state.blendParameter].type != AnimatorParameterType::Float)
            throw FieldError(path + ".parameter", "no float parameter \"" + name + "\"");
        std::string from = Read<std::string>(j, "from", path, "Idle");
        auto motion = HumanMotionFromName(from);
        if (!motion) throw FieldError(path + ".from", "unknown motion \"" + from + "\"");
        state.blendFrom = *motion;
    }

    AnimationEvent ReadEvent(const Json& j, const std::string& path) {
        AnimationEvent e;
        // Time and function have no default and must be given; the three event parameters fall
        // back to an empty text or zero.
        const Json& time = Required(j, "time", path);
        if (!time.is_number()) throw FieldError(path + ".time", "needs a number of seconds");
        e.time = time.get<float>();
        e.functionName = Read<std::string>(j, "function", path, "");
        if (e.functionName.empty()) throw FieldError(path + ".function", "missing");
        e.stringParameter = Read<std::string>(j, "string", path, "");
        e.intParameter = Read<int>(j, "int", path, 0);
        e.floatParameter = Read<float>(j, "float", path, 0);
        return e;
    }

    AnimatorTransition ReadTransition(const Json& j, const AnimatorLayer& layer, const std::string& path) {
        AnimatorTransition t;
        t.destination = StateNamed(layer, Read<std::string>(j, "to", path, ""), path + ".to");
        // A negative duration counts as 0, the same as leaving it out.
        t.duration = std::max(0.0f, Read<float>(j, "duration", path, 0));
        // The presence of the key decides, not its value: "exitTime": 0 still counts as having an
        // exit time. For a 2 second clip, 0.9 means 1.8 seconds in.
        t.hasExitTime = j.contains("exitTime");
        t.exitTime = Read<float>(j, "exitTime", path, 1);
        t.canTransitionToSelf = Read<bool>(j, "canTransitionToSelf", path, false);
        if (j.contains("conditions")) {
            const Json& list = RequiredArray(j, "conditions", path);
            for (size_t i = 0; i < list.size(); ++i)
                t.conditions.push_back(ReadCondition(list[i], Format("{0}.conditions[{1}]", path, i)));
        }
        // Without either it would fire every frame.
        if (t.conditions.empty() && !t.hasExitTime)
            throw FieldError(path, "needs conditions or an exit time");
        return t;
    }

    // The parameter is stored as an index, so evaluating the condition later needs no name or hash
    // lookup.
    AnimatorCondition ReadCondition(const Json& j, const std::string& path) {
        AnimatorCondition c;
        std::string name = Read<std::string>(j, "parameter", path, "");
        c.parameter = c_.ParameterIndex(StringToHash(name));
        if (c.parameter < 0) throw FieldError(path + ".parameter", "no parameter \"" + name + "\"");
        c.mode = ConditionMode(Read<std::string>(j, "mode", path, "If"), path + ".mode");
        c.threshold = Read<double>(j, "threshold", path, 0);
        // Both sides must agree: a Trigger with Greater is refused, and so is an Int with If. As
        // If is the default mode, a condition on a number has to name its mode.
        if (IsBoolean(c_.parameters_[c.parameter].type) != IsBooleanMode(c.mode))
            throw FieldError(path + ".mode", "does not fit the type of \"" + name + "\"");
        return c;
    }

    // Compares names rather than hashes and returns the first match, so with a repeated name the
    // earlier state is the destination. The index is valid only within this layer.
    static int StateNamed(const AnimatorLayer& layer, const std::string& name, const std::string& path) {
        for (size_t i = 0; i < layer.states.size(); ++i) {
            if (layer.states[i].name == name) return static_cast<int>(i);
        }
        throw FieldError(path, "no state \"" + name + "\" in the layer");
    }

    AnimatorController& c_;
};

// Both kinds of failure end in one log line and null: text the library cannot parse, and
// well-formed JSON whose fields do not fit. The first problem stops the reading, so an asset with
// several shows them one at a time.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view json,
                                                                    std::string_view source) {
    auto controller = std::make_shared<AnimatorController>();
    try {
        AnimatorControllerReader(*controller).ReadRoot(Json::parse(json));
    } catch (const Json::exception& e) {
        Log::Error(Format("Animator controller {0}: not valid JSON: {1}", source, e.what()));
        return nullptr;
    } catch (const FieldError& e) {
        Log::Error(Format("Animator controller {0}: {1}", source, e.what()));
        return nullptr;
    }
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(Format("Animator controller {0}: cannot be read", file.string()));
        return nullptr;
    }
    std::ostringstream text;
    // An empty file gives an empty text here, which Parse then rejects as invalid JSON.
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

int AnimatorController::ParameterIndex(int hash) const {
    auto it = parameterByHash_.find(hash);
    return it == parameterByHash_.end() ? -1 : it->second;
}

// Searches the layer's states in order, so the first wins if two share a hash, as in StateNamed. A
// layer out of range gives -1 like an unknown state, so callers need only one check.
int AnimatorController::StateIndex(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    const auto& states = layers_[layer].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
