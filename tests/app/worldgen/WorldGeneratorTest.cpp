/*
 * Checks the step that turns world descriptions into files, held as a map from relative path to
 * text. One test compares the output with the shipped content; the others build small worlds
 * through the real reader and look at single fields or at refusals.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "app/worldgen/WorldDescription.h"
#include "app/worldgen/WorldGenerator.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Reads in binary so that line ends stay as they are. A file that cannot be opened gives an empty
// string, which then fails the comparison instead of stopping the loop.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A world of rooms "<id>_1", "<id>_2"... with only the pieces every room needs.
WorldDescription SmallWorld(const std::string& id, const std::string& name, int rooms) {
    // The ID and name go into the JSON unescaped, so they must not contain quotes or backslashes.
    // The room count must be at least 1, because the reader refuses an empty list.
    std::string text =
        R"({"id": ")" + id + R"(", "name": ")" + name + R"(", "width": 3, "wallHeight": 5, "rooms": [)";
    for (int i = 1; i <= rooms; ++i) {
        text += std::string(i > 1 ? "," : "") + R"({"id": ")" + id + "_" + std::to_string(i) +
                R"(", "name": "Room", "length": 2, "pieces": [{"piece": "checkpoint", "at": [0, 0]},
                {"piece": "start", "at": [1, 0]}, {"piece": "gate", "at": [1, 1]}]})";
    }
    return ReadWorldDescription(text + "]}", name + ".json");
}

Json Fields(const GeneratedFiles& files, const std::string& path) {
    auto file = files.find(path);
    // Throwing puts the absent path in the test report; dereferencing end() would be undefined.
    if (file == files.end()) throw std::runtime_error(path + " was not generated");
    return Json::parse(file->second)["fields"];
}

TEST(WorldGenerator, TheShippedWorldIsWhatItsDescriptionMakes) {
    const fs::path content = CONTENT_DIR;
    const GeneratedFiles files =
        GenerateWorlds({ReadWorldDescription(ReadText(content / "src/world1.json"), "world1.json")});
    // EXPECT_EQ would print both texts on a mismatch; this prints just the path.
    for (const auto& [path, text] : files)
        EXPECT_TRUE(ReadText(content / path) == text) << path << " is out of date: run app/worldgen again";
}

TEST(WorldGenerator, ListsTheWorldsInOrderAndOpensOnlyTheFirstWorldAndRoom) {
    const GeneratedFiles files = GenerateWorlds({SmallWorld("a", "A", 2), SmallWorld("b", "B", 1)});
    EXPECT_EQ(Fields(files, "Resources/Datas/_List/Worlds.json")["Datas"],
              Json::parse(R"(["Datas/Worlds/A", "Datas/Worlds/B"])"));
    EXPECT_EQ(Fields(files, "Resources/Datas/Worlds/A.json")["Datas"],
              Json::parse(R"(["Datas/Worlds/A/Room1", "Datas/Worlds/A/Room2"])"));
    EXPECT_EQ(Fields(files, "Resources/Datas/Worlds/A.json")["DefaultUnlock"], true);
    EXPECT_EQ(Fields(files, "Resources/Datas/Worlds/B.json")["DefaultUnlock"], false);
    EXPECT_EQ(Fields(files, "Resources/Datas/Worlds/A/Room1.json")["DefaultUnlocked"], true);
    EXPECT_EQ(Fields(files, "Resources/Datas/Worlds/A/Room2.json")["DefaultUnlocked"], false);
    // The first room of the second world stays locked too: being first in its own world is not
    // enough.
    EXPECT_EQ(Fields(files, "Resources/Datas/Worlds/B/Room1.json")["DefaultUnlocked"], false);
    // Room1 is 2 long, and Room2 is placed at z 2, right behind it.
    EXPECT_EQ(Fields(files, "Resources/Datas/Worlds/A/Room2.json")["ScenePosition"]["z"], 2.0);
    EXPECT_TRUE(files.count("Scenes/B.json"));
}

TEST(WorldGenerator, RefusesWorldsWhoseSavedKeysOrScenesWouldCollide) {
    struct Case {
        const char* what;
        WorldDescription second;
    };
    WorldDescription sharedRoom = SmallWorld("b", "B", 1);
    // Changed after reading, because SmallWorld calls this room "b_1"; "a_1" is the room of the
    // world it is paired with below.
    sharedRoom.rooms[0].id = "a_1";
    const Case cases[] = {
        {"the same world ID", SmallWorld("a", "B", 1)},
        {"the same scene name", SmallWorld("b", "A", 1)},
        {"a room ID of the other world", sharedRoom},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(GenerateWorlds({SmallWorld("a", "A", 1), c.second}), std::invalid_argument) << c.what;
    }
}

}  // namespace
