// Screenshots: the PNG holds the rendered pixels, and failures report themselves.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/log.h"
#include "engine/render/png_writer.h"
#include "engine/resources/image_decoder.h"
#include "engine/scene/sprite.h"
#include "engine/testing/temp_folder.h"
#include "render_fixture.h"

namespace engine::testing_render {
namespace {

// A folder of its own, since CTest runs the tests of one executable at the same time.
const TempFolder shotFolder("render-png");

// The picture pairs an opaque texel with a partly transparent one, so the frame holds a blended
// colour found in neither the texture nor the clear colour. Green at alpha 100 over (10, 20, 30)
// comes to about (6, 112, 18). The three unequal clear channels would also expose swapped
// channels.
TEST_F(RenderTest, ScreenshotDecodesToTheRenderedPixels) {
    renderer_.setClearColor({10, 20, 30, 255});
    Sprite* sprite = Sprite::createWithTexture(textureFromRows({{kRed, {0, 255, 0, 100}}}));
    sprite->setPosition(32, 32);
    scene_->addChild(sprite);
    const Image& frame = render();

    std::filesystem::path path = std::filesystem::path(shotFolder.path()) / "render_shot.png";
    ASSERT_TRUE(writePng(frame, path.string()));
    // Binary mode matters: text mode may translate line-ending bytes on some platforms and corrupt
    // the PNG.
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    std::optional<DecodedImage> decoded = decodeImage(bytes.data(), bytes.size());
    // Stops the test here on failure, since the lines below dereference the optional.
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, kSide);
    EXPECT_EQ(decoded->height, kSide);
    EXPECT_EQ(decoded->rgba, frame.rgba);
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
    std::filesystem::remove(path);
}

TEST_F(RenderTest, RenderToPngUsesTheDesignSize) {
    std::filesystem::path path = std::filesystem::path(shotFolder.path()) / "render_scene.png";
    // No size is passed, so the 64 x 64 expected below has to come from the design resolution that
    // the fixture's SetUp gave the runner.
    ASSERT_TRUE(renderToPng(*scene_, path.string()));
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    std::optional<DecodedImage> decoded = decodeImage(bytes.data(), bytes.size());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, kSide);
    EXPECT_EQ(decoded->height, kSide);
    std::filesystem::remove(path);
}

TEST(PngWriter, FailuresReturnFalseAndLog) {
    Log::clear();
    EXPECT_TRUE(encodePng(Image()).empty());
    EXPECT_FALSE(writePng(Image(), shotFolder.path() + "empty.png"));
    // This image has pixels, so the failure comes from the path and not from an empty picture.
    EXPECT_FALSE(writePng(Image(2, 2), "/nonexistent-directory/shot.png"));
    EXPECT_EQ(Log::count("screenshot:"), 2);
}

}  // namespace
}  // namespace engine::testing_render
