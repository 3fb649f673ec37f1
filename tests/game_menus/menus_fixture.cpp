/*
 * Puts the menus into a known state and drives them a step at a time, with stored values, time and
 * sound under the test's control. SetUp registers the sprite sheets before it runs the plain
 * scene, so what a test adds to `scene` finds its frames. A test then stores its state, builds the
 * screen and steps frames so that the screen catches up. TearDown turns an asset that was looked
 * up in vain into a failure.
 */
#include "menus_fixture.h"

#include <filesystem>

#include "engine/render/renderer.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/label.h"
#include "game/core/loading_scene.h"
#include "game/core/manager.h"
#include "game/core/message_dialog_layer.h"
#include "game/core/resource_names.h"
#include "game/menus/home.h"
#include "game/menus/level_select_game.h"
#include "game/social/facebook_manager.h"

namespace menus_test {

void MenusTest::SetUp() {
    GameTest::SetUp();
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    frames.addSpriteFramesWithFile(LoadingScene::kLoadingSheet);
    for (const char* base : LoadingScene::materialNames)
        frames.addSpriteFramesWithFile(std::string(base) + "plist");
    scene = engine.runScene(engine::Scene::create());
}

// `scene` keeps pointing at the plain scene after this call, so open and childrenOfKind do not act
// on the map. A first child of another type also yields nullptr.
LevelSelectGame* MenusTest::runMap() {
    engine::Scene* mapScene = LevelSelectGame::createScene();
    if (!mapScene) return nullptr;
    engine.runScene(mapScene);
    engine.stepFrames(1);
    return dynamic_cast<LevelSelectGame*>(mapScene->getChildren().front());
}

void MenusTest::TearDown() {
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(engine.missingAssets().empty())
        << "first missing: " << engine.missingAssets().front();
    GameTest::TearDown();
}

void MenusTest::storeState(int hearts, int diamonds, double heartWait, double freeDiamondWait) {
    Manager::setHeartNumber(hearts);
    Manager::setDiamondNumber(diamonds);
    Manager::setLastHeartNeedTime(heartWait);
    Manager::setLastFreeDiamondNeedTime(freeDiamondWait);
    Manager::setLastTime(Manager::GetCurrentTime());
}

void MenusTest::passSeconds(double seconds) {
    clock.advanceSeconds(seconds);
    engine.stepFrames(1);
}

int MenusTest::timesPlayed(QXSoundEffect effect) {
    return platform.audio().effectCount(soundEffectFileNames[static_cast<int>(effect)]);
}

// A null sprite or an unregistered frame name counts as not shown, so callers may pass the result
// of a failed dynamic_cast.
bool MenusTest::shows(const engine::Sprite* sprite, const std::string& frameName) {
    const engine::SpriteFrame* frame =
        engine::SpriteFrameCache::instance().findSpriteFrame(frameName);
    return sprite && frame && sprite->isFrameDisplayed(frame);
}

void MenusTest::setTotalStars(int stars) {
    int level = 0;
    // 35 stars become eleven levels with 3 and a twelfth with 2; 0 stars write no record and set
    // the highest passed level to 0. Records above the last level written stay as they were, so a
    // test that calls this repeatedly must not go down.
    for (int left = stars; left > 0; left -= 3) {
        ++level;
        Manager::setLevelMaxRecord(level, {1000, left >= 3 ? 3 : left});
    }
    Manager::setPassMaxLevel(level);
}

void MenusTest::restartProcess() {
    platform.reopenStore();
    Manager::resetRunState();
    Home::resetRunState();
    FacebookManager::getInstance()->resetRunState();
}

void MenusTest::screenshot(const std::string& name) {
    std::filesystem::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(
        engine::renderToPng(*engine.runningScene(), std::string(SCREENSHOT_DIR) + "/" + name));
}

}  // namespace menus_test
