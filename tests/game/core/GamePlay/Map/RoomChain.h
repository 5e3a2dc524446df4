#pragma once
// One world of rooms "r1".."rN" built in code, each with its checkpoint ("cp1"..): a chime, an
// effect and a gate whose group plays "gateK" and whose one member notes its calls. The world
// list sits on a data manager that loads nothing; the player is active.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/services/LoggedHaptics.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Datas/ListWorldDataQXNew.h"
#include "game/core/GamePlay/Map/CheckPointManagerQXNew.h"
#include "game/core/GamePlay/Map/CheckPointQXNew.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "tests/game/core/Toggler/PlayedSounds.h"
#include "tests/support/EngineFixture.h"

namespace checkpoints::testing {

// A gate member that notes "gateK.Open" and "gateK.SetState(open|closed)" and reports at once.
class NotingToggler : public TogglerNew {
public:
    std::vector<std::string>* calls = nullptr;
    std::string gate;

    void SetState(bool isOpen) override {
        calls->push_back(gate + (isOpen ? ".SetState(open)" : ".SetState(closed)"));
    }
    void Open(std::function<void()> finish) override {
        calls->push_back(gate + ".Open");
        Report(finish);
    }
    void Close(std::function<void()> finish) override {
        calls->push_back(gate + ".Close");
        Report(finish);
    }
};

class RoomChain : public engine::testing::EngineWith<engine::TweenSystem, engine::AudioSystem> {
protected:
    RoomChain() {
        engine::GameObject* object = engine::GameObject::Create("Data");
        object->SetActive(false);
        auto& data = object->AddComponent<DataManagerQXNew>();
        data.SetEnabled(false);  // the instance, without its list load
        data.Worlds = worlds;
        object->SetActive(true);
        world->ID = "w";
        world->SetIsUnlocked(true);  // reaching a room unlocks no more than the room
        worlds->Datas.push_back(world);
        player.IsActivated = true;
    }
    ~RoomChain() override {
        for (const auto& room : world->Datas)
            room->World.reset();  // let the pairs go
    }

    // Rooms saved as reached ('1') or locked ('0'), one per character, and a manager listing
    // their checkpoints; every Start has run.
    void Build(const std::string& reached) {
        for (size_t i = 0; i < reached.size(); ++i) {
            const std::string k = std::to_string(i + 1);
            auto room = std::make_shared<RoomDataQXNew>();
            room->ID = "r" + k;
            room->World = world;
            room->SetIsUnlocked(reached[i] == '1');
            world->Datas.push_back(room);

            auto& gate = engine::GameObject::Create("gate" + k)->AddComponent<TogglerGroupNew>();
            gate.openSound = PlayedSounds::Clip("gate" + k);
            auto& member = gate.gameObject().AddComponent<NotingToggler>();
            member.calls = &gateCalls;
            member.gate = "gate" + k;
            gate.toggles.push_back(member);

            engine::GameObject* object = engine::GameObject::Create("cp" + k);
            object->SetActive(false);
            auto& checkpoint = object->AddComponent<CheckPointQXNew>();
            checkpoint.Data = room;
            checkpoint.sound = PlayedSounds::Clip("chime" + k);
            auto& particles = engine::GameObject::Create("effect" + k, &object->transform())
                                  ->AddComponent<engine::ParticleSystem>();
            particles.SetPlayOnAwake(false);
            checkpoint.effect = particles;
            checkpoint.toggler = gate;
            object->SetActive(true);
            manager.rooms.push_back(checkpoint);
        }
        Step();
    }

    CheckPointQXNew& CheckPoint(int k) { return *manager.rooms[k - 1]; }
    RoomDataQXNew& Room(int k) { return *world->Datas[k - 1]; }
    // Reached rooms as "1010".
    std::string Progress() const {
        std::string text;
        for (const auto& room : world->Datas)
            text += room->IsUnlocked() ? '1' : '0';
        return text;
    }
    int SoftImpacts() const { return haptics.Count(engine::HapticImpact::Soft); }

    PlayedSounds sounds;  // first: it empties the preference store
    engine::LoggedHaptics& haptics = engine.AddSystem<engine::LoggedHaptics>();
    std::shared_ptr<ListWorldDataQXNew> worlds = std::make_shared<ListWorldDataQXNew>();
    std::shared_ptr<WorldDataQXNew> world = std::make_shared<WorldDataQXNew>();
    CheckPointManagerQXNew& manager =
        engine::GameObject::Create("Rooms")->AddComponent<CheckPointManagerQXNew>();
    PlayerQXNew& player = engine::GameObject::Create("Player")->AddComponent<PlayerQXNew>();
    std::vector<std::string> gateCalls;
};

}  // namespace checkpoints::testing
