/*
 * Opens a small window on a virtual display, clears it to one colour and reads the pixels back.
 */
#include <gtest/gtest.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include "engine/window/Window.h"
#include "tests/support/VirtualDisplay.h"

namespace engine {
namespace {

TEST(WindowTest, OpensAGlContextAndReadsBackWhatWasDrawn) {
    testing::VirtualDisplay display;
    auto window = Window::Open({.title = "test", .width = 64, .height = 48, .vsync = false});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Width(), 64);
    glClearColor(0.2f, 0.4f, 0.8f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    std::vector<unsigned char> pixels = window->ReadPixels();
    ASSERT_EQ(pixels.size(), 64u * 48u * 4u);
    // The first three bytes are the clear colour scaled to 255: 0.2, 0.4 and 0.8 give 51, 102 and
    // 204, with 2 of slack for rounding.
    EXPECT_NEAR(pixels[0], 51, 2);
    EXPECT_NEAR(pixels[1], 102, 2);
    EXPECT_NEAR(pixels[2], 204, 2);
}

}  // namespace
}  // namespace engine
