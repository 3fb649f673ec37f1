// The generated pack holds every sheet, frame, file, layout, armature animation and particle
// emitter that the game names (assets/manifest.txt) and every frame the sheet lists promise.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/resources/armature_data.h"
#include "engine/resources/layout_reader.h"
#include "engine/resources/particle_config.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/sprite_frame.h"
#include "pack_fixture.h"

namespace assets_test {
namespace {

namespace fs = std::filesystem;

// Checks the generated pack by loading its content through the engine's own singletons and
// comparing the result with two kinds of text list: the sheet lists, which give frame sizes, and
// the manifest, which gives what the game names. The fixture points the file system at the pack
// and empties the shared frame cache and log before each test, so a test must register the sheets
// it needs before it looks up a frame. ASSERT is used where later lines dereference the result,
// EXPECT where the loop can go on and report more.
struct FrameLine {
    std::string sheet;
    std::string name;
    int width = 0;
    int height = 0;
    std::string style;
};

// Every line of every list in assets/sheets/.
std::vector<FrameLine> listedFrames() {
    std::vector<FrameLine> frames;
    for (const auto& entry : fs::directory_iterator(std::string(ASSET_SOURCE_DIR) + "/sheets")) {
        // The file's stem becomes the sheet name, and the tests later add ".plist" to it, so a
        // list must be named exactly like its sheet.
        if (entry.path().extension() != ".txt") continue;
        const std::string sheet = entry.path().stem().string();
        // Lines of fewer than four words are passed over silently and words after the fourth are
        // ignored. A size that doesn't start with a number makes std::stoi throw, which fails the
        // test.
        for (const auto& words :
             readWordLines(readSourceFile("sheets/" + entry.path().filename().string())))
            if (words.size() >= 4)
                frames.push_back(
                    {sheet, words[0], std::stoi(words[1]), std::stoi(words[2]), words[3]});
    }
    return frames;
}

class PackContents : public ::testing::Test {
protected:
    void SetUp() override {
        usePack();
        // The cache is shared by the whole process: a frame left by an earlier test would let a
        // lookup succeed although this test never registered its sheet.
        engine::SpriteFrameCache::instance().removeAllSpriteFrames();
        engine::Log::clear();
        // A file that can't be opened reads as empty text and so gives no lines. The check below
        // turns that into a failure; otherwise the loops over entries() would run zero times and
        // pass.
        manifest_ = readWordLines(readSourceFile("manifest.txt"));
        ASSERT_FALSE(manifest_.empty()) << "assets/manifest.txt is empty or missing";
    }

    void TearDown() override {
        // Frames go first and the pool is drained after, so that whatever the removal leaves to
        // the pool is released too. GoogleTest runs this even when an ASSERT ended the test early.
        engine::SpriteFrameCache::instance().removeAllSpriteFrames();
        drainReleasePool();
    }

    // The manifest lines of one kind, without the kind word.
    std::vector<std::vector<std::string>> entries(const std::string& kind) const {
        std::vector<std::vector<std::string>> found;
        // words[0] exists because readWordLines drops blank lines. A line "armature a.x body idle"
        // asked for as "armature" gives {a.x, body, idle}; order and duplicates are kept, and a
        // kind that doesn't occur gives an empty list.
        for (const auto& words : manifest_)
            if (words[0] == kind) found.emplace_back(words.begin() + 1, words.end());
        return found;
    }

    // A failing ASSERT leaves only this helper, not the calling test: the sheets after the failed
    // one stay unregistered and the test goes on, so frame lookups that fail later may be
    // consequences of the first failure.
    void registerManifestSheets() {
        for (const auto& entry : entries("sheet"))
            ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile(entry.at(0) +
                                                                                     ".plist"))
                << entry.at(0);
    }

