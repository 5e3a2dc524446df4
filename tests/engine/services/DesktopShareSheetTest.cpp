/*
 * Checks that shared text goes to the log when headless and to the SDL clipboard when there is a
 * window.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/services/DesktopShareSheet.h"
#include "tests/support/VirtualDisplay.h"

// SDL's video start loads D-Bus, which keeps an allocation until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

namespace engine {
namespace {

TEST(DesktopShareSheetTest, HeadlessTheTextIsOnlyLogged) {
    DesktopShareSheet share(DisplayMode::Headless);
    LogCapture log;
    share.ShareText("https://store.test/store/apps/details?id=com.studio.parkour");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, "Share: https://store.test/store/apps/details?id=com.studio.parkour");
}

TEST(DesktopShareSheetTest, InTheWindowTheTextGoesToTheClipboard) {
    // Has to exist before SDL starts video, which needs a display to connect to.
    testing::VirtualDisplay display;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
    DesktopShareSheet share(DisplayMode::Window);
    LogCapture log;
    share.ShareText("come and run");
    char* pasted = SDL_GetClipboardText();
    EXPECT_STREQ(pasted, "come and run");
    // SDL allocates the returned text and the caller must release it with SDL_free.
    SDL_free(pasted);
    EXPECT_EQ(log.Count(LogLevel::Info), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine
