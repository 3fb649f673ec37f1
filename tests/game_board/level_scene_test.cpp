// The level scene: the set-up of every level from the real asset pack, the pieces the map and
// the fill mode give, the exit arrows, the diamond-shop offer, the turn cycle's timings, the
// hint and the reshuffle, and the faults of a restart and of a set-up that cannot be completed.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/testing/headless_engine.h"
#include "game/board/board_grid.h"
#include "game/board/level_game.h"
#include "game/core/manager.h"
#include "game/core/message_dialog_layer.h"
#include "game/core/resource_names.h"
#include "game/core/upper_layers.h"
#include "game/hud/function_layer.h"
#include "game/levels/lt_reservoir.h"
#include "game/menus/buy_diamond_dialog_layer.h"
#include "tests/game_support/level_scene_test.h"

namespace {

// The real level scene of a level, as the level map starts it.
class LevelScene : public game_testing::LevelSceneTest {
protected:
    // Returns null both when the running layer is not a level and when it is a level with another
    // number. Without the number check, a start that failed and left the previous level running
    // would pass for a success.
    LevelGame* openLevel(int level) {
        startLevel(level);
        auto* game = dynamic_cast<LevelGame*>(layer);
        return game && game->getLevel() == level ? game : nullptr;
    }
};

LevelDetail levelDetail(int level) {
    return LTReservoir::getInstance()->getLevelDetail(level);
}

// The first level of the catalogue for which the predicate holds; 0 when none does.
template <typename Predicate>
int firstLevel(Predicate predicate) {
    // Level numbers begin at 1, which leaves 0 free to mean that nothing matched. Callers assert
    // on it before they open the level.
    for (int level = 1; level <= 120; ++level) {
        if (predicate(levelDetail(level))) return level;
    }
    return 0;
}

// A neutral task that also carries the ice-cube or frozen flag does not count, so the type alone
// is not enough to find a level with a neutral goal.
bool hasNeutralGoal(const LevelDetail& detail) {
    return std::any_of(detail.tasks.begin(), detail.tasks.end(), [](const TaskDetail& task) {
        return task.blockType == QXBlockType::neutral && !task.isIceCube && !task.isFrozen;
    });
}

int countPieces() {
    int pieces = 0;
    for (int row = 0; row < mMaxRow; ++row) {
        for (int col = 0; col < mMaxCol; ++col) pieces += IsNoEmpty(RowCol{row, col}) ? 1 : 0;
    }
    return pieces;
}

// A null cell fails the check, whereas a piece of type none marks a cell outside the playable
// shape and passes whatever its position. The positions are compared exactly, so a piece that is
// still falling or gliding makes the result false.
bool everyBoardCellHoldsAPieceAtItsCentre() {
    for (int row = 0; row < mMaxRow; ++row) {
        for (int col = 0; col < mMaxCol; ++col) {
            const Monster* monster = getBlock({row, col});
            if (!monster) return false;
            if (monster->getType() == QXBlockType::none) continue;
            if (monster->getPosition() != getDefaultPos(monster)) return false;
        }
    }
    return true;
}

// Looks at direct children only. A frame that is not in the cache gives 0, so an expected count of
// 0 proves something only if the frame is loaded; the arrow test also expects a positive count of
// the same frame.
int countFrames(const engine::Node* parent, const char* frameName) {
    const engine::SpriteFrame* frame =
        engine::SpriteFrameCache::instance().findSpriteFrame(frameName);
    int count = 0;
    for (const engine::Node* child : parent->getChildren()) {
        auto* sprite = dynamic_cast<const engine::Sprite*>(child);
        if (sprite && frame && sprite->isFrameDisplayed(frame)) ++count;
    }
    return count;
}

// Waits until the board is ready, at most the given seconds.
bool settle(engine::HeadlessEngine& engine, LevelGame* game, double seconds = 5.0) {
    // The default of 5 seconds allows 300 checks. The check comes before the step, so a board that
    // is already at rest uses up no frame and its timer is not moved on.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (game->state == BoardState::ready && !game->isHintShown) {
            bool moving = false;
            for (int row = 0; row < mMaxRow; ++row) {
                for (int col = 0; col < mMaxCol; ++col) {
                    const Monster* m = getBlock({row, col});
                    // Only the monster's own actions count. The neutral monster's endless
                    // animation runs on its picture sprite, so it does not keep the board from
                    // settling.
                    moving = moving || (IsNoEmpty(m) && m->getNumberOfRunningActions() > 0);
                }
            }
            if (!moving) return true;
        }
        engine.stepFrames(1);
    }
    return false;
}

