// The level pictures of the gallery (scripts/gallery.sh) that no other suite draws: a level of
// each goal kind once its goals intro has left, and a chain being drawn, the finger still down.
// Each goes to <build>/screenshots/level_scene/gallery_<what>.png.

#include <gtest/gtest.h>

#include <string>

#include "game/board/base_game.h"
#include "game/board/board_grid.h"
#include "game/hud/target_dialog_layer.h"
#include "tests/autoplayer/move_finder.h"
#include "tests/end_to_end/level_sample.h"
#include "tests/game_support/level_scene_test.h"

namespace end_to_end {
namespace {

class GalleryPictures : public game_testing::LevelSceneTest {
protected:
    // Steps frames until the board takes a touch: the goals intro gone and the board at rest.
    bool waitUntilPlayable(BaseGame* board) {
        for (int frame = 0; frame < 60 * 20; ++frame) {
            bool intro = false;
            for (engine::Node* child : board->getChildren())
                intro |= dynamic_cast<TargetDialogLayer*>(child) != nullptr;
            if (!intro && board->state == BoardState::ready && !board->isPaused) return true;
            engine.stepFrames(1);
        }
        return false;
    }
};

// The first sampled level of a feature; 0 when none.
int firstLevelWith(const std::string& feature) {
    for (const SampleLevel& sample : sampleLevels()) {
        if (sample.why.find(feature) != std::string::npos) return sample.level;
    }
    return 0;
}

TEST_F(GalleryPictures, ALevelOfEachGoalKind) {
    for (const char* kind : {"colour", "neutral", "ice", "frozen", "score"}) {
        const std::string feature =
            std::string(kind) + (std::string(kind) == "neutral" ? " exits" : " goal");
        const int level = firstLevelWith(feature);
        ASSERT_NE(level, 0) << "no level has a " << feature;
        auto* board = dynamic_cast<BaseGame*>(startLevel(level));
        ASSERT_NE(board, nullptr) << "level " << level;
        ASSERT_TRUE(waitUntilPlayable(board)) << "level " << level;
        EXPECT_FALSE(
            screenshot("gallery_" + std::string(kind) + "_goal_level_" + std::to_string(level))
                .empty());
    }
}

TEST_F(GalleryPictures, AChainBeingDrawn) {
    // Past the tutorial, which would lead the finger.
    auto* board = dynamic_cast<BaseGame*>(startLevel(5));
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(waitUntilPlayable(board));
    const std::vector<RowCol> chain = autoplayer::findBestChain({}, {});
    ASSERT_GE(chain.size(), 3u);
    engine.touchDown(centreOf(chain.front()));
    engine.stepFrames(1);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        engine.touchMove(centreOf(chain[i]));
        engine.stepFrames(1);
    }
    engine.stepFrames(10);
    EXPECT_FALSE(screenshot("gallery_mid_chain").empty());
    engine.touchUp(centreOf(chain.back()));
    engine.stepSeconds(2);
}

}  // namespace
}  // namespace end_to_end
