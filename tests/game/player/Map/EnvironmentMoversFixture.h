#pragma once
// A "Player"-tagged player with its capsule (feet at the object's position, 2 high) and motor,
// under the gameplay manager at the origin, and trigger boxes made to order. The motor's push
// never fades here, so the pushes read exactly.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Managers/GameplayManagerQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "game/player/SimpleCharacterController/SimpleCharacterControllerNew.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MotorSettings.h"

class EnvironmentMoversTest : public engine::testing::EngineWith<engine::PhysicsWorld, engine::TweenSystem> {
protected:
    static constexpr float kFrame = 0.02f;  // one physics step a frame

    EnvironmentMoversTest() {
        engine::GameObject* managerObject = engine::GameObject::Create("Gameplay");
        managerObject->SetActive(false);
        manager = &managerObject->AddComponent<GameplayManagerQXNew>();
        manager->SetEnabled(false);  // only the player's parent

        engine::GameObject* go = engine::GameObject::Create("Player");
        go->SetTag("Player");
        go->SetActive(false);
        go->AddComponent<engine::CharacterController>().SetCenter({0, 1, 0});
        motor = &go->AddComponent<SCharacter::SimpleCharacterControllerNew>();
        motor->configs = game_testing::WalkingMotorSettings();
        motor->configs->EnvReduceSpeed = 0;
        auto& player = go->AddComponent<PlayerQXNew>();
        player.mover = motor;
        manager->player = &player;
        go->transform().SetParent(&managerObject->transform());
        managerObject->SetActive(true);
        go->SetActive(true);
    }

    static engine::GameObject& Box(const std::string& name, engine::Vector3 center, engine::Vector3 size) {
        engine::GameObject& go = *engine::GameObject::Create(name);
        go.transform().SetPosition(center);
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize(size);
        return go;
    }
    void Run(int frames) { Step(frames, kFrame); }
    engine::Transform& PlayerTransform() { return motor->transform(); }

    GameplayManagerQXNew* manager;
    SCharacter::SimpleCharacterControllerNew* motor;
};
