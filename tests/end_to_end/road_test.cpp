// The road a player takes, end to end on the harness: the launch as the desktop runner makes it,
// the loading scene to the home screen, the play button to the level map, a level button to its
// entry dialog, the dialog's start into the level, the level played through touches by the
// automated player to its won or failed dialog, and that dialog's way back to the map. Then the
// same road for a sample of levels that covers each goal kind, both fill modes, the tutorial,
// ice, stones and neutral exits. Nothing may log a missing asset, and the player's invariants
// must hold after every move.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/resources/loader_thread.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/scene_runner.h"
#include "engine/testing/engine_test.h"
#include "engine/testing/test_platform.h"
#include "engine/widgets/button.h"
#include "game/app/game_app.h"
#include "game/board/level_game.h"
#include "game/core/loading_scene.h"
#include "game/core/manager.h"
#include "game/hud/game_over_layer.h"
#include "game/hud/win_game_layer.h"
#include "game/menus/enter_game_dialog_layer.h"
#include "game/menus/home.h"
#include "game/menus/level_select_game.h"
#include "tests/autoplayer/auto_player.h"
#include "tests/end_to_end/level_sample.h"
#include "tests/game_support/game_state_reset.h"
#include "tests/game_support/level_scene_test.h"

namespace end_to_end {
namespace {

// The first node of kind T at or under node, depth first; nullptr for none.
template <class T>
T* findOfKind(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (engine::Node* child : node->getChildren()) {
        if (T* found = findOfKind<T>(child)) return found;
    }
    return nullptr;
}

class Road : public engine::EngineTest {
protected:
    // Generous bounds that only a hang reaches.
    static constexpr int kLoadingFrameLimit = 60 * 30;
    static constexpr int kSceneChangeFrameLimit = 60 * 10;

    void SetUp() override {
        platform.useFiles(ASSET_PACK_DIR, {});
        game_testing::resetGameState();
    }
    void TearDown() override {
        engine::SceneRunner::instance().reset();
        game_testing::resetGameState();
    }

    // One frame, then the wait for the loader threads that a headless run of the program makes,
    // so that a load started in one frame completes in the next.
    void stepFrame() {
        engine.stepFrames(1);
        engine::TextureCache::instance().waitForPendingLoads();
        engine::LoaderThread::instance().waitUntilIdle();
    }

    template <class T>
    T* stepUntilShown(int frameLimit) {
        for (int frame = 0; frame < frameLimit; ++frame) {
            if (T* found = findOfKind<T>(engine.runningScene())) return found;
            stepFrame();
        }
        return findOfKind<T>(engine.runningScene());
    }

    // The launch, the loading scene and the home screen's play button: the level map.
    LevelSelectGame* launchToTheMap() {
        if (!app.application().applicationDidFinishLaunching()) return nullptr;
        EXPECT_NE(findOfKind<LoadingScene>(engine.runningScene()), nullptr);
        Home* home = stepUntilShown<Home>(kLoadingFrameLimit);
        if (!home) {
            ADD_FAILURE() << "the loading scene never reached home";
            return nullptr;
        }
        engine.stepSeconds(1);
        // Today's daily reward taken already: its dialog would open over the map (its own
        // suites play it).
        Manager::updateDateReward();
        if (!engine.tap("bg/playButton", engine::PathStart::anywhere)) {
            ADD_FAILURE() << "home has no play button";
            return nullptr;
        }
        return stepUntilShown<LevelSelectGame>(kSceneChangeFrameLimit);
    }

    // From the map: the level's button, the entry dialog's start, then the level scene.
    LevelGame* enterLevel(int level) {
        engine.stepSeconds(0.5);
        const std::string button = "bgScrollView/levelPanel/levelButton" + std::to_string(level);
        if (!engine.tap(button, engine::PathStart::anywhere)) {
            ADD_FAILURE() << "the map has no button for level " << level;
            return nullptr;
        }
        auto* entry = stepUntilShown<EnterGameDialogLayer>(kSceneChangeFrameLimit);
        if (!entry) {
            ADD_FAILURE() << "level " << level << "'s button opened no entry dialog";
            return nullptr;
        }
        engine.stepSeconds(1);  // the panel pops in
        engine.tap(entry->getStartButton());
        return stepUntilShown<LevelGame>(kSceneChangeFrameLimit);
    }

    // From the level's won or failed dialog back to the map.
    LevelSelectGame* leaveForTheMap(bool won) {
        engine::Node* dialog =
            won ? static_cast<engine::Node*>(findOfKind<WinGameLayer>(engine.runningScene()))
                : findOfKind<GameOverLayer>(engine.runningScene());
        if (!dialog) {
            ADD_FAILURE() << "no " << (won ? "won" : "failed") << " dialog is open";
            return nullptr;
        }
        engine.stepSeconds(2);  // the buttons bounce in
        const char* name = won ? "bg/continueButton" : "bg/quitButton";
        auto* button =
            dynamic_cast<engine::Button*>(engine.find(name, engine::PathStart::anywhere));
        if (!button) {
            ADD_FAILURE() << "the dialog has no " << name;
            return nullptr;
        }
        engine.tap(button);
        return stepUntilShown<LevelSelectGame>(kSceneChangeFrameLimit);
    }

    // One level along the whole road from the map and back; the map is running after it.
    // `level` must be open on the running map; `next`, when given, is opened for the map that
    // the road comes back to, as if the levels before it had been passed.
    void playFromTheMap(int level, int next = 0) {
        SCOPED_TRACE("level " + std::to_string(level));
        Manager::setHeartNumber(5);
        LevelGame* board = enterLevel(level);
        ASSERT_NE(board, nullptr) << "the level scene did not start";
        const autoplayer::LevelResult result = player.playRunningLevel();
        EXPECT_EQ(result.fault, "");
        EXPECT_EQ(result.level, level);
        // The map is built anew when the dialog leads back to it.
        if (next > 0) Manager::setPassMaxLevel(std::max(Manager::getPassMaxLevel(), next - 1));
        ASSERT_NE(leaveForTheMap(result.won), nullptr) << "the dialog did not lead to the map";
        EXPECT_EQ(engine::HeadlessEngine::missingAssets(), std::vector<std::string>{});
    }

    engine::TestPlatform platform;
    GameApp app;
    autoplayer::AutoPlayer player{engine};
};

TEST_F(Road, FromTheLaunchThroughTheFirstLevelBackToTheMap) {
    ASSERT_NE(launchToTheMap(), nullptr) << "the play button did not open the map";
    playFromTheMap(1);
}

class LevelSample : public game_testing::GameTest {};

TEST_F(LevelSample, CoversEveryFeature) {
    const std::vector<SampleLevel> sample = sampleLevels();
    for (const std::string& feature : sampledFeatures()) {
        bool covered = false;
        for (const SampleLevel& level : sample)
            covered |= level.why.find(feature) != std::string::npos;
        EXPECT_TRUE(covered) << "no level has " << feature;
    }
}

TEST_F(Road, EachSampledLevelFromTheMapAndBack) {
    ASSERT_NE(launchToTheMap(), nullptr);
    const std::vector<SampleLevel> sample = sampleLevels();
    ASSERT_FALSE(sample.empty());
    for (std::size_t i = 0; i < sample.size(); ++i) {
        SCOPED_TRACE(sample[i].why);
        playFromTheMap(sample[i].level, i + 1 < sample.size() ? sample[i + 1].level : 0);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace end_to_end
