/*
 * Points the application's persistent data path at a temporary folder named after the running
 * test, before the test body starts, and undoes both afterwards.
 */
#pragma once
// An engine on a manual clock with a fresh, empty data folder of its own.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "tests/support/EngineFixture.h"

namespace engine::testing {

class DataFolderFixture : public EngineFixture {
protected:
    DataFolderFixture() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("parkour-") + test->test_suite_name() + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests have slashes
        dataFolder = std::filesystem::temp_directory_path() / name;
        // An earlier run that was cut short may have left files under the same name.
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        Application::SetPersistentDataPath(dataFolder);
    }
    ~DataFolderFixture() override {
        // The engine is a base-class member and is destroyed after this body, when the path is
        // already reset and the folder gone.
        Application::SetPersistentDataPath({});
        std::filesystem::remove_all(dataFolder);
    }

    void WriteFile(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text is on disk on
        // return; an existing file is replaced.
        std::ofstream(dataFolder / name) << text;
    }

    std::vector<std::string> ReadLines(const std::string& name) const {
        std::vector<std::string> lines;
        // A file that cannot be opened gives an empty list.
        std::ifstream in(dataFolder / name);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::filesystem::path dataFolder;
};

}  // namespace engine::testing
