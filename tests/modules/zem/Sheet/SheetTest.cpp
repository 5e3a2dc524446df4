/*
 * Covers sheet data from the outside in: looking up cells, parsing a reply, building the request
 * address and handling a request that fails. The request test steps real frames until the callback
 * arrives. The last test is separate and checks how ObjectsSort spaces the children of an object.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/WebClient.h"
#include "modules/zem/Sheet/SheetReader.h"
#include "modules/zem/Sort/ObjectsSort.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

TEST(SheetDataTest, LookupsTrimAndCountCells) {
    SheetData data;
    // Keys and values are trimmed, so " a " matches "a", and the first matching row wins.
    // GetValues joins the three-cell rows of a key in order and skips {"k", "5"}; GetValue gives
    // an empty string for a row without a second cell.
    data.values = {{" a ", " 1 "}, {"a", "2"}, {"k", "1", "2"}, {"k", "3", "4"}, {"k", "5"}, {"solo"}};
    EXPECT_EQ(data.GetValue("a"), "1");
    EXPECT_EQ(data.GetValue("k"), "1");
    EXPECT_EQ(data.GetValue("solo"), "");
    EXPECT_EQ(data.GetValues("k"), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_TRUE(data.GetValues("a").empty()) << "two-cell rows do not count";
}

TEST(SheetDataTest, ParsesTheServiceReplyAndRefusesAnythingElse) {
    const std::optional<SheetData> data = SheetData::Parse(
        R"({"range":"Sheet1!A1:B2","majorDimension":"ROWS","values":[["speed","4"],["name"]]})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->range, "Sheet1!A1:B2");
    EXPECT_EQ(data->GetValue("speed"), "4");
    // A number too large for a double makes the whole reply invalid, even in range, where a number
    // has no place anyway.
    for (const char* text :
         {"", "<html>", "[]", R"({"values":"x"})", R"({"values":[["speed",1e400]]})", R"({"range":-1e400})"})
        EXPECT_FALSE(SheetData::Parse(text)) << text;
}

TEST(SheetReaderTest, AddressPartsAreEscaped) {
    SheetReader::SetServiceBase("https://host/v4/spreadsheets/");
    // Slashes, question marks and ampersands inside the parts are escaped, so an id of "id/../x"
    // stays one path segment and the key cannot add a second query parameter.
    EXPECT_EQ(SheetReader::GetLink("k&ey", "id/../x", "Sheet 1?x=1"),
              "https://host/v4/spreadsheets/id%2F..%2Fx/values/Sheet%201%3Fx%3D1?key=k%26ey");
}

class SheetReaderRequestTest : public engine::testing::EngineFixture {
protected:
    SheetReaderRequestTest() { engine.AddSystem<engine::WebClient>(engine); }
};

TEST_F(SheetReaderRequestTest, FailedRequestCallsBackEmptyAndNeverLogsTheKey) {
    SheetReader::SetServiceBase("http://127.0.0.1:1/v4/spreadsheets/");
    engine::LogCapture log;
    std::optional<SheetData> answer;
    SheetReader::ReadFromSheet("SECRETKEY", "sheet", "Tab", [&](const SheetData& data) { answer = data; });
    // The engine clock is manual but the connection fails in real time, so each frame also sleeps
    // 1 ms. The limit of 2000 frames ends the wait if no callback comes.
    for (int frame = 0; frame < 2000 && !answer; ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->values.empty());
    EXPECT_TRUE(log.Contains("Request data from: http://127.0.0.1:1/v4/spreadsheets/sheet/values/Tab?key="));
    EXPECT_TRUE(log.Contains("Requested data from: "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sheet request failed"));
    // The address is logged up to "?key=" and the key itself must be in no entry, errors included.
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.text.find("SECRETKEY"), std::string::npos) << entry.text;
}

class ObjectsSortTest : public engine::testing::EngineFixture {};

TEST_F(ObjectsSortTest, RowsStartEndOrCentreOnZero) {
    struct Case {
        SortAnchor mode;
        std::vector<float> expected;
    };
    // With three children 2 apart the row is 4 long: First starts at 0, Middle starts at -4 / 2 =
    // -2, and Last starts at -4 to end at 0.
    const Case cases[] = {
        {SortAnchor::First, {0, 2, 4}},
        {SortAnchor::Middle, {-2, 0, 2}},
        {SortAnchor::Last, {-4, -2, 0}},
    };
    for (const Case& c : cases) {
        engine::GameObject* row = engine::GameObject::Create("Row");
        // The children start at y = 5 to show that sorting replaces the old position and does not
        // add to it.
        for (int i = 0; i < 3; ++i)
            engine::GameObject::Create("Pip", &row->transform())->transform().SetLocalPosition({0, 5, 0});
        auto& sort = row->AddComponent<ObjectsSort>();
        sort.sortMode = c.mode;
        sort.sortByX = true;
        sort.distanceBetweenX = 2;
        sort.sortByY = true;
        sort.distanceBetweenY = 2;
        sort.Sort();
        for (int i = 0; i < 3; ++i) {
            const engine::Vector3 p = row->transform().GetChild(i)->LocalPosition();
            EXPECT_EQ(p, (engine::Vector3{c.expected[i], c.expected[i], 0})) << "diagonal, z kept";
        }
    }
}

}  // namespace
}  // namespace ZemExtension
