/*
 * Checks what happens to an address: logged when headless, refused when it is not a web page, or
 * passed to an external program when there is a window.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Log.h"
#include "engine/services/DesktopUrlOpener.h"
#include "tests/support/DataFolderFixture.h"

namespace engine {
namespace {

class DesktopUrlOpenerTest : public testing::DataFolderFixture {};

TEST_F(DesktopUrlOpenerTest, HeadlessOnlyLogsTheAddress) {
    DesktopUrlOpener opener({"/nonexistent/opener", "https", "store.test"}, DisplayMode::Headless);
    LogCapture log;
    opener.OpenStorePage();
    EXPECT_TRUE(log.Contains(
        LogLevel::Info, "Open URL: https://store.test/store/apps/details?id=" + Application::Identifier()));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(DesktopUrlOpenerTest, RefusesAddressesThatAreNotWebPages) {
    DesktopUrlOpener opener({"xdg-open", "https", ""}, DisplayMode::Headless);
    LogCapture log;
    // A file address, something a program could read as an option, and a script address; each must
    // log one error and never reach the "Open URL" line.
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)"})
        opener.OpenUrl(url);
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Open URL"));
}

TEST_F(DesktopUrlOpenerTest, InTheWindowTheOpenerGetsTheAddressAsItsOneArgument) {
    // A stand-in opener that records its arguments, one a line.
    auto script = dataFolder / "opener.sh";
    auto record = dataFolder / "arguments.txt";
    // Records the argument count first, then the arguments. Writing to a temporary name and
    // renaming it means that once the record exists, it is complete.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > " << record.string() << ".tmp\nmv "
                          << record.string() << ".tmp " << record.string() << "\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    DesktopUrlOpener opener({script.string(), "https", ""}, DisplayMode::Window);
    // A shell would split this at the space and the semicolon and run the parts. Arriving whole as
    // a single argument shows no shell interpreted it.
    const std::string url = "https://example.test/a b;touch pwned&x=$(id)";
    opener.OpenUrl(url);
    // The opener runs as a separate process, so the test polls for its record and gives up after
    // five seconds.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    opener.Step(FrameStage::EndOfFrame);
    EXPECT_EQ(ReadLines("arguments.txt"), (std::vector<std::string>{"1", url}));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

}  // namespace
}  // namespace engine
