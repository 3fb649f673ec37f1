// The level pictures of the gallery (scripts/gallery.sh) that no other suite draws: a level of
// each goal kind once its goals intro has left, a chain being drawn with the finger still down,
// and the bonus phase once a level's goals are met. Each goes to
// <build>/screenshots/level_scene/gallery_<what>.png.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/board/base_game.h"
#include "game/board/board_grid.h"
#include "game/hud/function_layer.h"
#include "game/hud/target_dialog_layer.h"
#include "game/levels/level_table.h"
#include "game/levels/lt_reservoir.h"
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

    // Presses on the chain's first cell and moves through the others, a frame each, the finger
    // left down.
    void drawWithoutRelease(const std::vector<RowCol>& chain) {
        engine.touchDown(centreOf(chain.front()));
        engine.stepFrames(1);
        for (std::size_t i = 1; i < chain.size(); ++i) {
            engine.touchMove(centreOf(chain[i]));
            engine.stepFrames(1);
        }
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
    drawWithoutRelease(chain);
    engine.stepFrames(10);
    EXPECT_FALSE(screenshot("gallery_mid_chain").empty());
    engine.touchUp(centreOf(chain.back()));
    engine.stepSeconds(2);
}

TEST_F(GalleryPictures, TheBonusPhase) {
    // A level past the tutorial whose only goal is a score, which the longest chains reach.
    int level = 0;
    for (int candidate = 5; candidate <= kLevelCount && level == 0; ++candidate) {
        const LevelDetail detail = LTReservoir::getInstance()->getLevelDetail(candidate);
        if (std::all_of(detail.tasks.begin(), detail.tasks.end(),
                        [](const TaskDetail& task) { return task.isScore; }))
            level = candidate;
    }
    ASSERT_NE(level, 0) << "no level has only a score goal";
    auto* board = dynamic_cast<BaseGame*>(startLevel(level));
    ASSERT_NE(board, nullptr);
    // One chain a step; a board that refuses chains ends the loop through the bound.
    for (int chains = 0; chains < 100 && !board->isWin && board->functionLayer->getStepNumber() > 0;
         ++chains) {
        ASSERT_TRUE(waitUntilPlayable(board)) << "level " << level;
        if (board->isWin) break;
        autoplayer::GoalNeeds needs;
        needs.score = true;
        const std::vector<RowCol> chain = autoplayer::findBestChain(needs, {});
        ASSERT_GE(chain.size(), 3u);
        drawWithoutRelease(chain);
        engine.touchUp(centreOf(chain.back()));
        engine.stepFrames(1);
    }
    ASSERT_TRUE(board->isWin) << "level " << level << " was not won";
    for (int frame = 0; frame < 60 * 5 && !board->isBonusPhase; ++frame) engine.stepFrames(1);
    ASSERT_TRUE(board->isBonusPhase) << "no bonus phase after the goals were met";
    engine.stepSeconds(0.5);
    EXPECT_FALSE(screenshot("gallery_bonus_phase").empty());
}

}  // namespace
}  // namespace end_to_end
