/*
 * Checks that assets which refer to each other in a loop load, connect and are freed. Two loops
 * are used: a world with its rooms, and a tool whose template holds a component naming the tool.
 * Each is entered from different members, because the reference that closes the loop depends on
 * which asset is loaded first. Each pass ends with UnloadAll, so the next one loads from scratch
 * and doesn't find the assets still cached.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/Template.h"
#include "tests/engine/data/ContentFixture.h"

namespace engine::testing {
namespace {

// The two types name each other, so one has to be declared ahead; a shared_ptr member accepts an
// incomplete type.
struct LoopRoom;

struct LoopWorld : DataAsset {
    std::vector<std::shared_ptr<LoopRoom>> rooms;
    // Defined below LoopRoom, so that the visitor's template code sees the complete room type.
    void Fields(FieldVisitor& v) override;
};

struct LoopRoom : DataAsset {
    std::string ID;
    std::shared_ptr<LoopWorld> world;
    void Fields(FieldVisitor& v) override {
        v.Field("ID", ID);
        v.Field("world", world);
    }
};

void LoopWorld::Fields(FieldVisitor& v) {
    v.Field("rooms", rooms);
}

// An item and the template it is shown with, whose component names the item back.
struct LoopTool : DataAsset {
    std::shared_ptr<Template> model;
    void Fields(FieldVisitor& v) override { v.Field("model", model); }
};

// Closes the second loop: the tool owns the template, and this component inside the template owns
// the tool.
class ToolHolder : public Behaviour {
public:
    std::shared_ptr<LoopTool> tool;
    void Fields(FieldVisitor& v) { v.Field("tool", tool); }
};

class AssetLoopsTest : public ContentFixture {
protected:
    // The base constructor has already registered the shared types. These have to follow before a
    // test body loads content that uses them.
    AssetLoopsTest() {
        TypeRegistry::RegisterType<LoopRoom>("LoopRoom");
        TypeRegistry::RegisterType<LoopTool>("LoopTool");
        TypeRegistry::RegisterType<LoopWorld>("LoopWorld");
        TypeRegistry::RegisterType<ToolHolder>("ToolHolder");
    }
};

// Either side may be loaded first: the loop then closes on the other reference.
TEST_F(AssetLoopsTest, AWorldAndItsRoomsSeeEachOther) {
    for (const char* first : {"Loops/World", "Loops/Room2"}) {
        SCOPED_TRACE(first);
        LogCapture log;
        ASSERT_TRUE(Resources::LoadAny(first));
        std::shared_ptr<LoopWorld> world = Resources::Load<LoopWorld>("Loops/World");
        ASSERT_TRUE(world);
        ASSERT_EQ(world->rooms.size(), 2u);
        // Compares pointers, not contents: the loop must lead back to the one cached instance and
        // not to a second copy of the same file.
        EXPECT_EQ(world->rooms[0], Resources::Load<LoopRoom>("Loops/Room1"));
        EXPECT_EQ(world->rooms[1], Resources::Load<LoopRoom>("Loops/Room2"));
        for (const auto& room : world->rooms)
            EXPECT_EQ(room->world, world) << room->ID;
        EXPECT_EQ(world->Path(), "Loops/World");
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        Resources::UnloadAll();
    }
}

TEST_F(AssetLoopsTest, AnItemAndItsTemplateSeeEachOther) {
    for (const char* first : {"Loops/Hammer", "Loops/HammerModel"}) {
        SCOPED_TRACE(first);
        LogCapture log;
        ASSERT_TRUE(Resources::LoadAny(first));
        std::shared_ptr<LoopTool> hammer = Resources::Load<LoopTool>("Loops/Hammer");
        std::shared_ptr<Template> model = Resources::Load<Template>("Loops/HammerModel");
        ASSERT_TRUE(hammer && model);
        EXPECT_EQ(hammer->model, model);
        // true includes inactive objects in the search.
        auto* holder = model->Root().GetComponentInChildren<ToolHolder>(true);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->tool, hammer);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        Resources::UnloadAll();
    }
}

// Members of a loop hold shared_ptrs to each other, so their counts never reach zero by
// themselves. Dropping the cache isn't enough; UnloadAll also has to break the links between them.
TEST_F(AssetLoopsTest, UnloadAllFreesEveryLoop) {
    struct Case {
        const char* first;
        std::vector<const char*> members;
    };
    const Case cases[] = {
        {"Loops/World", {"Loops/World", "Loops/Room1", "Loops/Room2"}},
        {"Loops/Room1", {"Loops/World", "Loops/Room1", "Loops/Room2"}},
        {"Loops/Hammer", {"Loops/Hammer", "Loops/HammerModel"}},
        {"Loops/HammerModel", {"Loops/Hammer", "Loops/HammerModel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        ASSERT_TRUE(Resources::LoadAny(c.first));
        // Weak pointers watch the assets without keeping them alive. The shared_ptr returned by
        // LoadAny below is a temporary that is gone after each statement, so no owner is left in
        // the test.
        std::vector<std::weak_ptr<Asset>> members;
        for (const char* path : c.members)
            members.push_back(Resources::LoadAny(path));
        Resources::UnloadAll();
        for (size_t i = 0; i < members.size(); ++i)
            EXPECT_TRUE(members[i].expired()) << c.members[i];
    }
}

TEST_F(AssetLoopsTest, ALoopBackToTheWrongTypeIsStillAnError) {
    LogCapture log;
    std::shared_ptr<LoopRoom> stray = Resources::Load<LoopRoom>("Loops/Stray");
    ASSERT_TRUE(stray);
    // The stray room names itself as its world. A room isn't a LoopWorld, so the field stays null,
    // while the room itself still loads.
    EXPECT_EQ(stray->world, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Stray.json: field \"world\": \"Loops/Stray\" is not of the field's type"));
}

}  // namespace
}  // namespace engine::testing
