#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "tests/app/GameRun.h"
#include "tests/support/VirtualDisplay.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The game in a window for 600 frames (ten seconds or more): it boots into room 1 with the HUD
// up, and the last frame is written. The HUD has no scaler, so at 1280x720 its buttons sit at
// their authored pixels; the camera looks from behind the player through the open gate.
TEST(PlayScreenshotTest, RoomOneWithTheHud) {
    testing::VirtualDisplay display;
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // the GL driver keeps allocations to the end
    const fs::path root = fs::temp_directory_path() / ("parkour_shot_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    // No app-open ad: in a window its placeholder waits for a click on its close button.
    std::ofstream(root / "data" / "services.json") << R"({"ads": {"appOpen": {"fillRate": 0}}})";
    const fs::path shot = root / "room1.png";
    testing::RunResult run = testing::RunGame(
        {"--frames", "600", "--screenshot", shot.string(), "--data", (root / "data").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(
        stbi_load(shot.c_str(), &width, &height, &channels, 3), stbi_image_free);
    ASSERT_NE(pixels, nullptr) << shot;
    ASSERT_EQ(width, 1280);
    auto expectColour = [&](int x, int y, int r, int g, int b, int tolerance,
                            const char* what) {  // from the top left
        const unsigned char* p = pixels.get() + (static_cast<size_t>(y) * width + x) * 3;
        EXPECT_NEAR(p[0], r, tolerance) << what << " at " << x << ", " << y;
        EXPECT_NEAR(p[1], g, tolerance) << what << " at " << x << ", " << y;
        EXPECT_NEAR(p[2], b, tolerance) << what << " at " << x << ", " << y;
    };
    expectColour(1160, 590, 51, 153, 255, 8, "the HUD's jump button, 120 px in and 130 px up");
    expectColour(622, 200, 118, 78, 38, 20, "room 1's brown ladder, lit, seen through the gate");
    fs::remove_all(root);
}

}  // namespace
}  // namespace engine
