/*
 * Starts each display test on an empty running scene once the base fixture is set up, and builds a
 * display on request, giving it its level before it joins the scene. Sounds are counted by file
 * name.
 */
#include "tests/game_hud/display_fixture.h"

#include "engine/scene/label.h"
#include "engine/scene/scene.h"
#include "game/core/manager.h"
#include "game/core/message_dialog_layer.h"
#include "game/core/resource_names.h"

namespace hud_test {

void DisplayTest::SetUp() {
    LevelSceneTest::SetUp();
    scene = engine.runScene(engine::Scene::create());
}

FunctionLayer* DisplayTest::showDisplay(int level) {
    display = FunctionLayer::create();
    if (!display) return nullptr;
    display->setNeedGoods(Manager::getLevelDetail(level));
    scene->addChild(display);
    return display;
}

int DisplayTest::soundCount(QXSoundEffect effect) {
    return platform.audio().effectCount(soundEffectFileNames[static_cast<int>(effect)]);
}

}  // namespace hud_test