// Schedules three connectable pieces for elimination and takes them off the board a few frames
// later, as a released chain does.
std::vector<RowCol> eliminateAGroup(engine::HeadlessEngine& engine, LevelGame* game) {
    std::vector<RowCol> group = findMoveGroup();
    // The group must hold at least three cells: resize cuts a longer one down, but would pad a
    // shorter one with default cells.
    group.resize(3);
    // The tag marks a piece as scheduled. While tagged pieces remain on the board it stays in the
    // eliminating state, which is why the three frames stepped below do not start the fall.
    for (RowCol cell : group) getBlock(cell)->setTag(kEliminatingMonsterTag);
    game->state = BoardState::eliminating;
    game->timer = 0;  // as a chain's release leaves it
    engine.stepFrames(3);
    for (RowCol cell : group) {
        // The pointer is fetched before the cell is cleared, since the grid is the only way to
        // reach the piece here. The cell is cleared before the node leaves its parent, so the grid
        // does not refer to a removed piece.
        Monster* monster = getBlock(cell);
        setBlock(cell, nullptr);
        monster->removeFromParent();
    }
    return group;
}

// --- Set-up ------------------------------------------------------------------------------------

TEST_F(LevelScene, EveryLevelSetsUpFromThePackWithAFullBoardThatHasAMove) {
    // The levels are opened one after another in the same engine, so this also covers the change
    // from one board to the next with a different size and colour set.
    for (int level = 1; level <= 120; ++level) {
        LevelGame* game = openLevel(level);
        ASSERT_NE(game, nullptr) << "level " << level;
        EXPECT_GT(mMaxRow, 0) << "level " << level;
        EXPECT_TRUE(everyBoardCellHoldsAPieceAtItsCentre()) << "level " << level;
        EXPECT_TRUE(game->checkCanRemove(false)) << "level " << level;
        EXPECT_EQ(Manager::getCurrentRunLevel(), level);
        EXPECT_EQ(Monster::getContainsMonsterType().size(),
                  static_cast<std::size_t>(levelDetail(level).monsterTypeNumber))
            << "level " << level;
    }
    // Comparing with an empty list, instead of asking empty(), makes a failure print the names of
    // the missing assets.
    EXPECT_EQ(engine::HeadlessEngine::missingAssets(), std::vector<std::string>{});
}

TEST_F(LevelScene, ASetUpPlaysTheGameMusicAndHidesTheAdvertisementBar) {
    ASSERT_NE(openLevel(1), nullptr);
    EXPECT_EQ(Manager::getCurrentMusicFile(), musicFileNames[static_cast<int>(QXMusic::gameMusic)]);
    int hides = 0;
    // The calls are counted rather than searched for, so a set-up that hides the bar twice fails
    // as well.
    for (const auto& call : platform.host().calls()) hides += call.name == "hideAdsBar" ? 1 : 0;
    EXPECT_EQ(hides, 1);
}

TEST_F(LevelScene, DropModeFillsTheGapsBeforeTheFirstFrameWithoutAnimation) {
    int level = firstLevel([](const LevelDetail& detail) { return !detail.isRandomFill; });
    ASSERT_NE(level, 0) << "the catalogue has a level that fills by dropping";
    LevelGame* game = openLevel(level);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(everyBoardCellHoldsAPieceAtItsCentre());
    for (int row = 0; row < mMaxRow; ++row) {
        for (int col = 0; col < mMaxCol; ++col) {
            const Monster* monster = getBlock({row, col});
            // Standing at the centre is not enough: a piece that dropped with an animation would
            // still have an action running, so the count must be 0 too.
            EXPECT_EQ(monster->getNumberOfRunningActions(), 0) << row << "," << col;
        }
    }
}

