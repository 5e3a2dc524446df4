#pragma once
// A humanoid graph with the twelve parameters the animator facade drives, and an action clip
// that sends "StartAction" at 0.1 s and "Action" at 0.3 s. A graph may leave a parameter out
// (without "Action" it has no way into the action clip).
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "game/player/Character/CharacterAnimatorQXNew.h"
#include "modules/zem/Animations/AnimationEventTrigger.h"

namespace humanoid_fixture {

inline std::string ControllerJson(std::string_view leftOut = "") {
    std::string parameters;
    for (auto [name, type] : {std::pair{"MoveSpeed", "Float"},
                              {"State", "Int"},
                              {"ChangeState", "Trigger"},
                              {"Landing", "Trigger"},
                              {"LandingType", "Int"},
                              {"VehicleType", "Int"},
                              {"Jump", "Trigger"},
                              {"Climb", "Trigger"},
                              {"Action", "Trigger"},
                              {"ActionType", "Int"},
                              {"CarryType", "Int"},
                              {"AttackType", "Int"}}) {
        if (name == leftOut) continue;
        parameters += std::string(parameters.empty() ? "" : ",") + R"({"name": ")" + name +
                      R"(", "type": ")" + type + R"("})";
    }
    return R"({"parameters": [)" + parameters + R"(],
      "layers": [{"name": "Base", "defaultState": "Idle",
        "states": [
          {"name": "Idle", "length": 1, "loop": true, "motion": "Idle"},
          {"name": "Move", "length": 0.5, "loop": true, "motion": "Run"},
          {"name": "Attack", "length": 0.4, "motion": "Action",
           "events": [{"time": 0.1, "function": "PatchEvent", "string": "StartAction"},
                      {"time": 0.3, "function": "PatchEvent", "string": "Action"}],
           "transitions": [{"to": "Idle", "exitTime": 1}]}],
        "anyState": [)" +
           std::string(leftOut == "Action" ? ""
                                           : R"({"to": "Attack", "conditions": [{"parameter": "Action"}]})") +
           "]}]}";
}

inline std::shared_ptr<const engine::AnimatorController> Controller(std::string_view leftOut = "") {
    auto controller = std::const_pointer_cast<engine::AnimatorController>(
        engine::AnimatorController::Parse(ControllerJson(leftOut), "humanoid"));
    if (controller) controller->SetPath("Animators/Humanoid");
    return controller;
}

// Animator, relay and facade on one object, in the order a skin model holds them.
inline CharacterAnimatorQXNew& AddHumanoid(engine::GameObject& go,
                                           std::shared_ptr<const engine::AnimatorController> controller) {
    go.AddComponent<engine::Animator>().SetController(std::move(controller));
    go.AddComponent<ZemExtension::AnimationEventTrigger>();
    return go.AddComponent<CharacterAnimatorQXNew>();
}

}  // namespace humanoid_fixture
