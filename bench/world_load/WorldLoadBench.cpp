// A world load as play does it, from the ask to the player standing in the world's current
// room: two 2k-object world scenes (box colliders, five checkpoints and their room manager)
// loaded in turn, with the loader's two one-second waits stepped at 60 frames a second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/ContentTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/data/Prefs.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneFiles.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Managers/AppRemoteDatasQXNew.h"
#include "game/core/Managers/GameplayManagerQXNew.h"
#include "game/core/Managers/WorldLoaderQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "tests/support/MotorSettings.h"

namespace {

// Size of each scene, with everything counted. Two objects per room and one manager take 11 of
// them, which leaves 1989 boxes.
constexpr int kObjects = 2000;
constexpr int kRooms = 5;

// The parent folders are made on demand, so callers can write in any order. The temporary stream
// closes at the end of its statement, so the text is on disk before anything tries to load it.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// kObjects objects in all: boxes, then the checkpoints with their start points and the manager.
void WriteWorld(const std::filesystem::path& content, const std::string& name) {
    // Serves both as the file path under Resources, without its extension, and as the reference
    // other JSON files use, so the two can't drift apart.
    const std::string asset = "Datas/Worlds/" + name;
    std::string rooms, objects, ids;
    for (int i = 0; i < kRooms; ++i) {
        const std::string room = asset + "Room" + std::to_string(i);
        // Rooms 0 to 2 are written as unlocked and rooms 3 and 4 leave the field out. The check at
        // the end of the benchmark expects the player in the third room, so changing this split
        // means changing that check.
        Write(content / "Resources" / (room + ".json"),
              R"({"type": "RoomDataQXNew", "fields": {"ID": ")" + name + std::to_string(i) +
                  R"(", "World": ")" + asset + R"(")" + (i < 3 ? R"(, "DefaultUnlocked": true)" : "") + "}}");
        rooms += (i ? ", \"" : "\"") + room + "\"";
        const std::string id = "cp" + std::to_string(i);
        // Each checkpoint points by id to a child that marks its start point, 20 units further
        // along x per room: cp2 has its start at x = 40. Every entry ends in a comma because more
        // objects always follow.
        objects += R"({"id": ")" + id + R"(", "name": ")" + id +
                   R"(", "components": [{"type": "CheckPointQXNew", "fields": {"Data": ")" + room +
                   R"(", "StartPoint": ")" + id + R"(s"}}]}, {"id": ")" + id + R"(s", "parent": ")" + id +
                   R"(", "position": {"x": )" + std::to_string(20 * i) + R"(, "y": 1, "z": 0}}, )";
        ids += (i ? ", \"" : "\"") + id + "\"";
    }
    Write(content / "Resources" / (asset + ".json"),
          R"({"type": "WorldDataQXNew", "fields": {"ID": ")" + name + R"(", "Name": ")" + name +
              R"(", "Datas": [)" + rooms + R"(], "DefaultUnlock": true}})");
    // A grid with 45 boxes to a row, 2 units apart: box 100 lands at x = 20, z = 4. It spans 0 to
    // 88 on both axes, so every start point (x from 0 to 80, z = 0) lies within it.
    for (int i = 0; i < kObjects - 2 * kRooms - 1; ++i) {
        objects += R"({"name": "Box", "position": {"x": )" + std::to_string(i % 45 * 2) +
                   R"(, "y": -0.5, "z": )" + std::to_string(i / 45 * 2) +
                   R"(}, "components": [{"type": "BoxCollider"}]}, )";
    }
    // The manager comes last and closes the list without a trailing comma, which JSON does not
    // allow.
    Write(content / "Scenes" / (name + ".json"),
          R"({"objects": [)" + objects +
              R"({"name": "Rooms", "components": [{"type": "CheckPointManagerQXNew", "fields": {"rooms": [)" +
              ids + "]}}]}]}");
}

// A running engine with both worlds on disk and a wired player. The engine is a member, so it is
// up before the constructor body runs and still up while the destructor body cleans.
struct LoadScene {
    engine::Engine engine{std::make_unique<engine::ManualClock>()};
    std::filesystem::path content = std::filesystem::temp_directory_path() / "bench_world_load";

    LoadScene() {
        engine.AddSystem<engine::PhysicsWorld>();
        engine.AddSystem<engine::TweenSystem>();
        // Kept in memory and emptied, so that progress saved earlier can't change which room the
        // player ends up in.
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
        RegisterContentTypes();
        engine::UseSceneFiles(engine.Scenes());
        // Clears what an interrupted run may have left behind.
        std::filesystem::remove_all(content);
        WriteWorld(content, "Alpha");
        WriteWorld(content, "Beta");
        Write(
            content / "Resources/GUI/LoadWorldGUIQXNew.json",
            R"({"objects": [{"name": "LoadWorldGUIQXNew", "components": [{"type": "LoadWorldGUIQXNew"}]}]})");
        engine::Application::SetContentPath(content);

        // Kept across scene loads, since each load replaces the world around it. It stays inactive
        // until the player's references and settings are filled in, so nothing goes live half
        // wired.
        engine::GameObject* boot = engine::GameObject::Create("Boot");
        engine::DontDestroyOnLoad(*boot);
        boot->SetActive(false);
        boot->AddComponent<AppRemoteDatasQXNew>();
        boot->AddComponent<WorldLoaderQXNew>();
        auto& gameplay = boot->AddComponent<GameplayManagerQXNew>();
        engine::GameObject* player = engine::GameObject::Create("Player", &boot->transform());
        player->AddComponent<engine::CharacterController>().SetCenter({0, 1, 0});
        auto& motor = player->AddComponent<SCharacter::SimpleCharacterControllerNew>();
        motor.configs = game_testing::WalkingMotorSettings();
        auto& playerQX = player->AddComponent<PlayerQXNew>();
        playerQX.mover = &motor;
        playerQX.graphic = &player->AddComponent<CharacterGraphicQXNew>();
        playerQX.grabPack = &player->AddComponent<GrabPackNew>();
        gameplay.player = &playerQX;
        boot->SetActive(true);
        engine.Step(1.0 / 60.0);
    }
    ~LoadScene() {
        // Runs before the engine member is destroyed, so the resources are released while it still
        // exists.
        engine::Resources::UnloadAll();
        engine::Application::SetContentPath({});
        std::filesystem::remove_all(content);
    }

    // Blocks until the load is over. Time moves only by these fixed steps, so the two waits cost
    // about 120 frames of work, not two real seconds.
    void Load(const char* world) {
        WorldLoaderQXNew::Ins()->LoadWorld(engine::Resources::Load<WorldDataQXNew>(world));
        while (WorldLoaderQXNew::Ins()->IsLoading())
            engine.Step(1.0 / 60.0);
    }
};

void BM_WorldLoad2kObjects(benchmark::State& state) {
    LoadScene scene;
    scene.Load("Datas/Worlds/Beta");  // the first load opens no screen; time the later ones
    // Beta is already loaded, so the timed loads begin with Alpha and each one changes to the
    // other world.
    bool alpha = true;
    for (auto _ : state) {
        scene.Load(alpha ? "Datas/Worlds/Alpha" : "Datas/Worlds/Beta");
        alpha = !alpha;
    }
    // Both worlds have their third start point at x = 20 * 2 = 40, so the check holds whichever
    // one was loaded last.
    const float x = GameplayManagerQXNew::Ins()->player->transform().Position().x;
    if (x != 40) state.SkipWithError("the player is not at the third room's start point");
}
// The scene file is read on a worker thread: its time counts too.
BENCHMARK(BM_WorldLoad2kObjects)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
