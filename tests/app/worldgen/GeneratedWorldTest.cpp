/*
 * Checks the shipped world's data, scene and field names against the code that loads them. Each
 * test starts from an empty in-memory store with the world list loaded, so what is unlocked comes
 * from defaults alone. The first three tests look at the loaded assets and at the live scene after
 * a few frames. The last reads the scene file as plain JSON and asks each component type which
 * fields it declares.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "app/ContentTypes.h"
#include "engine/app/EngineSystems.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/JsonFields.h"
#include "engine/data/Prefs.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"
#include "game/core/Datas/ListWorldDataQXNew.h"
#include "game/core/GamePlay/Map/CheckPointManagerQXNew.h"
#include "game/core/GamePlay/Map/CheckPointQXNew.h"
#include "game/core/Toggler/TogglerGroupNew.h"
#include "game/core/Toggler/TransformTogglerNew.h"
#include "game/player/Map/EnvironmentForceQXNew.h"
#include "game/player/Map/MoveObjectQXNew.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// The shipped world as the game loads it: its list, world and room assets and its scene, with
// nothing saved yet.
class GeneratedWorldTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        Application::SetPersistentDataPath(std::filesystem::temp_directory_path() /
                                           ("generated-world-test-" + std::to_string(getpid())));
        InstallEngineSystems(engine, DisplayMode::Headless);
        // Content types are registered and the content path is set before the first Load, which
        // depends on both.
        RegisterContentTypes();
        Application::SetContentPath(CONTENT_DIR);
        Prefs::UseInMemoryStore();
        Prefs::DeleteAll();
        worlds = Resources::Load<ListWorldDataQXNew>("Datas/_List/Worlds");
        // A failed assertion in SetUp skips the test body, so the tests can use world without
        // checking it.
        ASSERT_TRUE(worlds);
        ASSERT_EQ(worlds->Datas.size(), 1u);
        world = worlds->Datas.front();
    }
    void TearDown() override {
        // The fixture's own references are dropped before the resources are unloaded.
        world.reset();
        worlds.reset();
        Resources::UnloadAll();
        Application::SetContentPath({});
        // Must come before the path is cleared, since the folder to delete is read back from it.
        std::filesystem::remove_all(Application::PersistentDataPath());
        Application::SetPersistentDataPath({});
    }

    static std::string ErrorLines(const LogCapture& log) {
        std::string lines;
        for (const LogEntry& entry : log.Entries()) {
            if (entry.level == LogLevel::Error) lines += entry.text + "\n";
        }
        return lines;
    }

    // The door of a checkpoint's gate: it sinks below its gate to open.
    static bool IsGateOpen(const CheckPointQXNew& checkpoint) {
        // Only the first toggle is looked at. One of another type makes the cast null and the gate
        // counts as closed, while an empty list makes at() throw.
        auto* door = dynamic_cast<TransformTogglerNew*>(checkpoint.toggler->toggles.at(0).Get());
        return door && door->main->LocalPosition().y < 0;
    }

    std::shared_ptr<ListWorldDataQXNew> worlds;
    std::shared_ptr<WorldDataQXNew> world;
};

TEST_F(GeneratedWorldTest, FreshPlayResumesInTheFirstRoomOfWorldOne) {
    EXPECT_EQ(world->Name, "World1");
    ASSERT_GE(world->Datas.size(), 4u);
    EXPECT_TRUE(world->IsUnlocked());
    for (size_t i = 0; i < world->Datas.size(); ++i) {
        // With nothing saved, room 0 must be the only one unlocked.
        EXPECT_EQ(world->Datas[i]->IsUnlocked(), i == 0) << world->Datas[i]->ID;
        EXPECT_EQ(world->Datas[i]->World, world) << world->Datas[i]->ID;
    }
    EXPECT_EQ(worlds->PlayingWorld(), world);
    EXPECT_EQ(worlds->GetLastUnlockedRoom(), world->Datas.front());
}

TEST_F(GeneratedWorldTest, SceneLoadsWithoutAnErrorWithEveryRoomsCheckpointStartAndGate) {
    // Created before the load so that errors logged while loading are captured as well as those
    // from the first two frames.
    LogCapture log;
    ASSERT_TRUE(engine.Scenes().LoadScene(world->Name));
    Step(2);
    EXPECT_EQ(ErrorLines(log), "");

    auto* manager = GameObject::FindObjectOfType<CheckPointManagerQXNew>();
    ASSERT_TRUE(manager);
    // Asserted before the loop, which walks the checkpoints and the world's rooms by the same
    // index.
    ASSERT_EQ(manager->rooms.size(), world->Datas.size());
    for (size_t i = 0; i < manager->rooms.size(); ++i) {
        const CheckPointQXNew& checkpoint = *manager->rooms[i];
        EXPECT_EQ(checkpoint.Data, world->Datas[i]) << "checkpoint " << i;
        ASSERT_TRUE(checkpoint.StartPoint) << "checkpoint " << i;
        ASSERT_TRUE(checkpoint.toggler) << "checkpoint " << i;
        // Only the room reached by default has its gate open.
        EXPECT_EQ(IsGateOpen(checkpoint), i == 0) << "checkpoint " << i;
    }
    EXPECT_EQ(manager->GetCurrentRoom().Data, world->Datas.front());
}

TEST_F(GeneratedWorldTest, UpdraftPushesUpAndThePlatformRidesToItsFarEnd) {
    ASSERT_TRUE(engine.Scenes().LoadScene(world->Name));
    Step();
    auto* updraft = GameObject::FindObjectOfType<EnvironmentForceQXNew>();
    ASSERT_TRUE(updraft);
    // A direction of length 1 whose y is 1 has nothing left for x and z, so it points straight up.
    EXPECT_NEAR(updraft->transform().Forward().y, 1, 1e-4);

    auto* platform = GameObject::FindObjectOfType<MoveObjectQXNew>();
    ASSERT_TRUE(platform);
    const float start = platform->transform().Position().y;
    // Read before the ride, as the target the platform must have reached at the end of it.
    const float end = platform->points.at(1)->Position().y;
    EXPECT_GT(end, start);
    // Turns seconds into frames at 60 a second: a timeMove of 2 gives 120 steps. The cast drops
    // any fraction of a frame, and the tolerance below leaves room for it.
    Step(static_cast<int>(platform->timeMove * 60));
    EXPECT_NEAR(platform->transform().Position().y, end, 0.1);
}

// Content skips a field name it does not know without a word, so a misspelt one would be lost
// silently: every name the scene gives must be one its component declares.
class FieldNames final : public FieldVisitor {
public:
    // Filled by the overloads below, which note the name and leave the value untouched. A field
    // type without an overload here would not have its name recorded by this class.
    std::set<std::string> names;
    void Visit(std::string_view name, bool&) override { names.emplace(name); }
    void Visit(std::string_view name, int&) override { names.emplace(name); }
    void Visit(std::string_view name, int64_t&) override { names.emplace(name); }
    void Visit(std::string_view name, float&) override { names.emplace(name); }
    void Visit(std::string_view name, double&) override { names.emplace(name); }
    void Visit(std::string_view name, std::string&) override { names.emplace(name); }
    void Visit(std::string_view name, Vector2&) override { names.emplace(name); }
    void Visit(std::string_view name, Vector3&) override { names.emplace(name); }
    void Visit(std::string_view name, Quaternion&) override { names.emplace(name); }
    void Visit(std::string_view name, Color&) override { names.emplace(name); }
    // The callback for the record's inner fields is not called, so only the record's own name is
    // collected and misspelt names inside it go unnoticed. Lists are likewise noted by name alone.
    void VisitRecord(std::string_view name, const std::function<void(FieldVisitor&)>&) override {
        names.emplace(name);
    }
    void VisitList(std::string_view name, ListSlot&) override { names.emplace(name); }
    void VisitReference(std::string_view name, ReferenceSlot&) override { names.emplace(name); }
    void VisitAsset(std::string_view name, AssetSlot&) override { names.emplace(name); }
};

TEST_F(GeneratedWorldTest, EveryFieldTheSceneGivesIsAFieldOfItsComponent) {
    // The scene file is named after the world, so World1 is read from Scenes/World1.json.
    std::ifstream in(std::filesystem::path(CONTENT_DIR) / "Scenes" / (world->Name + ".json"));
    const Json scene = Json::parse(in);
    for (const Json& object : scene["objects"]) {
        for (const Json& component : object["components"]) {
            const std::string type = component["type"];
            const ComponentType* registered = TypeRegistry::FindComponent(type);
            // An unknown type stops the test here, because the pointer is used just below.
            ASSERT_TRUE(registered) << type;
            // Holder and name set are new for each component, so a field declared by one type
            // cannot excuse the same name on another.
            auto holder = GameObject::CreateDetached();
            FieldNames declared;
            // Adds a real component to the holder and lets its type's field function report to the
            // visitor, the names thus coming from the code and not from a second list kept here.
            registered->fields(registered->add(*holder), declared);
            // Only the names are compared; a value of the wrong kind is not noticed here.
            for (const auto& [name, value] : component["fields"].items())
                EXPECT_TRUE(declared.names.count(name))
                    << object["id"] << ": " << type << " has no field " << name;
        }
    }
}

}  // namespace
}  // namespace engine
