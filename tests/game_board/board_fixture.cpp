#include "tests/game_board/board_fixture.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/base/random.h"
#include "engine/base/texture.h"
#include "engine/resources/armature_data_manager.h"
#include "engine/resources/file_system.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/scene_runner.h"
#include "engine/scene/sprite_frame.h"
#include "game/board/board_grid.h"
#include "game/board/monster.h"
#include "game/core/resource_names.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace board_testing {
namespace {

// Frame names of the pieces besides the resource-name tables.
const char* const kExtraFrames[] = {
    "diamond_monster_selected.png", "monster_frozen.png", "monster_create_skill.png",
    "monster_diamond_effect.png",   "skill_tip.png",
};

void registerFrame(const std::string& name, std::uint8_t shade) {
    engine::Texture* texture =
        engine::Texture::createSolid(kPicturePixels, kPicturePixels, shade, shade, shade, 255);
    engine::Rect rect(0, 0, kPicturePixels, kPicturePixels);
    engine::SpriteFrame* frame = engine::SpriteFrame::create(
        texture, rect, false, {}, engine::Size(kPicturePixels, kPicturePixels));
    engine::SpriteFrameCache::instance().addSpriteFrame(frame, name);
}

void registerPieceFrames() {
    std::uint8_t shade = 1;
    for (const char* name : blockImageNames) registerFrame(name, shade++);
    for (const char* name : blockSelectedImageNames) registerFrame(name, shade++);
    for (const char* name : blockTipImageNames) registerFrame(name, shade++);
    for (const char* name : iceCubeImageNames) registerFrame(name, shade++);
    for (const char* name : kExtraFrames) registerFrame(name, shade++);
    for (int i = 1; i <= 8; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "monster_neutral_action_%d.png", i);
        registerFrame(name, shade++);
    }
}

// The skill armatures of the six colours and the skill effect, each a single part.
std::string armatureFileText() {
    std::string text = R"({"version": 1, "armatures": {)";
    const char* colours[] = {"red", "blue", "green", "purple", "pink", "yellow"};
    for (const char* colour : colours) {
        text += std::string("\"") + colour + R"(Monster": {"size": [154, 154],
            "parts": [{"name": "body", "picture": {"frame": ")" +
                colour + R"(_monster.png"}}],
            "animations": {
                "horSkillAnimation": {"duration": 1, "loop": true},
                "verSkillAnimation": {"duration": 1, "loop": true},
                "horVerSkillAnimation": {"duration": 1, "loop": true}}},)";
    }
    // The effect's own setting does not loop: the piece asks for looping itself.
    text += R"("gameEffect": {"size": [200, 40],
        "parts": [{"name": "beam", "picture": {"frame": "skill_tip.png"}}],
        "animations": {"horMonsterSkillEffect": {"duration": 0.5, "loop": false}}}}})";
    return text;
}

// The placeholder's picture is a file, not a sheet frame: written once per test process into
// a folder of its own, removed when the process's tests end.
class PlaceholderPictureFolder : public ::testing::Environment {
public:
    static const std::string& path() {
        static const std::string folder = create();
        return folder;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(path(), ignored);
    }

private:
    static std::string create() {
        std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("board_tests_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::vector<std::uint8_t> pixels(4 * 4 * 4, 0);
        stbi_write_png((folder / "space.png").c_str(), 4, 4, 4, pixels.data(), 4 * 4);
        return folder.string();
    }
};

[[maybe_unused]] ::testing::Environment* const placeholderFolder =
    ::testing::AddGlobalTestEnvironment(new PlaceholderPictureFolder);

}  // namespace

void BoardTest::SetUp() {
    engine::Log::setEcho(false);
    engine::Log::clear();
    engine::Random::seed(7);
    engine::FileSystem::instance().setRoot(PlaceholderPictureFolder::path());
    registerPieceFrames();
    engine::ArmatureDataManager::instance().removeAll();
    engine::ArmatureDataManager::instance().addArmatureFileInfoFromText(armatureFileText(),
                                                                        "pieces.ExportJson");
    engine::SceneRunner& runner = engine::SceneRunner::instance();
    runner.reset();
    runner.setDesignResolutionSize({720, 1280});
    scene = engine::Scene::create();
    runner.runWithScene(scene);
    Monster::setContainsMonsterType({QXBlockType::red, QXBlockType::blue, QXBlockType::green});
    createBoardGrid({4, 5}, 6, 4);
}

void BoardTest::TearDown() {
    releaseBoardGrid();
    engine::SceneRunner::instance().reset();
    engine::ReleasePool::current().drain();
    engine::SpriteFrameCache::instance().removeAllSpriteFrames();
    engine::ArmatureDataManager::instance().removeAll();
    engine::TextureCache::instance().removeAllTextures();
    scene = nullptr;
}

void BoardTest::advance(float seconds) {
    int frames = static_cast<int>(std::lround(seconds / kFrameStep));
    for (int i = 0; i < frames; ++i) engine::SceneRunner::instance().stepFrame(kFrameStep);
}

Monster* BoardTest::addMonster(RowCol cell, QXBlockType type) {
    Monster* monster = Monster::create(cell, type);
    if (monster) scene->addChild(monster);
    return monster;
}

bool BoardTest::shows(const engine::Sprite* sprite, const std::string& frameName) {
    const engine::SpriteFrame* frame =
        engine::SpriteFrameCache::instance().findSpriteFrame(frameName);
    return frame && sprite->isFrameDisplayed(frame);
}

}  // namespace board_testing
