// Scene switching: each target builds its own scene, which replaces the running one.

#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "game/board/level_game.h"
#include "game/core/manager.h"
#include "game/core/upper_layers.h"
#include "game/menus/home.h"
#include "game/menus/level_select_game.h"
#include "manager_fixture.h"

namespace game_core_test {
namespace {

// Adds one strict lookup to the manager fixture, so a test can ask which kind of layer is on stage
// without holding a pointer to it.
class SceneSwitchTest : public ManagerTest {
protected:
    template <class Layer>
    Layer* runningLayer() {
        // Null means no running scene, a child count other than one, or a child of another type. A
        // non-null answer therefore proves both the kind of the layer and that it stands alone in
        // its scene.
        engine::Scene* scene = engine.runningScene();
        if (!scene || scene->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<Layer*>(scene->getChildren()[0]);
    }
};

TEST_F(SceneSwitchTest, NamedScenesAndLevelsReplaceTheRunningScene) {
    const engine::RefPtr<engine::Scene> first = runEmptyScene();  // kept to look at it later

    Manager::goScene(QXSceneManage::home);
    EXPECT_EQ(engine.runningScene(), first.get()) << "the change comes at the end of the frame";
    engine.stepFrames(1);
    EXPECT_NE(runningLayer<Home>(), nullptr);

    Manager::goScene(QXSceneManage::levelSelect);
    engine.stepFrames(1);
    EXPECT_NE(runningLayer<LevelSelectGame>(), nullptr);

    Manager::goScene(17);
    engine.stepFrames(1);
    LevelGame* level = runningLayer<LevelGame>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getLevel(), 17);
    // The RefPtr keeps the first scene alive after the runner has let it go, so it can still be
    // asked here.
    EXPECT_FALSE(first->isRunning());
}

TEST_F(SceneSwitchTest, UnknownSceneValueLeavesTheRunningSceneInPlace) {
    engine::Scene* first = runEmptyScene();
    Manager::goScene(static_cast<QXSceneManage>(2));
    // Checked before the frame is stepped, so a switch that was merely queued would already show.
    EXPECT_EQ(engine::SceneRunner::instance().getNextScene(), nullptr);
    engine.stepFrames(1);
    EXPECT_EQ(engine.runningScene(), first);
}

TEST_F(SceneSwitchTest, WithoutTheUpperLayersNothingSwitchesAndNoLevelExists) {
    // With an empty set of factories there is nothing to build a scene or a level detail from, so
    // the requests must have no effect and the detail comes back default-valued.
    setUpperLayers({});
    engine::Scene* first = runEmptyScene();
    Manager::goScene(QXSceneManage::home);
    Manager::goScene(QXSceneManage::levelSelect);
    Manager::goScene(3);
    engine.stepFrames(1);
    EXPECT_EQ(engine.runningScene(), first);
    EXPECT_EQ(Manager::getLevelDetail(3), LevelDetail{});
}

TEST_F(SceneSwitchTest, TheInstalledFactoriesBuildTheScenes) {
    int levelAsked = 0;
    setUpperLayers({.createLevelScene = [&](int level) {
        levelAsked = level;
        return engine::Scene::create();
    }});
    runEmptyScene();
    Manager::goScene(42);
    // No frame has been stepped yet, so the factory must run inside goScene itself; only the
    // replacement waits for the end of the frame.
    EXPECT_EQ(levelAsked, 42);
    EXPECT_NE(engine::SceneRunner::instance().getNextScene(), nullptr);
}

}  // namespace
}  // namespace game_core_test