    // Filled once per test in SetUp; each line still starts with its kind word, which entries()
    // strips.
    std::vector<std::vector<std::string>> manifest_;
};

TEST_F(PackContents, EverySheetListLoadsWithEveryFrameAtItsListedSize) {
    std::set<std::string> sheets;
    for (const FrameLine& line : listedFrames()) sheets.insert(line.sheet);
    // A lower bound, so that lists may be added freely while an emptied folder, for which both
    // loops would do nothing, still fails.
    ASSERT_GE(sheets.size(), 19u);
    // All sheets are registered before the first lookup, because frames are found by name alone,
    // without their sheet.
    for (const std::string& sheet : sheets)
        ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet + ".plist"))
            << sheet;
    for (const FrameLine& line : listedFrames()) {
        engine::SpriteFrame* frame =
            engine::SpriteFrameCache::instance().findSpriteFrame(line.name);
        ASSERT_NE(frame, nullptr) << line.name << " of " << line.sheet;
        EXPECT_EQ(frame->getOriginalSize().width, static_cast<float>(line.width)) << line.name;
        EXPECT_EQ(frame->getOriginalSize().height, static_cast<float>(line.height)) << line.name;
        // The stored part lies inside the whole picture; the link line's tiles, which the board
        // cuts to length from their rectangle, are stored whole.
        const engine::Size whole = frame->getOriginalSize();
        const engine::Size part = frame->getTrimmedSize();
        // The offset runs from the centre of the whole picture to the centre of the stored part,
        // so the corner is half the spare room plus the offset. A 10 x 8 part of a 20 x 16 picture
        // with offset (-1, 1) has its corner at (5 - 1, 4 + 1) = (4, 5) and ends at (14, 13),
        // inside the whole.
        const engine::Vec2 corner{(whole.width - part.width) / 2 + frame->getOffset().x,
                                  (whole.height - part.height) / 2 + frame->getOffset().y};
        EXPECT_TRUE(corner.x >= 0 && corner.y >= 0 && corner.x + part.width <= whole.width &&
                    corner.y + part.height <= whole.height)
            << line.name;
        if (line.style == "line" || line.style == "line_glow") {
            EXPECT_EQ(part, whole) << line.name;
            EXPECT_EQ(frame->getOffset(), engine::Vec2()) << line.name;
        }
    }
    // SetUp cleared the log, so a line found here was logged while this test loaded its sheets.
    EXPECT_EQ(missingAssetLines(), std::vector<std::string>{});
}

TEST_F(PackContents, EveryFrameTheGameNamesIsInASheetTheGameRegisters) {
    // Only the manifest's sheets are registered here, unlike in the test above: a frame that
    // exists in some other sheet of the pack still fails.
    registerManifestSheets();
    const auto frames = entries("frame");
    ASSERT_GT(frames.size(), 100u);
    for (const auto& entry : frames)
        EXPECT_NE(engine::SpriteFrameCache::instance().findSpriteFrame(entry.at(0)), nullptr)
            << entry.at(0);
}

TEST_F(PackContents, EveryFileTheGameNamesIsFoundThroughTheSearchPaths) {
    for (const std::string kind : {"file", "layout", "particle"})
        for (const auto& entry : entries(kind))
            EXPECT_TRUE(engine::FileSystem::instance().exists(entry.at(0))) << entry.at(0);
    // A sheet entry is a bare name that stands for two files, the property list and the picture it
    // cuts up.
    for (const auto& entry : entries("sheet")) {
        EXPECT_TRUE(engine::FileSystem::instance().exists(entry.at(0) + ".plist")) << entry.at(0);
        EXPECT_TRUE(engine::FileSystem::instance().exists(entry.at(0) + ".png")) << entry.at(0);
    }
}

// Each picture of a layout node and its children is a registered frame or a file of the pack.
void expectPicturesFound(const engine::LayoutNodeDesc& node, const std::string& layout) {
    // The slots are tried alike whatever the node is; a slot whose kind is neither Frame nor File
    // is passed over.
    for (const engine::PictureRef* picture :
         {&node.picture, &node.normal, &node.pressed, &node.disabled, &node.cross}) {
        if (picture->kind == engine::PictureRef::Kind::Frame) {
            EXPECT_NE(engine::SpriteFrameCache::instance().findSpriteFrame(picture->name), nullptr)
                << layout << ": " << node.name << " shows " << picture->name;
        }
        if (picture->kind == engine::PictureRef::Kind::File) {
            EXPECT_TRUE(engine::FileSystem::instance().exists(picture->name))
                << layout << ": " << node.name << " shows " << picture->name;
        }
    }
    if (!node.atlas.empty()) {
        EXPECT_TRUE(engine::FileSystem::instance().exists(node.atlas)) << node.atlas;
    }
    // The recursion ends at nodes without children; the layout's name is handed down only for the
    // failure messages.
    for (const auto& child : node.children) expectPicturesFound(child, layout);
}

