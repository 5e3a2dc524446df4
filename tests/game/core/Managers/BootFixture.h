/*
 * Gives tests a running game without a hand-made scene: the constructor registers types and writes
 * the content files, Boot creates the managers and a wired player, and stepping the engine does
 * the rest. Asset, Screen and WorldScene build JSON text that Write puts under the data folder,
 * where the resource and scene loaders look for it. A test calls Boot or BootInWorld before it
 * uses Player or PlayerX, since both go through the gameplay pointer set there. The destructor
 * puts back settings that outlast a single fixture.
 */
#pragma once
// The boot scene built in code over the local services, with content written to the data
// folder: three skins, two worlds (City: three rooms, Factory: two) whose scenes place a room
// manager and a checkpoint per room, a world whose scene is missing, a world whose scene has
// no room manager, and bare screen templates at "GUI/" + class.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/ContentTypes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneFiles.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GamePlay/Map/InteractableTriggerQXNew.h"
#include "game/core/Managers/AppManagerQXNew.h"
#include "game/core/Managers/AppRemoteDatasQXNew.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "game/core/Managers/GameplayManagerQXNew.h"
#include "game/core/Managers/WorldLoaderQXNew.h"
#include "game/player/Character/PlayerQXNew.h"
#include "modules/publisher/Ads/AdManager.h"
#include "modules/publisher/Analytics/FirebaseLogger.h"
#include "modules/publisher/RemoteConfig/RemoteConfigManager.h"
#include "modules/zem/GUI/BasePopupGUI.h"
#include "modules/zem/GUI/GUIController.h"
#include "tests/modules/publisher/PublisherFixture.h"

namespace startup::testing {

// Room start points: City at x = 10, 20, 30; Factory at x = 110, 120.
inline constexpr float CityStartX = 10;
inline constexpr float FactoryStartX = 110;

class BootFixture : public Publisher::testing::PublisherFixture {
public:
    // Whether the screen of that class is open.
    static bool IsOpen(const char* screen) {
        // Finds the screen by object name, which works because the templates give their root the
        // name of the screen class. A screen not created yet gives null and counts as closed, and
        // so does one under an inactive parent.
        engine::GameObject* object = engine::GameObject::Find(screen);
        return object && object->ActiveInHierarchy();
    }

protected:
    BootFixture() {
        engine.AddSystem<engine::PhysicsWorld>();
        // The content path and the type names have to be in place before the first load: an asset
        // is found under this path and built from the type named in its file.
        engine::Application::SetContentPath(dataFolder);
        RegisterContentTypes();
        engine::UseSceneFiles(engine.Scenes());
        // A static count that would carry over from an earlier test whose popups were still open.
        ZemExtension::BasePopupGUI::OpeningCount = 0;
        // Set before Boot calls AddServices, so the remote values arrive without a simulated
        // delay.
        settings.remoteConfig.fetchSeconds = 0;
        WriteContent();
    }
    ~BootFixture() override {
        // A test can end with the game paused. The loaded assets go too, or the next fixture could
        // be given objects read from this one's folder.
        engine::Time::SetTimeScale(1);
        engine::Resources::UnloadAll();
        engine::Application::SetContentPath({});
    }

    // The boot scene's managers and the player; the start-up manager only when asked, since
    // without it nothing loads a world.
    void Boot(bool withStartUp) {
        AddServices();
        // The remote manager is created before the remote values, in the same order as in the boot
        // scene.
        Persistent<Publisher::RemoteConfigManager>();
        Persistent<AppRemoteDatasQXNew>();
        Persistent<Publisher::AdManager>([](Publisher::AdManager& ads) {
            ads.AndroidConfigs.Applovin.InterID = "inter-unit";
            ads.AndroidConfigs.Applovin.BannerID = "banner-unit";
        });
        Persistent<Publisher::FirebaseLogger>();
        Persistent<DataManagerQXNew>();
        Persistent<WorldLoaderQXNew>();
        // The player is made inside the configure step, so the manager has it from the start. As a
        // child of a persistent object it also survives the change from one world scene to
        // another.
        gameplay = &Persistent<GameplayManagerQXNew>(
            [this](GameplayManagerQXNew& manager) { manager.player = &CreatePlayer(manager.transform()); });
        if (withStartUp) Persistent<AppManagerQXNew>();
    }

    // Boots without the start-up manager and loads a world as the start-up would.
    void BootInWorld(const char* worldPath = "Datas/Worlds/City") {
        Boot(false);
        // The world belongs to the lists that the data manager loads over several frames, so
        // LoadWorld waits until they are complete. If this wait times out, the failure is recorded
        // but the calls below still run.
        StepUntil([] { return DataManagerQXNew::Ins()->IsLoaded; });
        WorldLoaderQXNew::Ins()->LoadWorld(World(worldPath));
        StepUntil([] { return !WorldLoaderQXNew::Ins()->IsLoading(); });
    }

