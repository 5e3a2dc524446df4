/*
 * Checks how records turn into JSON text and back. A record lists its members in Fields, and that
 * one list serves both directions: ToJson writes in its order and FromJson looks members up by its
 * names. A read returns a value and an error text separately, and both can be set: a bad member is
 * reported while the rest is kept. Only text that can't be read as a JSON object at all gives no
 * value.
 */
#include "engine/data/JsonRecord.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace engine {
namespace {

struct DateRecord {
    int64_t value = 0;
    void Fields(FieldVisitor& v) { v.Field("value", value); }
};

// Stored as its number, so Calm is 0 and Angry is 1; reordering the names would change what
// written text means.
enum class Mood { Calm, Angry };

struct Inner {
    int count = 0;
    void Fields(FieldVisitor& v) { v.Field("count", count); }
};

struct EveryKind {
    bool flag = false;
    int number = 0;
    float ratio = 0;
    double precise = 0;
    std::string name;
    Mood mood = Mood::Calm;
    Vector3 position{};
    Color tint{};
    Inner inner;
    std::vector<int> list;
    std::vector<Inner> records;
    // The order here is the order in the text, and the exact strings compared below depend on it.
    void Fields(FieldVisitor& v) {
        v.Field("flag", flag);
        v.Field("number", number);
        v.Field("ratio", ratio);
        v.Field("precise", precise);
        v.Field("name", name);
        v.Field("mood", mood);
        v.Field("position", position);
        v.Field("tint", tint);
        v.Field("inner", inner);
        v.Field("list", list);
        v.Field("records", records);
    }
};

TEST(JsonRecordTest, SixtyFourBitValuesAreWrittenExactlyAndReadBack) {
    struct Case {
        int64_t value;
        const char* text;
    };
    // The 64-bit limits show whether a value passes through a double on the way: INT64_MAX would
    // round up to 9223372036854775808, one more than the type can hold.
    const Case cases[] = {
        {-8585923412547645440, R"({"value":-8585923412547645440})"},
        {INT64_MIN, R"({"value":-9223372036854775808})"},
        {INT64_MAX, R"({"value":9223372036854775807})"},
        {0, R"({"value":0})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToJson(DateRecord{c.value}), c.text);
        JsonResult<DateRecord> read = FromJson<DateRecord>(c.text);
        ASSERT_TRUE(read.value) << c.text;
        EXPECT_EQ(read.value->value, c.value);
        EXPECT_EQ(read.error, "");
    }
}

TEST(JsonRecordTest, FieldsAreWrittenInOrderWithShortestFloatsAndRoundTrip) {
    EveryKind record;
    record.flag = true;
    record.number = -7;
    record.ratio = 0.1f;
    record.precise = 0.1;
    record.name = "say \"hi\"";
    record.mood = Mood::Angry;
    record.position = {1.5f, -2.0f, 1e-7f};
    record.tint = {1, 0, 0, 0.5f};
    record.inner.count = 3;
    record.list = {1, 2};
    record.records = {{4}, {5}};
    std::string text = ToJson(record);
    // Floats use the fewest digits that read back to the same value, so 0.1f is "0.1" and not its
    // longer double expansion. Whole floats keep ".0", which sets them apart from integers.
    EXPECT_EQ(text, R"({"flag":true,"number":-7,"ratio":0.1,"precise":0.1,"name":"say \"hi\"","mood":1,)"
                    R"("position":{"x":1.5,"y":-2.0,"z":1e-07},"tint":{"r":1.0,"g":0.0,"b":0.0,"a":0.5},)"
                    R"("inner":{"count":3},"list":[1,2],"records":[{"count":4},{"count":5}]})");

    JsonResult<EveryKind> read = FromJson<EveryKind>(text);
    ASSERT_TRUE(read.value);
    EXPECT_EQ(read.error, "");
    // Writing the copy again compares every field at once; the records have no equality operator.
    EXPECT_EQ(ToJson(*read.value), text);
    EXPECT_EQ(read.value->ratio, 0.1f);
    EXPECT_EQ(read.value->position.z, 1e-7f);
}

TEST(JsonRecordTest, TextThatIsNotUtf8IsWrittenWithReplacements) {
    EveryKind record;
    // The byte 0xFF never occurs in UTF-8. It is replaced by U+FFFD, the three bytes expected
    // below, so the text stays valid JSON and the rest of the name survives.
    record.name = "bad \xff byte";
    std::string text = ToJson(record);
    JsonResult<EveryKind> read = FromJson<EveryKind>(text);
    ASSERT_TRUE(read.value);
    EXPECT_EQ(read.value->name, "bad \xEF\xBF\xBD byte");
}

TEST(JsonRecordTest, AbsentMembersKeepDefaultsAndWrongOnesAreNamed) {
    // 2.5 isn't cut down to 2 for an int field, and the bad list element keeps its place as 0, so
    // the 3 after it doesn't move up. The unknown member doesn't stop the read.
    JsonResult<EveryKind> read = FromJson<EveryKind>(
        R"({"number":"seven","name":"kept","inner":{"count":2.5},"list":[1,"x",3],"extra":1})");
    ASSERT_TRUE(read.value);
    EXPECT_EQ(read.value->number, 0);
    EXPECT_EQ(read.value->name, "kept");
    EXPECT_EQ(read.value->inner.count, 0);
    EXPECT_EQ(read.value->list, (std::vector<int>{1, 0, 3}));
    EXPECT_NE(read.error.find("\"number\""), std::string::npos) << read.error;
    EXPECT_NE(read.error.find("\"inner.count\""), std::string::npos) << read.error;
    EXPECT_NE(read.error.find("\"list[1]\""), std::string::npos) << read.error;

    // One above INT64_MAX. The value stays at its default and doesn't wrap to a negative number.
    JsonResult<DateRecord> outOfRange = FromJson<DateRecord>(R"({"value":9223372036854775808})");
    ASSERT_TRUE(outOfRange.value);
    EXPECT_EQ(outOfRange.value->value, 0);
    EXPECT_NE(outOfRange.error.find("out of range"), std::string::npos);
}

TEST(JsonRecordTest, BadMembersAreNamedOnceAndEverythingElseIsKept) {
    struct Case {
        const char* member;
        const char* field;
    };
    // A float ends near 3.4e38, so 1e39 and -3.5e38 are both outside. 2 is just past the last
    // Mood. 4294967296 is 2^32, which would turn into 0, a valid Calm, if it were cut to 32 bits
    // before the check.
    const Case cases[] = {
        {R"("ratio":1e39)", "\"ratio\": number out of a float's range"},
        {R"("ratio":-3.5e38)", "\"ratio\": number out of a float's range"},
        {R"("position":{"x":1,"y":1e300})", "\"position.y\": number out of a float's range"},
        {R"("ratio":"Inf")", "\"ratio\": expected a number"},
        {R"("mood":2)", "\"mood\": 2 is no value of the field's enum"},
        {R"("mood":-1)", "\"mood\": -1 is no value"},
        {R"("mood":4294967296)", "\"mood\": integer out of range"},
        {R"("records":[{"count":1},{"count":1e10}])", "\"records[1].count\""},
    };
    // Values unlike the type's own defaults, so a field that was reset shows up as different from
    // one that was kept.
    EveryKind start;
    start.ratio = 0.25f;
    start.mood = Mood::Angry;
    start.position = {7, 8, 9};
    start.records = {{5}, {6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        JsonResult<EveryKind> read = FromJson(std::string(R"({"name":"kept",)") + c.member + "}", start);
        ASSERT_TRUE(read.value);
        EXPECT_NE(read.error.find(c.field), std::string::npos) << read.error;
        // Several errors are joined with ";", so its absence means there is just one.
        EXPECT_EQ(read.error.find(';'), std::string::npos) << "one error only: " << read.error;
        // Builds what should remain: only the good parts of the bad member change. For the
        // position, x becomes 1, y keeps 8 because its number failed, and z keeps 9 because it was
        // absent.
        EveryKind expected = start;
        expected.name = "kept";
        if (std::string_view(c.member).starts_with(R"("position")")) expected.position.x = 1;
        if (std::string_view(c.member).starts_with(R"("records")")) expected.records[0].count = 1;
        EXPECT_EQ(ToJson(*read.value), ToJson(expected));
    }
}

// JSON has no number form for infinity or NaN, so they are written as quoted words, which float
// fields accept when read. The "Inf" refused in the test above isn't one of those words.
TEST(JsonRecordTest, NonFiniteFloatsAreWrittenAsTextsThatReadBack) {
    EveryKind record;
    record.ratio = std::numeric_limits<float>::infinity();
    record.precise = -std::numeric_limits<double>::infinity();
    record.tint.a = std::numeric_limits<float>::quiet_NaN();
    record.number = 4;
    std::string text = ToJson(record);
    EXPECT_NE(text.find(R"("ratio":"Infinity","precise":"-Infinity")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("a":"NaN")"), std::string::npos) << text;
    JsonResult<EveryKind> read = FromJson<EveryKind>(text);
    ASSERT_TRUE(read.value);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.value->ratio, record.ratio);
    EXPECT_EQ(read.value->precise, record.precise);
    // NaN compares unequal even to itself, so EXPECT_EQ would fail here.
    EXPECT_TRUE(std::isnan(read.value->tint.a));
    EXPECT_EQ(read.value->number, 4);
}

TEST(JsonRecordTest, MalformedTextIsAnErrorValue) {
    // Nesting this deep has to come back as an error and not exhaust the stack. The string must
    // outlive the array below, which keeps only a pointer to its characters.
    const std::string deep(100000, '[');
    // "[1]", "null" and a bare string are valid JSON but not objects. 1e400 is too large even for
    // a double and fails the whole text, although "l" is no field of the record; 1e39 for a float
    // field above costs only that field.
    const char* cases[] = {"",
                           "{",
                           "{\"value\":}",
                           "[1]",
                           "null",
                           "\"text\"",
                           "{\"value\":1}trailing",
                           deep.c_str(),
                           "{\"l\":1e400}",
                           "{\"l\":-1e400}"};
    for (const char* text : cases) {
        JsonResult<DateRecord> read = FromJson<DateRecord>(text);
        EXPECT_FALSE(read.value) << text;
        EXPECT_FALSE(read.error.empty()) << text;
    }
}

}  // namespace
}  // namespace engine