TEST_F(LevelScene, ExitArrowsStandUnderTheBottomBoardCellsOnlyOnANeutralGoalLevel) {
    int neutral = firstLevel(hasNeutralGoal);
    ASSERT_NE(neutral, 0);
    LevelGame* game = openLevel(neutral);
    ASSERT_NE(game, nullptr);
    int bottomCells = 0;
    for (int col = 0; col < mMaxCol; ++col) {
        const Monster* piece = getBlock({mMaxRow - 1, col});
        // Both a real piece and a null cell count as part of the board; only a piece of type none
        // is a hole. A bottom row of 7 columns with 2 such holes would need 5 arrows.
        if (!piece || piece->getType() != QXBlockType::none) ++bottomCells;
    }
    EXPECT_GT(bottomCells, 0);
    EXPECT_EQ(countFrames(game->boardNode, "function_layer_down_arrow.png"), bottomCells);
    EXPECT_GT(game->neutralNeeded, 0);

    // Level 1 is the counter-example: without a neutral goal both the arrows and the needed number
    // must be 0, so neither may be carried over from the level opened before.
    LevelGame* plain = openLevel(1);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(countFrames(plain->boardNode, "function_layer_down_arrow.png"), 0);
    EXPECT_EQ(plain->neutralNeeded, 0);
}

TEST_F(LevelScene, StartsWithAtMostOneDiamondAreCountedToTheThird) {
    struct Case {
        int diamonds;
        int timesBefore;
        int timesAfter;
    };
    // The rows read diamonds, counter before, counter after. With 0 diamonds and 2 earlier starts,
    // the third start sets the counter back to 0 and opens the shop. With 2 diamonds the counter
    // also goes to 0, but no shop opens, and {5, 0, 0} shows that such a start is not counted.
    const Case cases[] = {
        {0, 0, 1}, {1, 1, 2}, {0, 2, 0}, {2, 2, 0}, {5, 0, 0},
    };
    for (const Case& c : cases) {
        // Both values are set before the level opens and again for each case, because the previous
        // case has changed the counter.
        Manager::setDiamondNumber(c.diamonds);
        Manager::setEnterGameTimes(c.timesBefore);
        LevelGame* game = openLevel(1);
        ASSERT_NE(game, nullptr);
        // Read before any more time passes, to pin down the moment of counting: opening the level
        // alone must leave the counter as it was.
        EXPECT_EQ(Manager::getEnterGameTimes(), c.timesBefore) << "counted when the intro ends";
        stepSeconds(3.4);  // the one-goal intro has finished
        EXPECT_EQ(Manager::getEnterGameTimes(), c.timesAfter)
            << c.diamonds << " diamonds after " << c.timesBefore << " starts";
        int shops = 0;
        for (engine::Node* child : game->getChildren())
            shops += dynamic_cast<BuyDiamondDialogLayer*>(child) != nullptr;
        // The conditional binds last, so this reads as 1 shop when there is at most one diamond
        // and two starts came before, otherwise 0.
        EXPECT_EQ(shops, c.diamonds <= 1 && c.timesBefore == 2 ? 1 : 0);
    }
}

// --- The turn cycle ----------------------------------------------------------------------------

TEST_F(LevelScene, TheBoardFallsInTheFirstFrameWithoutAScheduledPieceAndPassesEveryFifteenth) {
    LevelGame* game = openLevel(1);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(settle(engine, game));
    // Taken from the settled board, so that the missing pieces and the later refill can be
    // measured against the same number.
    int full = countPieces();
    eliminateAGroup(engine, game);
    EXPECT_EQ(game->state, BoardState::eliminating);
    // The helper has just removed the last tagged pieces, so this is the first frame in which the
    // board can notice that nothing is scheduled.
    engine.stepFrames(1);
    EXPECT_EQ(game->state, BoardState::falling) << "no piece is scheduled any more";
    // The first pass is due 0.15 s after the switch: nothing has come down before it.
    engine.stepFrames(7);
    // Nine frames of 1/60 s make 0.15 s, and the frame that switched to falling is the first of
    // them. With these seven it is eight frames, about 0.133 s; the next step reaches the pass.
    EXPECT_EQ(countPieces(), full - 3);
    engine.stepFrames(1);
    EXPECT_GT(countPieces(), full - 3) << "the first pass refilled the top row";
    // One pass need not fill three gaps, so the full count is compared only after the board has
    // come to rest.
    ASSERT_TRUE(settle(engine, game));
    EXPECT_EQ(countPieces(), full);
    EXPECT_TRUE(everyBoardCellHoldsAPieceAtItsCentre());
}

