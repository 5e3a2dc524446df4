#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ContentTypes.h"
#include "engine/app/EngineSystems.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// Every file the game ships, loaded as the game loads it.
class BundledContentTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "bundled-content-test");
        InstallEngineSystems(engine, DisplayMode::Headless);
        RegisterContentTypes();
        Application::SetContentPath(CONTENT_DIR);
    }
    void TearDown() override {
        Resources::UnloadAll();
        Application::SetContentPath({});
        Application::SetPersistentDataPath({});
    }

    static std::string ErrorLines(const LogCapture& log) {
        std::string lines;
        for (const LogEntry& entry : log.Entries()) {
            if (entry.level == LogLevel::Error) lines += entry.text + "\n";
        }
        return lines;
    }
};

TEST_F(BundledContentTest, EveryTemplateDataAssetAndSceneLoadsWithoutAnError) {
    const std::filesystem::path resources = Application::ContentPath() / "Resources";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
        if (entry.path().extension() != ".json") continue;
        const std::string path =
            entry.path().lexically_relative(resources).replace_extension().generic_string();
        LogCapture log;
        EXPECT_NE(Resources::LoadAny(path), nullptr) << path;
        EXPECT_EQ(ErrorLines(log), "") << path;
        ++files;
    }
    EXPECT_GT(files, 0) << "no content found under " << resources;

    const std::filesystem::path scenes = Application::ContentPath() / "Scenes";
    if (!std::filesystem::exists(scenes)) return;
    for (const auto& entry : std::filesystem::directory_iterator(scenes)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        LogCapture log;
        EXPECT_TRUE(engine.Scenes().LoadScene(name)) << name;
        Step();
        EXPECT_EQ(ErrorLines(log), "") << name;
    }
}

}  // namespace
}  // namespace engine