    // Paths are given without the "Resources/" folder and the ".json" ending that Asset adds:
    // "Datas/Worlds/City" is read from Resources/Datas/Worlds/City.json.
    static std::shared_ptr<WorldDataQXNew> World(const char* path) {
        return engine::Resources::Load<WorldDataQXNew>(path);
    }
    static std::shared_ptr<RoomDataQXNew> Room(const char* path) {
        return engine::Resources::Load<RoomDataQXNew>(path);
    }

    void StepUntil(const std::function<bool()>& done, double seconds = 30) {
        const double end = Now() + seconds;
        // The condition is tested before the first Step, so one that already holds uses no frame.
        // The time limit keeps a load that does not finish from hanging the test run.
        while (!done() && Now() < end)
            Step();
        // A fatal assertion leaves only this function, not the test that called it, so the caller
        // carries on after a timeout.
        ASSERT_TRUE(done()) << "still waiting after " << seconds << " s";
    }

    PlayerQXNew& Player() const { return *gameplay->player; }
    float PlayerX() const { return Player().transform().Position().x; }

    GameplayManagerQXNew* gameplay = nullptr;

private:
    template <class T>
    T& Persistent(const std::function<void(T&)>& configure = {}) {
        T& component = Create<T>(configure);
        // A scene change would otherwise take the managers away in the middle of the load that
        // they run.
        engine::DontDestroyOnLoad(component.gameObject());
        return component;
    }

