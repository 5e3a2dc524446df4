/*
 * Writes small files into a temporary content folder and loads them through Resources, by their
 * path below the Resources folder without the extension. The fixture registers the loaders and
 * points Application at that folder before a test loads anything. Good input must give a complete
 * asset; broken input must give null and one error.
 */
#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <filesystem>
#include <fstream>

#include "engine/app/EngineLoaders.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/render/Sprite.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class EngineLoadersTest : public testing::EngineFixture {
protected:
    EngineLoadersTest() {
        RegisterEngineLoaders();
        content = std::filesystem::temp_directory_path() / "engine-loaders-test";
        // Writing a file does not create its folders, so they must exist before a test opens one.
        std::filesystem::create_directories(content / "Resources" / "UI");
        Application::SetContentPath(content);
    }
    ~EngineLoadersTest() override {
        Resources::UnloadAll();
        Application::SetContentPath({});
    }
    std::filesystem::path content;
};

TEST_F(EngineLoadersTest, APictureLoadsAsASpriteOverItsWholeImage) {
    // 4 pixels wide, 2 high, 4 bytes each; the last argument below, 16, is the bytes in a row.
    // Unequal sides would reveal swapped width and height.
    const unsigned char pixels[4 * 2 * 4] = {};
    ASSERT_TRUE(stbi_write_png((content / "Resources/UI/Dot.png").c_str(), 4, 2, 4, pixels, 16));
    auto sprite = Resources::Load<Sprite>("UI/Dot");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect, (Rect{0, 0, 4, 2}));
    ASSERT_NE(sprite->texture, nullptr);
    EXPECT_EQ(sprite->texture->name, "UI/Dot") << "the name the drawing backend finds the file by";
    EXPECT_EQ(sprite->texture->width, 4);
}

TEST_F(EngineLoadersTest, ABrokenFileIsOneErrorNamingItAndNoAsset) {
    struct Case {
        const char* file;
        const char* text;
    };
    // OBJ indexes count from 1, so "f 1 2 3" over two vertices points one past the end, while
    // 99999999999 does not fit in 32 bits.
    const Case cases[] = {
        {"NotAPicture.png", "not a picture"},
        {"ShortUv.obj", "v 0 0 0\nvt 1\n"},
        {"ShortVertex.obj", "v 0 0\n"},
        {"FaceOutOfRange.obj", "v 0 0 0\nv 1 0 0\nf 1 2 3\n"},
        {"TwoCorners.obj", "v 0 0 0\nv 1 0 0\nf 1 2\n"},
        {"HugeIndex.obj", "v 0 0 0\nf 1 1 99999999999\n"},
        {"NotAWave.wav", "RIFFxxxxWAVEfmt "},
        {"NotAnOgg.ogg", "OggS not really"},
        {"NoLayers.controller", R"({"parameters": []})"},
        {"NotJson.mixer", "{groups"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before LoadAny reads them.
        std::ofstream(content / "Resources/UI" / c.file, std::ios::binary) << c.text;
        LogCapture log;
        EXPECT_EQ(Resources::LoadAny("UI/" + std::filesystem::path(c.file).stem().string()), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.file));
    }
}

}  // namespace
}  // namespace engine
