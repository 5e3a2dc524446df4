/*
 * Loads service settings from a data folder and from the bundled content, and checks how the two
 * combine. Fields named in the user's file win, and the others keep their bundled values. With no
 * file, the bundled one is copied into the data folder; with a bad file, the whole of it is
 * dropped and one error is logged. The error count comes from a LogCapture made before the load.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/services/ServiceSettings.h"
#include "tests/support/DataFolderFixture.h"

namespace engine {
namespace {

class ServiceSettingsTest : public testing::DataFolderFixture {
protected:
    ServiceSettings Load() { return ServiceSettings::Load(dataFolder, Application::ContentPath()); }
};

// The bundled file's values that the cases below check for.
void ExpectBundledDefaults(const ServiceSettings& s) {
    // These numbers repeat the bundled file, so a change to one of them there must be made here
    // too.
    EXPECT_DOUBLE_EQ(s.ads.showSeconds, 5);
    EXPECT_DOUBLE_EQ(s.ads.formats[1].fillRate, 0.9);
    EXPECT_DOUBLE_EQ(s.remoteConfig.fetchSeconds, 1);
    EXPECT_EQ(s.urls.opener, "xdg-open");
    EXPECT_EQ(s.urls.storeScheme, "https");
    EXPECT_EQ(s.urls.storeHost, "store.example");
}

TEST_F(ServiceSettingsTest, AValidFileOverridesOnlyWhatItNames) {
    WriteFile(ServiceSettings::FileName,
              R"({"ads": {"rewarded": {"fillRate": 0}}, "remoteConfig": {"fetchFails": true}})");
    LogCapture log;
    ServiceSettings s = Load();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // The "rewarded" section lands in formats[2]. A fill rate of 0 is a real value at the low end
    // and is not taken for a missing one.
    EXPECT_DOUBLE_EQ(s.ads.formats[2].fillRate, 0);
    EXPECT_DOUBLE_EQ(s.ads.formats[2].loadSeconds, 2);  // bundled, beside the overridden field
    EXPECT_TRUE(s.remoteConfig.fetchFails);
    EXPECT_DOUBLE_EQ(s.ads.showSeconds, 5);
}

TEST_F(ServiceSettingsTest, AFirstStartCopiesTheBundledFileWithoutAnError) {
    LogCapture log;
    ServiceSettings s = Load();
    ExpectBundledDefaults(s);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(std::filesystem::exists(dataFolder / ServiceSettings::FileName));
    // The second load finds the copy that the first one wrote. The log still counts from before
    // the first load, so the last check covers both.
    s = Load();
    ExpectBundledDefaults(s);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the copy reads back";
}

// The name becomes the test's name, the text is written as the settings file, and the problem is a
// part of the error message that must be logged.
struct BadFileCase {
    const char* name;
    const char* text;
    const char* problem;
};

class ServiceSettingsBadFileTest : public ServiceSettingsTest,
                                   public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(ServiceSettingsBadFileTest, FallsBackToTheBundledDefaultsWithOneError) {
    WriteFile(ServiceSettings::FileName, GetParam().text);
    LogCapture log;
    ServiceSettings s = Load();
    ExpectBundledDefaults(s);
    // Exactly one error is allowed, however the file is broken, and that one must name both the
    // file's path and the problem.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, (dataFolder / ServiceSettings::FileName).string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().problem));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ServiceSettingsBadFileTest,
    ::testing::Values(BadFileCase{"Malformed", R"({"ads": {)", "not valid JSON"},
                      BadFileCase{"NotAnObject", "[1, 2]", "must hold an object"},
                      BadFileCase{"WrongType", R"({"ads": {"interstitial": {"fillRate": "high"}}})",
                                  "ads.interstitial.fillRate must be a number"},
                      BadFileCase{"OutOfRange", R"({"ads": {"interstitial": {"fillRate": 1.5}}})",
                                  "ads.interstitial.fillRate is out of range"},
                      BadFileCase{"SectionNotAnObject", R"({"remoteConfig": true})",
                                  "remoteConfig must be an object"},
                      // A good field before the bad one must not leak through.
                      BadFileCase{"PartlyValid", R"({"ads": {"showSeconds": 1}, "urls": {"opener": 7}})",
                                  "urls.opener must be a text"},
                      // The store page's path and query are fixed; only its site is a setting.
                      BadFileCase{"StoreSchemeNotWeb", R"({"urls": {"storeScheme": "file"}})",
                                  "urls.storeScheme must be http or https"},
                      BadFileCase{"StoreHostWithAPath", R"({"urls": {"storeHost": "store.example/details"}})",
                                  "urls.storeHost must be a bare host name"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
