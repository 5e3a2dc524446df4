/*
 * Pins down how reading a world description reports faults, to the exact line, field path and
 * wording, and that a sound text arrives with its values. Each row of a table makes one change to
 * a shared valid text; the parameterized test reads the result and compares the message of the
 * exception it gets. The rows find their place by searching that text, so an edit to it can move
 * the line numbers and piece indexes they expect.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/worldgen/DescriptionError.h"
#include "app/worldgen/WorldDescription.h"

namespace {

// One room with the three pieces every room needs and one of each other kind; each case below
// spoils one line of it.
constexpr const char* kValid = R"({
  "id": "w", "name": "W", "width": 5, "wallHeight": 8,
  "rooms": [
    {"id": "r1", "name": "Room 1", "length": 16, "pieces": [
      {"piece": "checkpoint", "at": [0, 0], "size": [5, 2]},
      {"piece": "start", "at": [2, 1], "facing": "east"},
      {"piece": "gate", "at": [1, 3], "size": [3, 1]},
      {"piece": "block", "at": [0, 5], "size": [5, 1], "height": 0.5},
      {"piece": "ladder", "at": [2, 6], "height": 3, "facing": "north"},
      {"piece": "forceVolume", "at": [0, 7], "height": 4, "facing": "up", "force": 20, "removeGravity": true},
      {"piece": "movingPlatform", "at": [1, 8], "size": [2, 2], "to": [3, 8], "toY": 2, "time": 3},
      {"piece": "door", "id": "door", "at": [0, 10], "size": [5, 1], "height": 3},
      {"piece": "toggleCollider", "at": [0, 11], "opens": "door"},
      {"piece": "socket", "id": "socket", "at": [1, 11], "item": "Datas/Items/Battery"},
      {"piece": "scanner", "at": [2, 11], "opens": "door", "power": "socket", "time": 2},
      {"piece": "pullableBox", "at": [3, 11]},
      {"piece": "itemSpot", "id": "spot", "at": [0, 12], "item": "Datas/Items/Key"},
      {"piece": "chest", "id": "chest", "at": [1, 12], "holds": "spot"},
      {"piece": "handPickup", "at": [2, 12], "hand": "Datas/GrabHands/Left"},
      {"piece": "rope", "at": [3, 12], "y": 4, "facing": "east"}
    ]}
  ]
})";

struct MalformedCase {
    const char* what;
    const char* find;     // a text of the valid description...
    const char* replace;  // ...written instead
    const char* error;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MalformedCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.what;
}

// Swaps one stretch of the valid text for another. When the stretch is not there, the test is
// marked as failed and the valid text comes back unchanged.
std::string Spoil(const MalformedCase& c) {
    std::string text = kValid;
    const size_t at = text.find(c.find);
    // An ASSERT macro would not compile here, since it returns without a value and this function
    // returns a string.
    EXPECT_NE(at, std::string::npos) << c.what << ": \"" << c.find << "\" is not in the description";
    // replace throws std::out_of_range when given npos, hence the second check.
    if (at != std::string::npos) text.replace(at, std::string(c.find).size(), c.replace);
    return text;
}

class MalformedDescription : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedDescription, NamesTheLineAndFieldOfTheFault) {
    const MalformedCase& c = GetParam();
    try {
        ReadWorldDescription(Spoil(c), "w.json");
        // Reached only when no exception came; without it a fault that is read as valid would pass
        // the test.
        ADD_FAILURE() << c.what << ": read without an error";
    } catch (const DescriptionError& error) {
        // Two C strings would be compared by address, so one side is made a std::string. An
        // exception of another type is not caught here, and GoogleTest reports it as a failure.
        EXPECT_EQ(std::string(error.what()), c.error) << c.what;
    }
}

const MalformedCase kMalformed[] = {
    {"broken syntax", R"("length": 16,)", R"("length": 16)",
     "w.json:4: syntax error while parsing object - unexpected string literal; expected '}'"},
    {"a cut-off file", "    ]}\n  ]\n}", "",
     "w.json:20: syntax error while parsing array - unexpected end of input; expected ']'"},
    {"a key twice", R"("width": 5,)", R"("width": 5, "width": 6,)",
     "w.json:2: \"width\" is given twice in one object"},
    {"a missing world field", R"("wallHeight": 8,)", "", "w.json:1: field \"wallHeight\": missing"},
    {"a world field of the wrong type", R"("width": 5)", R"("width": "5")",
     "w.json:2: field \"width\": expected a whole number"},
    {"a corridor too narrow", R"("width": 5)", R"("width": 2)",
     "w.json:2: field \"width\": expected a whole number from 3 to 10000"},
    {"an unknown world field", R"("wallHeight": 8,)", R"("wallHeight": 8, "sky": "blue",)",
     "w.json:2: field \"sky\": not a field of a world"},
    {"no rooms", R"("rooms": [)", R"("rooms": [], "old": [)", "w.json:3: field \"rooms\": must not be empty"},
    {"a room ID fit for no saved key", R"("id": "r1")", R"("id": "room 1")",
     "w.json:4: field \"rooms[0].id\": expected letters, digits and underscores"},
    {"an unknown piece", R"("piece": "block")", R"("piece": "stair")",
     "w.json:8: field \"rooms[0].pieces[3].piece\": expected one of start, checkpoint, gate, block, ledge, "
     "ladder, forceGround, forceVolume, movingPlatform, door, toggleCollider, socket, scanner, pullableBox, "
     "itemSpot, handPickup, chest, rope"},
    {"a misspelt piece field", R"("height": 0.5)", R"("heigth": 0.5)",
     "w.json:8: field \"rooms[0].pieces[3].height\": missing"},
    {"a field another kind has", R"("facing": "east")", R"("facing": "east", "height": 2)",
     "w.json:6: field \"rooms[0].pieces[1].height\": not a field of a start"},
    {"cells that are no cells", R"("at": [2, 1])", R"("at": [2.5, 1])",
     "w.json:6: field \"rooms[0].pieces[1].at\": expected [x, z], two whole numbers of cells"},
    {"a negative cell", R"("at": [2, 1])", R"("at": [-1, 1])",
     "w.json:6: field \"rooms[0].pieces[1].at\": expected cells of 0 or more"},
    {"an empty size", R"("size": [5, 1])", R"("size": [5, 0])",
     "w.json:8: field \"rooms[0].pieces[3].size\": expected cells of 1 or more"},
    {"a piece across the corridor's side", R"("at": [0, 5])", R"("at": [1, 5])",
     "w.json:8: field \"rooms[0].pieces[3].at\": the piece reaches outside its room"},
    {"a piece past the room's end", R"("at": [2, 6])", R"("at": [2, 16])",
     "w.json:9: field \"rooms[0].pieces[4].at\": the piece reaches outside its room"},
    {"a platform whose far end is outside", R"("to": [3, 8])", R"("to": [4, 8])",
     "w.json:11: field \"rooms[0].pieces[6].to\": the platform reaches outside its room"},
    {"a flat height", R"("height": 3)", R"("height": 0)",
     "w.json:9: field \"rooms[0].pieces[4].height\": expected a number above 0"},
    {"a negative height", R"("height": 3)", R"("height": -3)",
     "w.json:9: field \"rooms[0].pieces[4].height\": expected a number from 0 to 10000"},
    {"an unknown facing", R"("facing": "north")", R"("facing": "up north")",
     "w.json:9: field \"rooms[0].pieces[4].facing\": expected one of north, east, south, west, up"},
    {"a ladder facing up", R"("facing": "north")", R"("facing": "up")",
     "w.json:9: field \"rooms[0].pieces[4].facing\": a ladder cannot face up"},
    {"a missing platform time", R"(, "time": 3)", "",
     "w.json:11: field \"rooms[0].pieces[6].time\": missing"},
    {"a switch naming no door", R"("opens": "door"})", R"("opens": "dor"})",
     "w.json:13: field \"rooms[0].pieces[8].opens\": names no door of this room"},
    {"a scanner powered by a door", R"("power": "socket")", R"("power": "door")",
     "w.json:15: field \"rooms[0].pieces[10].power\": names no socket of this room"},
    {"a chest without an ID", R"("id": "chest", )", "",
     "w.json:18: field \"rooms[0].pieces[13].id\": missing"},
    {"an ID the generator names its own objects by", R"("id": "socket")", R"("id": "piece2")",
     "w.json:14: field \"rooms[0].pieces[9].id\": is a name the generator keeps for its own objects"},
    {"two pieces of one ID", R"("id": "spot")", R"("id": "door")",
     "w.json:17: field \"rooms[0].pieces[12].id\": another piece of this room has this ID"},
    {"two chests holding one item spot", R"({"piece": "handPickup")",
     R"({"piece": "chest", "id": "chest2", "at": [4, 12], "holds": "spot"}, {"piece": "handPickup")",
     "w.json:19: field \"rooms[0].pieces[14].holds\": another chest holds this item spot"},
    {"a room without a gate", R"({"piece": "gate", "at": [1, 3], "size": [3, 1]},)", "",
     "w.json:4: field \"rooms[0].pieces\": holds no gate; every room needs one"},
    {"a room with two starts", R"({"piece": "block")",
     R"({"piece": "start", "at": [0, 0]}, {"piece": "block")",
     "w.json:8: field \"rooms[0].pieces[3]\": a room has one start"},
    {"two rooms of one ID", R"(    ]}
  ])",
     R"(    ]},
    {"id": "r1", "name": "Room 2", "length": 3, "pieces": [{"piece": "checkpoint", "at": [0, 0]},
      {"piece": "start", "at": [0, 0]}, {"piece": "gate", "at": [0, 1]}]}
  ])",
     "w.json:22: field \"rooms[1].id\": another room has this ID"},
};

// Makes one test of each row, numbered by position, so a new row in the middle renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(WorldDescription, MalformedDescription, ::testing::ValuesIn(kMalformed));

TEST(WorldDescription, ReadsTheValidDescriptionWhole) {
    const WorldDescription world = ReadWorldDescription(kValid, "w.json");
    ASSERT_EQ(world.rooms.size(), 1u);
    const std::vector<Piece>& pieces = world.rooms[0].pieces;
    // Stops the test on a wrong count, since the indexes below could otherwise run past the end of
    // the vector.
    ASSERT_EQ(pieces.size(), 16u);
    // Pieces keep the order of the text: 5 is the force volume, 6 the moving platform, 10 the
    // scanner, 13 the chest and 14 the hand pickup.
    EXPECT_EQ(pieces[5].facing, Facing::Up);
    EXPECT_TRUE(pieces[5].removeGravity);
    EXPECT_EQ(pieces[6].to.x, 3);
    EXPECT_EQ(pieces[6].toY, 2);
    // References between pieces stay as the IDs the text gave.
    EXPECT_EQ(pieces[10].power, "socket");
    EXPECT_EQ(pieces[13].holds, "spot");
    EXPECT_EQ(pieces[14].hand, "Datas/GrabHands/Left");
}

}  // namespace