    PlayerQXNew& CreatePlayer(engine::Transform& parent) {
        engine::GameObject* object = engine::GameObject::Create("Player", &parent);
        // Kept inactive while the parts are added and wired, and switched on after the last one,
        // so the components come into play with their references in place.
        object->SetActive(false);
        object->AddComponent<engine::CharacterController>().SetCenter({0, 1, 0});
        auto& motor = object->AddComponent<SCharacter::SimpleCharacterControllerNew>();
        // Read from the file that WriteContent makes, so the player cannot be built before the
        // constructor has finished.
        motor.configs = engine::Resources::Load<SCharacter::SCharacterControllerConfigNew>("Player/Motor");
        PlayerQXNew& player = object->AddComponent<PlayerQXNew>();
        player.configs = std::make_shared<PlayerConfigQXNew>();
        player.mover = &motor;
        player.graphic = &object->AddComponent<CharacterGraphicQXNew>();
        player.grabPack = &object->AddComponent<GrabPackNew>();
        player._mcamera =
            &engine::GameObject::Create("Camera", &object->transform())->AddComponent<engine::Camera>();
        player.rotator =
            &engine::GameObject::Create("Rotator", &object->transform())->AddComponent<RotatorQXNew>();
        engine::GameObject::Create("Sensor", &object->transform())->AddComponent<InteractableTriggerQXNew>();
        object->SetActive(true);
        return player;
    }

    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = dataFolder / relative;
        // Creates missing parent folders first, because opening an output file does not. Writing
        // to an existing path replaces its text.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void Asset(const std::string& path, const std::string& type, const std::string& fields) const {
        // The fields text is pasted in as it stands and must be a complete JSON object. Nothing is
        // escaped, so quotes or backslashes in the arguments would break the file.
        Write("Resources/" + path + ".json", R"({"type": ")" + type + R"(", "fields": )" + fields + "}");
    }
    // A world scene: its room manager and one checkpoint per room, starting at firstX, 10 apart.
    void WorldScene(const std::string& name, const std::vector<std::string>& rooms, float firstX) const {
        std::string objects, ids;
        for (size_t i = 0; i < rooms.size(); ++i) {
            const std::string id = "cp" + std::to_string(i);
            // Each room gives two objects: the checkpoint and a child that marks its start point.
            // For City the third room has i = 2, so "cp2_start" stands at x = 10 + 20 = 30. Each
            // object ends in a comma because the "rooms" object follows the last one.
            objects += R"({"id": ")" + id + R"(", "name": ")" + id +
                       R"(", "components": [{"type": "CheckPointQXNew", "fields": {"Data": ")" + rooms[i] +
                       R"(", "StartPoint": ")" + id + R"(_start"}}]},)" + R"({"id": ")" + id +
                       R"(_start", "name": ")" + id + R"(_start", "parent": ")" + id +
                       R"(", "position": {"x": )" + std::to_string(firstX + 10 * i) +
                       R"(, "y": 0, "z": 0}},)";
            // Here the comma goes before every id but the first, as nothing follows the last:
            // three rooms give "cp0", "cp1", "cp2".
            ids += (i ? ", \"" : "\"") + id + "\"";
        }
        Write(
            "Scenes/" + name + ".json",
            R"({"objects": [)" + objects +
                R"({"id": "rooms", "name": "Rooms", "components": [{"type": "CheckPointManagerQXNew", "fields": {"rooms": [)" +
                ids + "]}}]}]}");
    }
    void Screen(const std::string& name) const {
        // The object's name and its component type are the same word, which is what lets IsOpen
        // find the screen by class name.
        Write("Resources/GUI/" + name + ".json", R"({"objects": [{"id": "root", "name": ")" + name +
                                                     R"(", "components": [{"type": ")" + name + R"("}]}]})");
    }

    void WriteContent() const {
        Asset("Datas/_List/Skins", "ListShopDataQXNew",
              R"({"ID": "skins", "Datas": ["Datas/Skins/Red", "Datas/Skins/Gold", "Datas/Skins/Blue"]})");
        // Each skin points back to the list that names it. Red is the one skin unlocked and owned
        // from the start, so the other two are left for tests to obtain.
        for (const char* skin : {"Red", "Gold", "Blue"}) {
            const std::string id = skin;
            Asset("Datas/Skins/" + id, "SkinDataQXNew",
                  R"({"ID": ")" + id + R"(", "Manager": "Datas/_List/Skins")" +
                      (id == "Red" ? R"(, "DefaultUnlocked": true, "DefaultOwned": true)" : "") + "}");
        }
        Asset("Datas/_List/Items", "ListItemDataQXNew", R"({"ID": "items"})");
        Asset("Datas/_List/GrabHands", "ListGrabHandDataNew", R"({"ID": "hands"})");
        Asset(
            "Datas/_List/Worlds", "ListWorldDataQXNew",
            R"({"ID": "worlds", "Datas": ["Datas/Worlds/City", "Datas/Worlds/Factory", "Datas/Worlds/Lost", "Datas/Worlds/Bare"]})");
        // Writes a world and its rooms together, so the references in both directions agree. Room
        // ids are the world id and a number from 1, such as "city_1". The unlocked flag opens the
        // world and its first room but leaves the later rooms locked.
        auto world = [&](const std::string& path, const std::string& id, const std::string& scene,
                         const std::vector<std::string>& rooms, bool unlocked) {
            std::string list;
            for (size_t i = 0; i < rooms.size(); ++i) {
                list += (i ? ", \"" : "\"") + rooms[i] + "\"";
                Asset(rooms[i], "RoomDataQXNew",
                      R"({"ID": ")" + id + "_" + std::to_string(i + 1) + R"(", "World": ")" + path + R"(")" +
                          (unlocked && i == 0 ? R"(, "DefaultUnlocked": true)" : "") + "}");
            }
            Asset(path, "WorldDataQXNew",
                  R"({"ID": ")" + id + R"(", "Name": ")" + scene + R"(", "Datas": [)" + list + "]" +
                      (unlocked ? R"(, "DefaultUnlock": true)" : "") + "}");
        };
        world("Datas/Worlds/City", "city", "City",
              {"Datas/Rooms/City1", "Datas/Rooms/City2", "Datas/Rooms/City3"}, true);
        world("Datas/Worlds/Factory", "factory", "Factory", {"Datas/Rooms/Factory1", "Datas/Rooms/Factory2"},
              false);
        // Its scene is called "Nowhere", and no file of that name is written below.
        world("Datas/Worlds/Lost", "lost", "Nowhere", {"Datas/Rooms/Lost1"}, false);
        world("Datas/Worlds/Bare", "bare", "Bare", {"Datas/Rooms/Bare1"}, false);
        // The room lists repeat those given to world above. They must match in content and order,
        // since each checkpoint's Data is the room it stands for.
        WorldScene("City", {"Datas/Rooms/City1", "Datas/Rooms/City2", "Datas/Rooms/City3"}, CityStartX);
        WorldScene("Factory", {"Datas/Rooms/Factory1", "Datas/Rooms/Factory2"}, FactoryStartX);
        Write("Scenes/Bare.json", R"({"objects": [{"id": "ground", "name": "Ground"}]})");

        Asset(
            "Player/Motor", "SCharacterControllerConfigNew",
            R"({"Gravity": 20, "MinFallVelocity": -30, "EdgeFallFactor": 40, "NoSlipDistance": 0.25, "EnvReduceSpeed": 5, "ClimbLadderUpSpeed": 3, "GroundCast": {"Distance": 0.2, "Direction": {"x": 0, "y": -1, "z": 0}}, "LadderCast": {"Distance": 0.3, "Direction": {"x": 0, "y": 0, "z": 1}}, "ClimbConfig": {"RaycastDistance": 1, "RaycastRadius": 0.2, "HandDistance": 0.3, "TimeDo": 0.5}})");

        // Written by hand instead of through Screen because loadImage needs an Image to refer to.
        // The root carries both components and so refers to itself.
        Write(
            "Resources/GUI/LoadingGUI.json",
            R"({"objects": [{"id": "root", "name": "LoadingGUI", "components": [{"type": "Image"}, {"type": "LoadingGUI", "fields": {"loadImage": "root"}}]}]})");
        // A screen that the game opens in these tests needs its name here, or there is no template
        // to create it from.
        for (const char* screen :
             {"PlayGUIQXNew", "CurrencyGUIQXNew", "CheckPointGUIQXNew", "LoadWorldGUIQXNew", "ReviveGUIQXNew",
              "RipGUIQXNew", "MapGUIQXNew", "TutorialGUINew"})
            Screen(screen);
    }
};

}  // namespace startup::testing
