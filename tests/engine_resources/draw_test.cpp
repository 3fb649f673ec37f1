// What the resource node kinds hand the canvas: which texture rectangles land where. The
// software renderer turns these calls into pixels; here they are recorded.

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/path_resolver.h"
#include "engine/resources/resource_hooks.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/tile_map.h"
#include "engine/scene/canvas.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_atlas.h"
#include "fixtures.h"

namespace engine {
namespace {

struct Quad {
    Rect source;
    bool rotated;
    // Where the corners of the destination land: bottom-left and top-right in world space.
    Vec2 from;
    Vec2 to;
};

class RecordingCanvas : public Canvas {
public:
    void drawTexture(const Texture&, const Rect& source, bool rotated, const Rect& dest,
                     const AffineTransform& world, Color4B) override {
        quads.push_back(
            {source, rotated, world.apply(dest.origin), world.apply({dest.maxX(), dest.maxY()})});
    }
    void fillRect(const Rect&, const AffineTransform&, Color4B) override { ++fills; }
    void beginStencil(bool, float) override { ++stencils; }
    void beginClippedContent() override {}
    void endClip() override {}

    std::vector<Quad> quads;
    int fills = 0;
    int stencils = 0;
};

class DrawTest : public testing::ResourceTest {};

TEST_F(DrawTest, TilesComeFromTheirCellsOfTheSetAndHonourFlips) {
    folder.write("tiles.png", testing::solidPng(20, 20, 1, 1, 1));  // 2 x 2 tiles of 10
    const std::string flippedH = std::to_string(4u | kTileFlippedHorizontally);
    const std::string flippedD = std::to_string(2u | kTileFlippedDiagonally);
    TileMap* map = TileMap::createWithXml(
        "<map width=\"2\" height=\"2\" tilewidth=\"10\" tileheight=\"10\">"
        "<tileset firstgid=\"1\" tilewidth=\"10\" tileheight=\"10\"><image source=\"tiles.png\"/>"
        "</tileset><layer name=\"a\" width=\"2\" height=\"2\"><data encoding=\"csv\">1,0," +
            flippedH + "," + flippedD + "</data></layer></map>",
        folder.path());
    ASSERT_NE(map, nullptr);
    RecordingCanvas canvas;
    map->visit(canvas, AffineTransform::identity(), 255, Color3B::white());
    ASSERT_EQ(canvas.quads.size(), 3u);
    // Tile 1 (top-left of the set) in the top-left cell, which spans y 10..20.
    EXPECT_EQ(canvas.quads[0].source, Rect(0, 0, 10, 10));
    EXPECT_EQ(canvas.quads[0].from, Vec2(0, 10));
    EXPECT_EQ(canvas.quads[0].to, Vec2(10, 20));
    // Tile 4, mirrored left to right, in the bottom-left cell.
    EXPECT_EQ(canvas.quads[1].source, Rect(10, 10, 10, 10));
    EXPECT_EQ(canvas.quads[1].from, Vec2(10, 0));
    EXPECT_EQ(canvas.quads[1].to, Vec2(0, 10));
    // Tile 2 flipped over its diagonal: the picture's top-left stays, so the destination's
    // bottom-left corner lands at the cell's top-right and its top-right at the bottom-left.
    EXPECT_EQ(canvas.quads[2].source, Rect(10, 0, 10, 10));
    EXPECT_EQ(canvas.quads[2].from, Vec2(20, 10));
    EXPECT_EQ(canvas.quads[2].to, Vec2(10, 0));
}

TEST_F(DrawTest, TileIdsPastTheirSetDrawNothing) {
    folder.write("tiles.png", testing::solidPng(20, 20, 1, 1, 1));  // 2 x 2 tiles of 10
    // 5 is one past the set's last tile; the largest id would overflow row x tile height.
    TileMap* map = TileMap::createWithXml(
        "<map width=\"3\" height=\"1\" tilewidth=\"10\" tileheight=\"10\">"
        "<tileset firstgid=\"1\" tilewidth=\"10\" tileheight=\"10\"><image source=\"tiles.png\"/>"
        "</tileset><layer name=\"a\" width=\"3\" height=\"1\"><data encoding=\"csv\">4,5," +
            std::to_string(tileIdOf(0xFFFFFFFFu)) + "</data></layer></map>",
        folder.path());
    ASSERT_NE(map, nullptr);
    RecordingCanvas canvas;
    map->visit(canvas, AffineTransform::identity(), 255, Color3B::white());
    ASSERT_EQ(canvas.quads.size(), 1u);
    EXPECT_EQ(canvas.quads[0].source, Rect(10, 10, 10, 10));
}

TEST_F(DrawTest, AtlasCellsAndButtonPicturesFollowTheirState) {
    folder.write("digits.png", testing::solidPng(30, 20, 1, 1, 1));  // 3 x 2 cells of 10 x 10
    TextAtlas* atlas = TextAtlas::create("5/0", "digits.png", 10, 10, '0');
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->getContentSize(), Size(30, 10));
    RecordingCanvas canvas;
    atlas->draw(canvas, AffineTransform::identity(), 255, Color3B::white());
    ASSERT_EQ(canvas.quads.size(), 2u);  // '/' comes before '0': no cell, its place kept
    EXPECT_EQ(canvas.quads[0].source, Rect(20, 10, 10, 10));
    EXPECT_EQ(canvas.quads[1].source, Rect(0, 0, 10, 10));
    EXPECT_EQ(canvas.quads[1].from, Vec2(20, 0));

    Texture* sheet = Texture::createSolid(64, 64, 1, 1, 1, 255);
    SpriteFrameCache::instance().addSpriteFrame(SpriteFrame::create(sheet, {0, 0, 20, 10}), "n");
    SpriteFrameCache::instance().addSpriteFrame(SpriteFrame::create(sheet, {20, 0, 10, 20}, true),
                                                "p");
    Button* button = Button::create("n", "p", "", Widget::TextureResType::frame);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), Size(20, 10));
    button->setEnabled(false);  // no disabled picture: the normal one stands in
    canvas.quads.clear();
    button->draw(canvas, AffineTransform::identity(), 255, Color3B::white());
    ASSERT_EQ(canvas.quads.size(), 1u);
    EXPECT_EQ(canvas.quads[0].source, Rect(0, 0, 20, 10));
    SpriteFrameCache::instance().removeAllSpriteFrames();
}

TEST_F(DrawTest, TheHooksResolveThroughTheSearchPaths) {
    folder.write("fonts/a.ttf", std::string("x"));
    folder.write("res/p.png", testing::solidPng(2, 2, 1, 1, 1));
    FileSystem::instance().addSearchPath("fonts");
    FileSystem::instance().addSearchPath("res");
    installResourceHooks();
    EXPECT_EQ(resolvePath("a.ttf"), folder.path() + "fonts/a.ttf");
    EXPECT_EQ(resolvePath("b.ttf"), "");
    Texture* picture = loadTexture("p.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 2);
    setPathResolver(nullptr);
    setTextureLoader(nullptr);
}

}  // namespace
}  // namespace engine
