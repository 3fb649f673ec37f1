/*
 * Loads sprite sheets into the shared frame cache and checks the frames, the texture they share
 * and the sprites made from them. A sheet passes from its property list through its picture to
 * registered frames, and a failure on the way leaves the cache empty and one line in the log.
 * Frames that do not fit the picture are dropped singly while the rest of the sheet stays. Because
 * the cache is one instance for the whole program, the fixture empties it after each test.
 */
#include "engine/resources/sprite_frame_cache.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/resources/sprite_loader.h"
#include "engine/resources/texture_cache.h"
#include "fixtures.h"

namespace engine {
namespace {

using testing::ResourceTest;

// One upright frame and one stored turned clockwise: as shown it is 10 wide and 4 tall, so in the
// sheet it covers 4 pixels across and 10 down from (20, 2).
const char* kSheet = R"(<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>upright.png</key><dict>
      <key>frame</key><string>{{1,2},{8,6}}</string>
      <key>offset</key><string>{1,-1}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{12,10}</string>
    </dict>
    <key>turned.png</key><dict>
      <key>frame</key><string>{{20,2},{10,4}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{10,4}</string>
    </dict>
  </dict>
  <key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>)";

class SpriteFrameCacheTest : public ResourceTest {
protected:
    void TearDown() override {
        // Done before the base tear-down, so the next test starts with no frames and its size
        // checks count its own alone.
        SpriteFrameCache::instance().removeAllSpriteFrames();
        ResourceTest::TearDown();
    }
};

TEST_F(SpriteFrameCacheTest, RegistersRotatedAndTrimmedFramesFromASheet) {
    // The sheet and its picture go into different folders, so the picture has to be found through
    // the search paths and not just beside the sheet.
    folder.write("plist/sheet.plist", std::string(kSheet));
    // Each pixel of this picture carries its own x and y in the first two channels, which lets the
    // checks below tell where a frame really lies.
    folder.write("texture/sheet.png", testing::coordinatePng(32, 32));
    auto& files = FileSystem::instance();
    files.addSearchPath("plist");
    files.addSearchPath("texture");
    auto& frames = SpriteFrameCache::instance();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("sheet.plist"));
    EXPECT_TRUE(frames.isSheetLoaded("sheet.plist"));

    SpriteFrame* turned = frames.getSpriteFrameByName("turned.png");
    ASSERT_NE(turned, nullptr);
    EXPECT_TRUE(turned->isRotated());
    // The sheet gives 10 x 4 as shown, and the cache swaps this to the 4 x 10 area the turned
    // picture covers.
    EXPECT_EQ(turned->getRect(), Rect(20, 2, 4, 10));  // as stored in the sheet
    EXPECT_EQ(turned->getTrimmedSize(), Size(10, 4));
    EXPECT_EQ(turned->getOriginalSize(), Size(10, 4));
    // The stored rectangle lies on the pixels the sheet says it does.
    const Texture* texture = turned->getTexture();
    // This is the far corner of the stored rectangle: 20 + 4 - 1 = 23 across and 2 + 10 - 1 = 11
    // down.
    EXPECT_EQ(texture->pixel(23, 11)[0], 23);
    EXPECT_EQ(texture->pixel(23, 11)[1], 11);

    SpriteFrame* upright = frames.getSpriteFrameByName("upright.png");
    ASSERT_NE(upright, nullptr);
    EXPECT_FALSE(upright->isRotated());
    EXPECT_EQ(upright->getOffset(), Vec2(1, -1));
    EXPECT_EQ(upright->getOriginalSize(), Size(12, 10));
    // Both frames come from one sheet, so they must point to one texture and not to two copies.
    EXPECT_EQ(upright->getTexture(), turned->getTexture());

    Sprite* sprite = createSpriteFromFrameName("turned.png");
    ASSERT_NE(sprite, nullptr);
    // A sprite takes the size as shown, not the 4 x 10 stored in the sheet.
    EXPECT_EQ(sprite->getContentSize(), Size(10, 4));
    EXPECT_TRUE(sprite->isTextureRectRotated());
    EXPECT_TRUE(setSpriteFrameByName(sprite, "upright.png"));
    // The sprite takes the untrimmed sourceSize, not the 8 x 6 rectangle left after trimming.
    EXPECT_EQ(sprite->getContentSize(), Size(12, 10));
    EXPECT_EQ(Log::count("missing asset"), 0);

