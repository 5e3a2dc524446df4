/*
 * Stores values through the typed helpers of PlayerPrefsExtension and the named settings of
 * PlayerDatas, then checks both the raw entry in engine::Prefs and the value read back. The
 * fixture gives each test an empty in-memory store. Missing or damaged entries must give the
 * caller's default, and LogCapture counts the warnings that damage causes. The last test checks
 * the colour tag that ZemLogger writes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "modules/zem/Prefs/PlayerDatas.h"
#include "modules/zem/Prefs/PlayerPrefsExtension.h"
#include "modules/zem/Prefs/ZemLogger.h"

namespace ZemExtension {
namespace {

using namespace PlayerPrefsExtension;

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The UTC offsets expected below hold only for Berlin time, and tzset makes the C library take
    // up the changed TZ. The in-memory store is chosen before DeleteAll so that the wipe applies
    // to that store.
    PlayerPrefsTest() {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
    }
};

TEST_F(PlayerPrefsTest, BoolReadsTrueOnlyForOne) {
    struct Case {
        int stored;
        bool expected;
    };
    // The default passed is true, so a false result for 0, 2 or -1 can only come from the stored
    // number.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        engine::Prefs::SetInt("flag", c.stored);
        EXPECT_EQ(GetBool("flag", true), c.expected) << c.stored;
    }
    EXPECT_TRUE(GetBool("absent", true));
    EXPECT_FALSE(GetBool("absent", false));
    SetBool("written", true);
    EXPECT_EQ(engine::Prefs::GetInt("written"), 1);
}

TEST_F(PlayerPrefsTest, LocalDatesRoundTripAsNegativeUtcTicksAcrossDaylightSaving) {
    // Winter, summer, and either side of the spring change in Berlin.
    const DateTime dates[] = {
        DateTime(2026, 1, 15, 12, 30, 5, DateTimeKind::Local),
        DateTime(2026, 7, 1, 23, 59, 59, DateTimeKind::Local),
        DateTime(2026, 3, 29, 1, 59, 0, DateTimeKind::Local),
        DateTime(2026, 3, 29, 3, 1, 0, DateTimeKind::Local),
    };
    for (const DateTime& date : dates) {
        SetDateTime("when", date);
        const std::string text = engine::Prefs::GetString("when");
        // A local time is stored with its top bit set, which makes the 64-bit number negative.
        // With position 0, rfind tests only the start of the text.
        ASSERT_EQ(text.rfind("{\"value\":-", 0), 0u) << text;
        const DateTime back = GetDateTime("when", DateTime());
        EXPECT_EQ(back.Ticks(), date.Ticks()) << text;
        EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    }
    // The stored ticks are UTC: one hour behind in winter, two in summer.
    SetDateTime("when", dates[0]);
    const DateTime winterUtc = DateTime(2026, 1, 15, 11, 30, 5);
    // The prefix {"value": is 9 characters long, so substr(9) starts at the minus sign, and stoll
    // stops at the closing brace.
    const int64_t bits = std::stoll(engine::Prefs::GetString("when").substr(9));
    // The mask drops the two kind bits at the top and leaves the ticks: 12:30:05 in Berlin in
    // January is stored as 11:30:05 UTC.
    EXPECT_EQ(static_cast<int64_t>(static_cast<uint64_t>(bits) & 0x3FFFFFFFFFFFFFFFull), winterUtc.Ticks());
    SetDateTime("when", dates[1]);
    EXPECT_EQ(
        DateTime::FromBinary(std::stoll(engine::Prefs::GetString("when").substr(9))).ToUniversalTime().Hour(),
        21);
}

TEST_F(PlayerPrefsTest, OtherDateKindsKeepTheirOwnTicks) {
    const DateTime utc(2020, 2, 29, 6, 0, 0, DateTimeKind::Utc);
    SetDateTime("utc", utc);
    // Bit 62 marks a UTC time and the ticks go in unchanged. A default DateTime has no kind bits
    // and zero ticks, so it is stored as plain 0.
    EXPECT_EQ(engine::Prefs::GetString("utc"),
              "{\"value\":" + std::to_string(utc.Ticks() | (1ll << 62)) + "}");
    EXPECT_EQ(GetDateTime("utc", DateTime()).Kind(), DateTimeKind::Utc);
    SetDateTime("plain", DateTime());
    EXPECT_EQ(engine::Prefs::GetString("plain"), "{\"value\":0}");
}

TEST_F(PlayerPrefsTest, AbsentEmptyOrDamagedDatesGiveTheDefault) {
    const DateTime fallback(2001, 2, 3);
    engine::LogCapture log;
    EXPECT_EQ(GetDateTime("absent", fallback), fallback);
    // 1e400 and -1e400 are beyond a double, while 1e30 fits a double but not the 64-bit integer
    // that holds a date.
    for (const char* text : {"", "not json", "{\"value\":\"x\"}", "[1]", "{\"value\":", "{\"value\":1e400}",
                             "{\"value\":-1e400}", "{\"value\":1e30}"}) {
        engine::Prefs::SetString("damaged", text);
        EXPECT_EQ(GetDateTime("damaged", fallback), fallback) << text;
    }
    EXPECT_EQ(PlayerDatas::LastTimeLogin().Year(), 1);
    // Eight texts are tried, but the empty one counts as no value and the missing keys stay silent
    // too, which leaves 7 warnings.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 7);
}

TEST_F(PlayerPrefsTest, VectorComponentsFallBackOneByOne) {
    engine::Prefs::SetFloat("pos_x", 4);
    EXPECT_EQ(GetVector3("pos", {1, 2, 3}), (engine::Vector3{4, 2, 3}));
    SetVector3("pos", {7, 8, 9});
    EXPECT_EQ(engine::Prefs::GetFloat("pos_z"), 9);
    EXPECT_EQ(GetVector3("pos", {}), (engine::Vector3{7, 8, 9}));
}

TEST_F(PlayerPrefsTest, ColoursAreStoredAsUpperCaseRgbaHex) {
    struct Case {
        engine::Color color;
        const char* text;
    };
    // 0.5 * 255 is 127.5, which rounds to 128, or 80 in hex. 2 and -1 clamp to FF and 00, and 0.2
    // * 255 is 51, or 33 in hex.
    const Case cases[] = {
        {{1, 0, 0, 0.5f}, "#FF000080"},
        {{2, -1, 0.2f, 1}, "#FF0033FF"},  // clamped, rounded
        {{0, 0, 0, 0}, "#00000000"},
    };
    for (const Case& c : cases) {
        SetColor("tint", c.color);
        EXPECT_EQ(engine::Prefs::GetString("tint"), c.text);
        // Texts are compared, not colours, because 8 bits a channel lose precision: 0.5 comes back
        // as 128/255.
        SetColor("copy", GetColor("tint", {}));
        EXPECT_EQ(engine::Prefs::GetString("copy"), c.text) << "reads back to the same text";
    }
    const engine::Color fallback{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(GetColor("absent", fallback), fallback);
    engine::Prefs::SetString("tint", "#XYZ");
    EXPECT_EQ(GetColor("tint", fallback), fallback);
}

TEST_F(PlayerPrefsTest, SettingsUseTheirKeysAndDefaults) {
    EXPECT_TRUE(PlayerDatas::CanVibrate());
    EXPECT_FALSE(PlayerDatas::IsRatedApp());
    EXPECT_EQ(PlayerDatas::RateCount(), 0);
    EXPECT_EQ(PlayerDatas::DayLogin(), 0);
    std::vector<bool> heard;
    auto token =
        PlayerDatas::OnChangeVibrateSettingCallback().Subscribe([&](bool value) { heard.push_back(value); });
    PlayerDatas::SetCanVibrate(false);
    PlayerDatas::SetIsRatedApp(true);
    PlayerDatas::SetRateCount(3);
    PlayerDatas::SetDayLogin(2);
    EXPECT_EQ(heard, (std::vector<bool>{false}));
    // A default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::Prefs::GetInt("can_vibrate", -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt("is_rated_app"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("rate_count"), 3);
    EXPECT_EQ(engine::Prefs::GetInt("day_login"), 2);
    // The handler holds a reference to heard, so it is removed before that vector goes out of
    // scope.
    PlayerDatas::OnChangeVibrateSettingCallback().Unsubscribe(token);
}

// Fields gives each member its JSON key, and the order of the calls is the order of the keys in
// the stored text.
struct Progress {
    int stage = 0;
    std::string name;
    std::vector<float> times;
    void Fields(engine::FieldVisitor& v) {
        v.Field("stage", stage);
        v.Field("name", name);
        v.Field("times", times);
    }
};

TEST_F(PlayerPrefsTest, RecordsRoundTripAsCompactJsonWithNonFiniteFloats) {
    SetValue("progress", Progress{3, "Bob", {1.5f}});
    EXPECT_EQ(engine::Prefs::GetString("progress"), "{\"stage\":3,\"name\":\"Bob\",\"times\":[1.5]}");
    const Progress back = GetValue("progress", Progress{});
    EXPECT_EQ(back.stage, 3);
    EXPECT_EQ(back.name, "Bob");
    EXPECT_EQ(back.times, (std::vector<float>{1.5f}));

    const float inf = std::numeric_limits<float>::infinity();
    engine::LogCapture log;
    // JSON numbers cannot express infinity or NaN, so these values need a form of their own that
    // reads back without a warning.
    SetValue("progress", Progress{4, "Ann", {inf, -inf, std::numeric_limits<float>::quiet_NaN()}});
    const Progress odd = GetValue("progress", Progress{});
    EXPECT_EQ(odd.name, "Ann");
    ASSERT_EQ(odd.times.size(), 3u);
    EXPECT_EQ(odd.times[0], inf);
    EXPECT_EQ(odd.times[1], -inf);
    EXPECT_TRUE(std::isnan(odd.times[2]));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(PlayerPrefsTest, DamagedRecordsKeepWhatReadsAndWarnOnceNamingTheRest) {
    struct Case {
        const char* text;
        int stage;
        const char* name;
        const char* warning;  // empty: none
    };
    // A text that does not parse, or holds a number past a double such as 1e400, gives the whole
    // fallback, so even Bob is lost. A member that parses but does not fit its type falls back
    // alone: "three" leaves stage at 9 while Bob is read, and 1e39 is too big for a float. A
    // member left out keeps its default silently.
    const Case cases[] = {
        {"", 9, "default", ""},
        {"{", 9, "default", "malformed JSON"},
        {"{\"stage\":1e400,\"name\":\"Bob\"}", 9, "default", "number overflow"},
        {"{\"stage\":\"three\",\"name\":\"Bob\"}", 9, "Bob", "\"stage\""},
        {"{\"stage\":3,\"name\":\"Bob\",\"times\":[1e39]}", 3, "Bob", "\"times[0]\""},
        {"{\"stage\":3}", 3, "default", ""},
    };
    const Progress fallback{9, "default", {}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Prefs::SetString("progress", c.text);
        engine::LogCapture log;
        const Progress read = GetValue("progress", fallback);
        EXPECT_EQ(read.stage, c.stage);
        EXPECT_EQ(read.name, c.name);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), *c.warning ? 1 : 0);
        EXPECT_TRUE(!*c.warning || log.Contains(engine::LogLevel::Warning, c.warning));
    }
    EXPECT_EQ(GetValue("absent", fallback).stage, 9);
}

TEST(ZemLoggerTest, WritesOneColourMarkedInfoLine) {
    engine::LogCapture log;
    // The alpha of 0.2 is dropped: the tag holds red, green and blue only.
    ZemLogger::Log("abc", {1, 0, 0, 0.2f});
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log.Entries()[0].text, "<color=#FF0000>abc</color>");
}

}  // namespace
}  // namespace ZemExtension