TEST_F(PackContents, LayoutsParseAndShowOnlyPicturesThePackHolds) {
    registerManifestSheets();
    // Registered by name on top of the manifest's sheets, so that layouts may show its frames as
    // well.
    ASSERT_TRUE(
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile("loading_material.plist"));
    for (const auto& entry : entries("layout")) {
        const auto text = engine::FileSystem::instance().readText(entry.at(0));
        ASSERT_TRUE(text) << entry.at(0);
        std::string error;
        const auto document = engine::parseLayout(*text, &error);
        ASSERT_TRUE(document) << entry.at(0) << ": " << error;
        expectPicturesFound(document->root, entry.at(0));
    }
}

TEST_F(PackContents, ArmaturesHaveEveryAnimationTheGamePlaysAndTheirPictures) {
    const auto armatures = entries("armature");
    // An exact count: adding or removing an armature line in the manifest means changing this
    // number too.
    ASSERT_EQ(armatures.size(), 8u);
    for (const auto& entry : armatures) {
        const auto text = engine::FileSystem::instance().readText(entry.at(0));
        ASSERT_TRUE(text) << entry.at(0);
        std::string error;
        const auto file = engine::parseArmatureFile(*text, &error);
        ASSERT_TRUE(file) << entry.at(0) << ": " << error;
        // The sheets come from the armature file itself, with their extension, and not from the
        // manifest. Frames registered for earlier armatures stay in the cache during the loop.
        for (const std::string& sheet : file->sheets)
            ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet))
                << sheet;
        // Points into file->armatures, so it is valid only within this pass of the loop. If two
        // armatures had the same name, the last would be taken.
        const engine::ArmatureData* armature = nullptr;
        for (const auto& data : file->armatures)
            if (data.name == entry.at(1)) armature = &data;
        ASSERT_NE(armature, nullptr) << entry.at(0) << " lacks " << entry.at(1);
        // Word 0 is the file and word 1 the armature; the words from 2 on are animation names. An
        // entry with only two words checks no animation.
        for (std::size_t i = 2; i < entry.size(); ++i)
            EXPECT_NE(armature->animationNamed(entry[i]), nullptr)
                << entry.at(1) << " lacks " << entry[i];
        for (const auto& part : armature->parts)
            EXPECT_NE(engine::SpriteFrameCache::instance().findSpriteFrame(part.picture.name),
                      nullptr)
                << entry.at(1) << ": " << part.picture.name;
    }
}

TEST_F(PackContents, ParticleEmittersStopByThemselvesOrRunUntilStoppedAsTheGameUsesThem) {
    for (const auto& entry : entries("particle")) {
        const auto text = engine::FileSystem::instance().readText(entry.at(0));
        ASSERT_TRUE(text) << entry.at(0);
        std::string error;
        const auto config = engine::parseParticleConfig(*text, &error);
        ASSERT_TRUE(config) << entry.at(0) << ": " << error;
        // "finite" demands a positive duration, and any other word a negative one, which stands
        // for running until stopped. A duration of zero fails either way.
        if (entry.at(1) == "finite") {
            EXPECT_GT(config->duration, 0.0f) << entry.at(0);
        } else {
            EXPECT_LT(config->duration, 0.0f) << entry.at(0);
        }
        EXPECT_TRUE(engine::FileSystem::instance().exists(config->textureFileName)) << entry.at(0);
    }
}