    EXPECT_FALSE(setSpriteFrameByName(sprite, "nothing.png"));
    // A name that is not found leaves the sprite with the frame it had.
    EXPECT_EQ(sprite->getSpriteFrame(), upright);
    EXPECT_EQ(createSpriteFromFrameName("nothing.png"), nullptr);
    // The failed set and the failed create each log the name once.
    EXPECT_EQ(Log::count("missing asset: frame nothing.png"), 2);
}

TEST_F(SpriteFrameCacheTest, ASheetUsesAPictureLoadedBefore) {
    folder.write("sheet.plist", std::string(kSheet));
    folder.write("sheet.png", testing::solidPng(32, 32, 1, 1, 1));
    Texture* loaded = nullptr;
    TextureCache::instance().addImageAsync("sheet.png", [&](Texture* t) { loaded = t; });
    // Waiting finishes the loading work, but the callback arrives through the main queue, so
    // loaded stays null until the drain on the next line.
    TextureCache::instance().waitForPendingLoads();
    drainMainQueue();
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist"));
    // The same pointer shows that the sheet took the picture from the texture cache and did not
    // load a second one.
    EXPECT_EQ(SpriteFrameCache::instance().getSpriteFrameByName("upright.png")->getTexture(),
              loaded);
}

TEST_F(SpriteFrameCacheTest, MissingOrBrokenSheetsRegisterNothing) {
    folder.write("broken.plist", std::string("<plist><dict><key>frames</key>"));
    // This sheet is well formed, but the sheet.png it names is never written, so loading fails at
    // the picture.
    folder.write("nopicture.plist", std::string(kSheet));
    auto& frames = SpriteFrameCache::instance();
    struct Case {
        const char* file;
        const char* line;
    };
    const Case cases[] = {{"absent.plist", "missing asset: plist absent.plist"},
                          {"broken.plist", "bad sprite sheet broken.plist"},
                          {"nopicture.plist", "missing asset: texture sheet.png"}};
    for (const auto& c : cases) {
        Log::clear();
        EXPECT_FALSE(frames.addSpriteFramesWithFile(c.file)) << c.file;
        EXPECT_EQ(Log::lines().size(), 1u) << c.file;
        EXPECT_TRUE(Log::contains(c.line)) << c.file;
    }
    // Even the sheet whose frames could be read has registered none of them without its picture.
    EXPECT_EQ(frames.size(), 0u);
}

TEST_F(SpriteFrameCacheTest, FramesOutsideThePictureAreLeftOutWithOneLineEach) {
    // Builds one key and its dict for the frames table, so a case below differs just in its
    // numbers.
    auto frame = [](const char* name, const char* rect, const char* offset, const char* source,
                    bool rotated = false) {
        return std::string("<key>") + name + "</key><dict><key>frame</key><string>" + rect +
               "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" +
               (rotated ? "<true/>" : "<false/>") + "<key>sourceSize</key><string>" + source +
               "</string></dict>";
    };
    // The picture is 32 x 32.
    const std::string sheet = "<plist version=\"1.0\"><dict><key>frames</key><dict>" +
                              frame("whole.png", "{{0,0},{32,32}}", "{0,0}", "{32,32}") +
                              frame("huge.png", "{{0,0},{1e19,1e19}}", "{0,0}", "{1,1}") +
                              frame("past.png", "{{20,0},{13,4}}", "{0,0}", "{13,4}") +
                              frame("below.png", "{{0,30},{4,4}}", "{0,0}", "{4,4}") +
                              frame("turned.png", "{{0,0},{40,4}}", "{0,0}", "{40,4}", true) +
                              frame("farOffset.png", "{{0,0},{4,4}}", "{1e19,0}", "{4,4}") +
                              frame("hugeSource.png", "{{0,0},{4,4}}", "{0,0}", "{4,1e19}") +
                              "</dict></dict></plist>";
    Texture* picture = Texture::createSolid(32, 32, 1, 2, 3, 255);
    auto& frames = SpriteFrameCache::instance();
    // Loading still succeeds when frames are left out. The picture is passed in, so the sheet
    // needs no metadata to name one.
    ASSERT_TRUE(frames.addSpriteFramesWithText(sheet, picture, "odd.plist"));
    EXPECT_NE(frames.findSpriteFrame("whole.png"), nullptr);
    for (const char* name :
         {"huge.png", "past.png", "below.png", "turned.png", "farOffset.png", "hugeSource.png"}) {
        EXPECT_EQ(frames.findSpriteFrame(name), nullptr) << name;
        // The line gives the sheet's name and then the frame's, so a dropped frame can be traced
        // to its sheet.
        EXPECT_EQ(Log::count(std::string("missing asset: frame odd.plist ") + name), 1) << name;
    }
    EXPECT_EQ(frames.size(), 1u);
}

TEST_F(SpriteFrameCacheTest, SpritesFromFiles) {
    folder.write("res/space.png", testing::solidPng(6, 5, 0, 0, 0));
    FileSystem::instance().addSearchPath("res");
    Sprite* sprite = createSpriteFromFile("space.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(6, 5));
    // A failed change of texture must leave the sprite as it was, which the unchanged size shows.
    EXPECT_FALSE(setSpriteTextureFromFile(sprite, "none.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(6, 5));
    EXPECT_EQ(createSpriteFromFile("none.png"), nullptr);
}

}  // namespace
}  // namespace engine