TEST_F(LevelScene, AChainThatCreatesSkillsWaitsOneSecondBeforeFalling) {
    LevelGame* game = openLevel(1);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(settle(engine, game));
    // Set before the group is eliminated, so that it is already in force in the first frame
    // without a scheduled piece. The test above shows the same sequence falling in that very frame
    // when the flag is not set.
    game->waitAfterCreateSkill = true;
    eliminateAGroup(engine, game);
    // The board adds up frame steps of 1/60 s in single precision, as the display does.
    int framesToASecond = 0;
    // Repeats the board's float additions to find the frame in which the sum reaches 1. Rounding
    // can move that frame by one, so a fixed 60 could miss it. The three frames inside the helper,
    // with pieces still tagged, are not part of the wait.
    for (float timer = 0; timer < 1.0f; timer += static_cast<float>(1.0 / 60)) ++framesToASecond;
    engine.stepFrames(framesToASecond - 1);
    EXPECT_EQ(game->state, BoardState::eliminating);
    engine.stepFrames(1);
    EXPECT_EQ(game->state, BoardState::falling);
    // The flag holds for one chain only; left set, it would delay the next one too.
    EXPECT_FALSE(game->waitAfterCreateSkill);
}

TEST_F(LevelScene, TheHintShowsFiveSecondsAfterTheBoardTurnedReady) {
    LevelGame* game = openLevel(1);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(settle(engine, game));
    // settle leaves the timer at whatever it had reached, so it is put back to 0 to make the frame
    // count exact: 299 frames are just under 5 s, and the 300th completes them.
    game->timer = 0;
    engine.stepFrames(299);
    EXPECT_FALSE(game->isHintShown);
    engine.stepFrames(1);
    EXPECT_TRUE(game->isHintShown);
    EXPECT_FLOAT_EQ(game->timer, 0.0f);
}

TEST_F(LevelScene, ABoardWithoutAMoveIsReshuffledWithAToastAndAGlide) {
    LevelGame* game = openLevel(1);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(settle(engine, game));
    // Four colours in 2 x 2 tiles: no two monsters of one colour touch.
    const QXBlockType tiles[] = {QXBlockType::red, QXBlockType::blue, QXBlockType::green,
                                 QXBlockType::purple};
    for (int row = 0; row < mMaxRow; ++row) {
        for (int col = 0; col < mMaxCol; ++col) {
            Monster* monster = getBlock({row, col});
            // The row's parity chooses the pair and the column's parity the colour within it: row
            // 1, column 2 gives 1 * 2 + 0 = 2, green. Equal colours are then two cells apart, so
            // even diagonal neighbours differ. Pieces that cannot connect keep their type.
            if (IsCanConnect(monster)) monster->setType(tiles[(row % 2) * 2 + col % 2]);
        }
    }
    // Guards the set-up: if a move were left on the board, no reshuffle would be due and the rest
    // would test nothing.
    ASSERT_FALSE(game->checkCanRemove(false));
    // The search for a move belongs to a falling pass that finds the board stable, so the state is
    // forced to falling. Nine frames, 0.15 s, are enough for one pass.
    game->state = BoardState::falling;
    engine::HeadlessEngine::clearLog();
    engine.stepFrames(9);
    EXPECT_TRUE(game->checkCanRemove(false)) << "the cells changed at once";
    EXPECT_EQ(game->state, BoardState::falling);
    bool toast = false;
    // The toast hangs on the running scene, not on the level layer, so the scene's children are
    // searched.
    for (engine::Node* child : engine.runningScene()->getChildren()) {
        toast = toast || dynamic_cast<MessageDialogLayer*>(child) != nullptr;
    }
    EXPECT_TRUE(toast) << "\"Reshuffle!\" is shown";
    // The pieces wait 1.5 s, glide 0.8 s, and the next stable pass hands the board back.
    engine.stepSeconds(1.5);
    // The grid already holds the new order while the pictures are still away from their new cells,
    // so the position check has to fail here.
    EXPECT_FALSE(everyBoardCellHoldsAPieceAtItsCentre());
    // Wait and glide end 2.3 s after the reshuffle. This brings the total to 2.5 s, which leaves
    // 0.2 s for the next pass, due within 0.15 s.
    engine.stepSeconds(1.0);
    EXPECT_EQ(game->state, BoardState::ready);
    EXPECT_TRUE(everyBoardCellHoldsAPieceAtItsCentre());
}

