#include "tests/game_hud/display_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/render/renderer.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/scene.h"
#include "engine/testing/temp_folder.h"
#include "game/core/manager.h"
#include "game/core/resource_names.h"
#include "game/levels/lt_reservoir.h"

namespace hud_test {
namespace {

// The sheets whose frames the display's layouts and goal icons show.
const char* const kSheets[] = {"game_material.plist", "game_function_material.plist",
                               "monster_material.plist"};

// Screenshots go to HUD_SCREENSHOT_DIR when it is set (to look at them), else to a temporary
// folder of this process.
const std::string& screenshotFolder() {
    static const engine::TempFolder temporary("hud-shots");
    static const std::string folder = [] {
        const char* chosen = std::getenv("HUD_SCREENSHOT_DIR");
        return chosen && *chosen ? std::string(chosen) : temporary.path();
    }();
    return folder;
}

}  // namespace

void DisplayTest::SetUp() {
    platform.useFiles(ASSET_PACK_DIR, {"particle", "fonts", "tilemap", "plist", "res", "animate",
                                       "csb", "texture", "music"});
    Manager::resetRunState();
    for (const char* sheet : kSheets)
        ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet)) << sheet;
    scene = engine.runScene(engine::Scene::create());
}

void DisplayTest::TearDown() {
    Manager::resetRunState();
}

FunctionLayer* DisplayTest::showDisplay(int level) {
    display = FunctionLayer::create();
    if (!display) return nullptr;
    display->setNeedGoods(LTReservoir::getInstance()->getLevelDetail(level));
    scene->addChild(display);
    return display;
}

int DisplayTest::soundCount(QXSoundEffect effect) {
    return platform.audio().effectCount(soundEffectFileNames[static_cast<int>(effect)]);
}

std::string DisplayTest::screenshot(const std::string& name) const {
    const std::string path = (std::filesystem::path(screenshotFolder()) / name).string();
    return engine::renderToPng(*scene, path) ? path : std::string();
}

}  // namespace hud_test