TEST_F(PackContents, PictureFilesDecodeAndBackgroundsFillTheDesignWindow) {
    int pictures = 0;
    for (const auto& entry : entries("file")) {
        const std::string& name = entry.at(0);
        // For a name without a dot find_last_of gives npos, and npos + 1 wraps to 0, so the whole
        // name becomes the type and the file is skipped below.
        const std::string type = name.substr(name.find_last_of('.') + 1);
        if (type != "png" && type != "jpg") continue;
        ++pictures;
        engine::Texture* texture = engine::TextureCache::instance().addImage(name);
        ASSERT_NE(texture, nullptr) << name;
        // Only JPEGs are held to the window's size; a PNG in the manifest may have any size as
        // long as it decodes.
        if (type == "jpg") {
            EXPECT_EQ(texture->width(), 720) << name;
            EXPECT_EQ(texture->height(), 1280) << name;
        }
    }
    EXPECT_EQ(pictures, 15);
    // The number atlases hold 13 cells from '.': ". / 0 1 2 3 4 5 6 7 8 9 :".
    EXPECT_EQ(engine::TextureCache::instance().addImage("atlas_type_1.png")->width(), 13 * 19);
    EXPECT_EQ(engine::TextureCache::instance().addImage("atlas_type_1.png")->height(), 23);
    EXPECT_EQ(engine::TextureCache::instance().addImage("atlas_type_6.png")->width(), 13 * 36);
    EXPECT_EQ(engine::TextureCache::instance().addImage("atlas_type_6.png")->height(), 43);
}

TEST_F(PackContents, MusicAndSoundsArePlainPcmWaveContentUnderTheirNames) {
    int sounds = 0;
    for (const auto& entry : entries("file")) {
        const std::string& name = entry.at(0);
        // The length test must come first: for a shorter name, size() - 4 would wrap around and
        // compare would throw.
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".mp3") != 0) continue;
        ++sounds;
        const auto bytes = engine::FileSystem::instance().readBytes(name);
        // More than 44 bytes means a full header and at least one byte of samples, which keeps the
        // slice below and the reads of le32 in bounds.
        ASSERT_TRUE(bytes && bytes->size() > 44) << name;
        const std::string header(bytes->begin(), bytes->begin() + 44);
        EXPECT_EQ(header.substr(0, 4), "RIFF") << name;
        EXPECT_EQ(header.substr(8, 8), "WAVEfmt ") << name;
        // The data tag sits at byte 36 only if the format chunk has its plain 16 bytes: 12 + 8 +
        // 16 = 36. A longer format chunk or a chunk in between would move it.
        EXPECT_EQ(header.substr(36, 4), "data") << name;
        // Lowest byte first: the bytes 44, 1, 0, 0 give 44 + 256 = 300. Each byte is widened
        // before its shift, so the top one can't run into an int's sign bit.
        const auto le32 = [&](std::size_t at) {
            return static_cast<std::size_t>((*bytes)[at]) |
                   static_cast<std::size_t>((*bytes)[at + 1]) << 8 |
                   static_cast<std::size_t>((*bytes)[at + 2]) << 16 |
                   static_cast<std::size_t>((*bytes)[at + 3]) << 24;
        };
        // Both sizes must agree with the file. With 1000 bytes of samples the file has 1044, byte
        // 40 holds 1000 and byte 4 holds 1036, as the RIFF size leaves out its own first eight
        // bytes. Anything after the samples fails here.
        EXPECT_EQ(le32(40) + 44, bytes->size()) << name;
        EXPECT_EQ(le32(4) + 8, bytes->size()) << name;
    }
    EXPECT_EQ(sounds, 46);
}

TEST_F(PackContents, EveryNameOccursInOneFolderOnly) {
    // Files are asked for by bare name through the search paths, so a name in two folders would be
    // ambiguous.
    std::map<std::string, std::string> folderOf;
    for (const std::string& folder : kSearchFolders)
        for (const auto& file :
             fs::directory_iterator(std::string(ASSET_PACK_DIR) + "/" + folder)) {
            // emplace leaves an existing entry alone, so on a duplicate it->second is still the
            // folder that had the name first, and the message can give both.
            const auto [it, fresh] = folderOf.emplace(file.path().filename().string(), folder);
            EXPECT_TRUE(fresh) << file.path().filename() << " in " << it->second << " and "
                               << folder;
        }
}

}  // namespace
}  // namespace assets_test