// --- Faults ------------------------------------------------------------------------------------

TEST_F(LevelScene, ARestartKeepsTheNewBoardsGridWhenTheOldBoardLeaves) {
    ASSERT_NE(openLevel(1), nullptr);
    int rows = mMaxRow;
    Manager::goScene(1);
    // The frames let the scene change take place. The grid is shared by both boards, so the old
    // board's clean-up must not wipe what the new one has entered; the row count and the full
    // board show that it did not.
    engine.stepFrames(2);
    EXPECT_EQ(mMaxRow, rows);
    EXPECT_TRUE(everyBoardCellHoldsAPieceAtItsCentre());
}

TEST_F(LevelScene, ALevelThatCannotBeSetUpLeavesTheRunningSceneAndItsBoard) {
    ASSERT_NE(openLevel(1), nullptr);
    engine::Scene* running = engine.runningScene();
    int rows = mMaxRow;
    // A copy, taken before the failed starts, so a change to the shared colour set cannot change
    // the expected value along with it.
    std::vector<QXBlockType> colours = Monster::getContainsMonsterType();
    struct Case {
        const char* what;
        void (*spoil)(LevelDetail&);
    };
    const Case cases[] = {
        {"a missing background", [](LevelDetail& d) { d.viewFileName = "no_such_bg.jpg"; }},
        {"a missing tile map", [](LevelDetail& d) { d.tileMapFileName = "no_such_map.tmx"; }},
    };
    for (const Case& c : cases) {
        // The hook below captures nothing, so it can reach the current case only through a static
        // variable. The value is assigned on its own line because a static initialiser runs once
        // and would keep the first case's function for the second.
        static void (*spoil)(LevelDetail&) = nullptr;
        spoil = c.spoil;
        // Starts from the layers in force and replaces one hook, so the others keep working.
        UpperLayers layers = upperLayers();
        layers.levelDetail = [](int level) {
            // Asks the reservoir directly rather than the hook in force, so the second case starts
            // from intact data and not from the first case's spoilt detail.
            LevelDetail detail = LTReservoir::getInstance()->getLevelDetail(level);
            spoil(detail);
            return detail;
        };
        setUpperLayers(layers);
        // Level 5 is asked for while level 1 runs, so a set-up that failed half way would show in
        // the run level, which must still be 1.
        Manager::goScene(5);
        engine.stepFrames(2);
        EXPECT_EQ(engine.runningScene(), running) << c.what;
        EXPECT_EQ(mMaxRow, rows) << c.what;
        EXPECT_EQ(Monster::getContainsMonsterType(), colours) << c.what;
        EXPECT_EQ(Manager::getCurrentRunLevel(), 1) << c.what;
        EXPECT_TRUE(everyBoardCellHoldsAPieceAtItsCentre()) << c.what;
    }
}

// --- Pictures ----------------------------------------------------------------------------------

TEST_F(LevelScene, ScreenshotsOfTheFirstLevelAndOfALevelWithIceAndStones) {
    ASSERT_NE(openLevel(1), nullptr);
    engine.stepSeconds(1);
    EXPECT_FALSE(screenshot("level_1").empty());
    int iceAndStones = 0;
    for (int level = 10; level <= 120 && iceAndStones == 0; ++level) {
        LevelDetail detail = levelDetail(level);
        bool iceGoal = std::any_of(detail.tasks.begin(), detail.tasks.end(),
                                   [](const TaskDetail& task) { return task.isIceCube; });
        // The goal is tested first, so only levels with an ice goal are opened at all.
        if (!iceGoal || !openLevel(level)) continue;
        // One index walks the whole grid row by row: with 7 columns, cell 9 is row 1, column 2.
        for (int cell = 0; cell < mMaxRow * mMaxCol; ++cell) {
            const Monster* piece = getBlock({cell / mMaxCol, cell % mMaxCol});
            if (piece && piece->getType() == QXBlockType::stone) iceAndStones = level;
        }
    }
    // The loop stops at the first match before opening another level, so the level found is still
    // the running one when its picture is taken.
    ASSERT_NE(iceAndStones, 0) << "a level with an ice goal and stones";
    engine.stepSeconds(1);
    EXPECT_FALSE(screenshot("level_" + std::to_string(iceAndStones)).empty());
}

}  // namespace
