/*
 * Checks remote configuration whose server is a JSON file in the data folder. Values pass through
 * three stages: defaults set by the program, a fetch that reads the file after a delay, and an
 * activation that makes the fetched values visible. Each stage reports through a callback on a
 * later frame, so the tests step the engine before looking at results. Failure cases must leave
 * the defaults in force, and a final table covers turning text into typed values.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/services/LocalRemoteConfig.h"
#include "tests/support/DataFolderFixture.h"

namespace engine {
namespace {

class LocalRemoteConfigTest : public testing::DataFolderFixture {
protected:
    // The braces used by callers give, in order, whether dependencies are available, the fetch
    // delay in seconds, and whether fetches are made to fail.
    LocalRemoteConfig& Service(ServiceSettings::RemoteConfig settings) {
        return engine.AddSystem<LocalRemoteConfig>(engine, settings, dataFolder);
    }

    // Defaults, then a zero-age fetch; returns how many seconds the fetch took to report.
    double SetDefaultsAndFetch(LocalRemoteConfig& remote) {
        remote.SetDefaults(
            {{"level", 1}, {"use_rate", false}, {"booster_time", 1.5f}, {"rules", std::string()}}, [] {});
        Step();
        bool fetched = false;
        remote.Fetch(0, [&] { fetched = true; });
        EXPECT_FALSE(fetched) << "never inside the call";
        double seconds = 0;
        // The ten second limit keeps a fetch that never reports from hanging the test. Time
        // advances in 0.1 s steps, so the result can exceed the real delay by about one step,
        // which the caller's tolerance of 0.15 allows for.
        while (!fetched && seconds < 10) {
            Step(1, 0.1);
            seconds += 0.1;
        }
        return seconds;
    }
};

TEST_F(LocalRemoteConfigTest, AFetchSucceedsAfterItsDelayAndActivationBringsTheServerValues) {
    // The value of rules is itself JSON inside a string, so its quotes are escaped here and must
    // come back unescaped.
    WriteFile(LocalRemoteConfig::FileName,
              R"({"level": 7, "rules": "{\"MaxClickFull\": 0}", "extra": true})");
    auto& remote = Service({true, 1.0, false});
    EXPECT_NEAR(SetDefaultsAndFetch(remote), 1.0, 0.15);
    EXPECT_EQ(remote.LastFetchStatus(), FetchStatus::Success);
    EXPECT_EQ(remote.GetValue("level").Source(), ValueSource::Default)
        << "fetched values wait for activation";
    // Starts empty so that a callback that never ran can be told apart from one that reported
    // false.
    std::optional<bool> activated;
    remote.Activate([&](bool changed) { activated = changed; });
    Step();
    EXPECT_EQ(activated, true);
    EXPECT_EQ(remote.GetValue("level").AsLong(), 7);
    EXPECT_EQ(remote.GetValue("level").Source(), ValueSource::Remote);
    EXPECT_EQ(remote.GetValue("rules").Text(), R"({"MaxClickFull": 0})");
    // The server file has no such key, so the default stays visible next to the activated values.
    EXPECT_EQ(remote.GetValue("booster_time").AsDouble(), 1.5);
    EXPECT_EQ(remote.GetValue("booster_time").Source(), ValueSource::Default);
    // A key in neither the defaults nor the server file still gives a value, marked as static.
    EXPECT_EQ(remote.GetValue("unknown").Source(), ValueSource::Static);
    std::vector<std::string> keys;
    for (const auto& [key, value] : remote.AllValues())
        keys.push_back(key);
    // Defaults and server values are merged in key order, including extra, which has no default.
    EXPECT_EQ(keys, (std::vector<std::string>{"booster_time", "extra", "level", "rules", "use_rate"}));
}

struct FailingFetchCase {
    const char* name;
    const char* serverFile;  // nullptr: none
    bool fetchFails;
};

class FailingFetchTest : public LocalRemoteConfigTest,
                         public ::testing::WithParamInterface<FailingFetchCase> {};

TEST_P(FailingFetchTest, FailsAndKeepsTheDefaults) {
    // With no file written, the fetch has nothing to read and must fail.
    if (GetParam().serverFile) WriteFile(LocalRemoteConfig::FileName, GetParam().serverFile);
    auto& remote = Service({true, 0.5, GetParam().fetchFails});
    SetDefaultsAndFetch(remote);
    EXPECT_EQ(remote.LastFetchStatus(), FetchStatus::Failure);
    std::optional<bool> activated;
    remote.Activate([&](bool changed) { activated = changed; });
    Step();
    // Activation still calls back after a failed fetch, reporting that nothing changed.
    EXPECT_EQ(activated, false);
    EXPECT_EQ(remote.GetValue("level").AsLong(), 1);
    EXPECT_EQ(remote.GetValue("use_rate").AsBool(), false);
}

// The first row has a valid file with level 7, so seeing level 1 afterwards proves the forced
// failure kept it out.
INSTANTIATE_TEST_SUITE_P(Causes, FailingFetchTest,
                         ::testing::Values(FailingFetchCase{"SetToFail", R"({"level": 7})", true},
                                           FailingFetchCase{"NoServerFile", nullptr, false},
                                           FailingFetchCase{"MalformedServerFile", R"({"level": )", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalRemoteConfigTest, AnUnavailableDependencyIsReportedOnALaterFrame) {
    auto& remote = Service({false, 0, false});
    std::optional<DependencyStatus> status;
    remote.CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
    EXPECT_FALSE(status);
    Step();
    EXPECT_EQ(status, DependencyStatus::Unavailable);
}

// An empty optional means the text cannot be read as that type.
struct ConversionCase {
    const char* text;
    std::optional<bool> asBool;
    std::optional<int64_t> asLong;
    std::optional<double> asDouble;
};

TEST(RemoteConfigValueTest, ReadsTheTextAsEachType) {
    // The whole text has to fit the type, so "12abc" gives nothing instead of 12. Booleans accept
    // 1, 0 and words whatever their case, but not 12; "1.5" is a double and not an integer, and
    // "inf" is refused as a number.
    const ConversionCase cases[] = {
        {"12", std::nullopt, 12, 12.0},
        {"1", true, 1, 1.0},
        {"0", false, 0, 0.0},
        {"1.5", std::nullopt, std::nullopt, 1.5},
        {"TRUE", true, std::nullopt, std::nullopt},
        {"off", false, std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"-3", std::nullopt, -3, -3.0},
        {"inf", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        RemoteConfigValue value(c.text, ValueSource::Remote);
        EXPECT_EQ(value.AsBool(), c.asBool) << c.text;
        EXPECT_EQ(value.AsLong(), c.asLong) << c.text;
        EXPECT_EQ(value.AsDouble(), c.asDouble) << c.text;
    }
}

}  // namespace
}  // namespace engine
