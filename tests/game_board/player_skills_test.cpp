// The player skills on a real board: a skill dragged from its slot previews its area, fires when
// released over the board (the bomb's square, the lightning's row and column spreading outward,
// the hammer's swing and strike) and spends one unit of its stock, or flies back to its slot and
// spends nothing.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "engine/testing/headless_engine.h"
#include "game/board/board_grid.h"
#include "game/board/monster.h"
#include "game/core/manager.h"
#include "game/core/resource_names.h"
#include "game/hud/function_layer.h"
#include "tests/game_board/chain_fixture.h"

namespace {

using board_testing::ChainTest;
using Cells = std::set<std::pair<int, int>>;

// Length of one headless frame in seconds, used for timing tolerances below. At 60 frames a
// second, 0.3 s is 18 frames.
constexpr double kFrameStep = engine::HeadlessEngine::kFrameSeconds;

// Each row is the one above shifted right by one, so no two side-by-side or stacked cells share a
// colour. The board holds no neutral monster, placeholder or empty cell, so every cell that a
// skill covers can be cleared.
const std::vector<std::string_view> kBoard = {
    "RBGRB",  //
    "GRBGR",  //
    "BGRBG",  //
    "RBGRB",  //
    "GRBGR",  //
};

// Plays a skill as a finger gesture: pickUp presses the slot, aimAt drags, and the inherited
// release lifts. touchPoint carries the finger's position from one step to the next, so pickUp has
// to come before an aim.
class PlayerSkills : public ChainTest {
protected:
    // The stock is set after the base set-up, so each test starts with three units whatever that
    // set-up leaves. A stock of 2 in a test therefore means exactly one use.
    void SetUp() override {
        ChainTest::SetUp();
        for (QXFunctionSkill skill :
             {QXFunctionSkill::bomb, QXFunctionSkill::lightning, QXFunctionSkill::hammer}) {
            Manager::setFunctionSkillNumber(skill, 3);
        }
    }

    // A press on the skill's slot.
    void pickUp(QXFunctionSkill skill) {
        // Despite its name, cancelSkill is used here for the point it returns, the slot's
        // position. The fly-back test compares the icon's end position with the same point.
        touchPoint = baseGame->functionLayer->cancelSkill(skill);
        engine.touchDown(touchPoint);
    }
    // Moves the finger so that the dragged icon aims at the point.
    void aimAtPoint(engine::Vec2 aim) {
        // The icon is drawn away from the finger by functionSkillDragOffset, so the finger has to
        // stop at the aim minus that offset. The path is cut into moves at one third, two thirds
        // and the full distance; the 3.0f matters, since integer division would leave the first
        // two moves at the start.
        const engine::Vec2 from = touchPoint;
        const engine::Vec2 to = aim - functionSkillDragOffset;
        for (int i = 1; i <= 3; ++i) engine.touchMove(from + (to - from) * (i / 3.0f));
        touchPoint = to;
    }
    void aimAt(RowCol cell) { aimAtPoint(centreOf(cell)); }
    void dropOn(QXFunctionSkill skill, RowCol cell) {
        pickUp(skill);
        aimAt(cell);
        release();
    }
    static int stock(QXFunctionSkill skill) { return Manager::getFunctionSkillNumber(skill); }
    // Taken from the game's own getSudokuAroundBlock, so comparing with it shows that markers
    // agree with that function, not that the function is right. The literal corner and edge sets
    // in the bomb test check the shape independently. The set drops the order.
    static Cells square(RowCol centre) {
        Cells cells;
        for (RowCol cell : getSudokuAroundBlock(centre)) cells.insert({cell.row, cell.col});
        return cells;
    }
    // Reads the current board size, so call it after the board is built. On a 5 by 5 board it
    // gives 9 cells: five in the row and five in the column, with the crossing counted once.
    static Cells lines(RowCol centre) {
        Cells cells;
        for (int i = 0; i < mMaxCol; ++i) cells.insert({centre.row, i});
        for (int i = 0; i < mMaxRow; ++i) cells.insert({i, centre.col});
        return cells;
    }
};

TEST_F(PlayerSkills, TheBombMarksItsSquareAtACornerAnEdgeAndInsideAndClearsItTogether) {
    buildGame(kBoard, testLevel(20));
    pickUp(QXFunctionSkill::bomb);
    ASSERT_NE(baseGame->skillIcon, nullptr);
    EXPECT_EQ(baseGame->selectedFunctionSkill, QXFunctionSkill::bomb);
    // Each aim is compared with the full set of markers, so one left over from the previous aim
    // would fail the test.
    aimAt({0, 0});
    EXPECT_EQ(markedCells(), (Cells{{0, 0}, {0, 1}, {1, 0}, {1, 1}})) << "a corner";
    aimAt({4, 2});
    EXPECT_EQ(markedCells(), (Cells{{3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 2}, {4, 3}})) << "an edge";
    aimAt({2, 2});
    EXPECT_EQ(markedCells(), square({2, 2})) << "inside";
    EXPECT_EQ(stock(QXFunctionSkill::bomb), 3) << "nothing is spent while dragging";
    EXPECT_FALSE(screenshot("bomb_preview").empty());
    aimAt({0, 4});
    release();

    EXPECT_TRUE(markedCells().empty());
    EXPECT_EQ(stock(QXFunctionSkill::bomb), 2);
    EXPECT_EQ(sounds(QXSoundEffect::bombExplode), 1);
    EXPECT_EQ(baseGame->state, BoardState::eliminating);
    EXPECT_EQ(baseGame->skillIcon, nullptr);
    EXPECT_EQ(baseGame->selectedFunctionSkill, QXFunctionSkill::none);
    const Cells corner{{0, 3}, {0, 4}, {1, 3}, {1, 4}};
    // The release has already used one frame, so this stops about one frame short of 0.2 s, and
    // the three frames that follow end about two past it. The pair of checks brackets the moment
    // and shows that the four cells go together.
    stepSeconds(0.2 - 2 * kFrameStep);
    for (auto [row, col] : corner) EXPECT_NE(at({row, col}), nullptr) << "before 0.2 s";
    stepSeconds(3 * kFrameStep);
    for (auto [row, col] : corner) EXPECT_EQ(at({row, col}), nullptr) << "all at 0.2 s";
    EXPECT_NE(at({2, 4}), nullptr) << "outside the square";
    EXPECT_EQ(score(), 4 * 30) << "each worth index 1";
    EXPECT_EQ(engine::HeadlessEngine::missingAssets(), std::vector<std::string>{});
}

TEST_F(PlayerSkills, TheLightningMarksItsRowAndColumnAndClearsThemOutwardFromTheTarget) {
    BaseGame* game = buildGame({"RBGRB", "GRBGR", "B#RNG", "RBGRB", "GRBGR"}, testLevel(20));
    at({0, 4})->setSkill(QXBlockSkillType::hor);  // in the swept column: its row goes too
    pickUp(QXFunctionSkill::lightning);
    aimAt({2, 4});
    // The nine cells of row 2 and column 4 lose the placeholder and gain four new ones from row 0,
    // which makes 12. The neutral monster at (2,3) stays in the set: it is marked although the
    // sweep will not remove it.
    Cells expected = lines({2, 4});
    expected.erase({2, 1});  // a placeholder gets no marker
    for (int col = 0; col < 5; ++col) expected.insert({0, col});
    EXPECT_EQ(markedCells(), expected);
    EXPECT_EQ(at({0, 4})->getTempSkill(), QXBlockSkillType::hor)
        << "a hor monster reached by a column sweep keeps its row";
    release();
    EXPECT_EQ(stock(QXFunctionSkill::lightning), 2);
    EXPECT_EQ(sounds(QXSoundEffect::lightning), 1);
    EXPECT_EQ(game->state, BoardState::eliminating);

    // When each cell of the row and the column empties, in seconds after the release.
    std::map<std::pair<int, int>, double> gone;
    // Only the first empty frame of a cell is kept, because a piece may fall into it later in this
    // second. Counting starts after the release's own frame, a shift that the tolerance below
    // absorbs.
    for (int frame = 1; frame <= 60; ++frame) {
        engine.stepFrames(1);
        for (auto [row, col] : lines({2, 4})) {
            if (!at({row, col}) && !gone.count({row, col})) gone[{row, col}] = frame * kFrameStep;
        }
    }
    // The target first, then each further cell 0.11 s later; the neutral monster stays.
    auto near = [&](RowCol cell, double seconds) {
        // Inside the lambda this assertion leaves only the lambda, but that is enough to keep
        // gone[...] from inserting a time of zero for a cell that stayed full.
        ASSERT_TRUE(gone.count({cell.row, cell.col})) << cell.row << "," << cell.col;
        const double when = gone[{cell.row, cell.col}];
        EXPECT_NEAR(when, seconds, 1.5 * kFrameStep) << cell.row << "," << cell.col;
    };
    // A cell at distance d goes at 0.11 * (d + 1) s: the target at 0.11, and (2,0), four cells
    // away, at 0.55. The neutral monster and the placeholder on the way neither stop nor delay the
    // sweep.
    near({2, 4}, 0.11);
    near({1, 4}, 0.22);
    near({3, 4}, 0.22);
    near({2, 2}, 0.33);
    near({0, 4}, 0.33);
    near({4, 4}, 0.33);
    near({2, 0}, 0.55);
    EXPECT_NE(at({2, 3}), nullptr) << "the neutral monster stays";
    EXPECT_NE(at({2, 1}), nullptr) << "the placeholder stays";
    EXPECT_EQ(sounds(QXSoundEffect::monsterReleaseSkill), 2) << "the lightning and the hor";
    EXPECT_EQ(engine::HeadlessEngine::missingAssets(), std::vector<std::string>{});
}

TEST_F(PlayerSkills, AHorMonsterInTheLightningsRowMarksAndFiresItsColumn) {
    buildGame(kBoard, testLevel(20));
    Monster* hor = at({2, 0});
    hor->setSkill(QXBlockSkillType::hor);
    pickUp(QXFunctionSkill::lightning);
    aimAt({2, 3});
    // Row 2 is in both sets, so the result is that row plus columns 3 and 0.
    Cells expected = lines({2, 3});
    for (auto cell : lines({2, 0})) expected.insert(cell);
    EXPECT_EQ(markedCells(), expected);
    EXPECT_EQ(hor->getTempSkill(), QXBlockSkillType::ver) << "swept along its row";
    // Aimed elsewhere, the preview starts again from the monsters' own skills.
    aimAt({0, 3});
    // Row 0 and column 3 miss the monster at (2,0), so its temporary skill has to return to hor. A
    // turn left over from the earlier aim would give the next preview a wrong starting point.
    EXPECT_EQ(hor->getTempSkill(), QXBlockSkillType::hor);
    aimAt({2, 3});
    release();
    stepSeconds(0.6);  // the lightning reaches it at 0.44 s; its column goes 0.05 s a cell
    EXPECT_EQ(at({0, 0}), nullptr) << "its column";
    EXPECT_EQ(at({4, 0}), nullptr);
    EXPECT_NE(at({0, 1}), nullptr);
}

TEST_F(PlayerSkills, TheBombOnAnEmptyCellStillFiresAndClearsThePiecesAroundIt) {
    buildGame({"RBG", "G.R", "BGR"}, testLevel(20));
    dropOn(QXFunctionSkill::bomb, {1, 1});
    EXPECT_EQ(stock(QXFunctionSkill::bomb), 2);
    // Past the blast at 0.2 s, but early enough that no piece has dropped into the nine cells,
    // which all have to be empty.
    stepSeconds(0.25);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) EXPECT_EQ(at({row, col}), nullptr) << row << "," << col;
    }
}

TEST_F(PlayerSkills, TheHammerSwingsRefusesTouchesAndStrikesAfterThreeTenths) {
    BaseGame* game = buildGame(kBoard, testLevel(20));
    at({2, 2})->setSkill(QXBlockSkillType::ver);
    dropOn(QXFunctionSkill::hammer, {2, 2});
    // During the swing the state is still ready, so isHammerBusy is what tells that the board is
    // occupied.
    EXPECT_TRUE(game->isHammerBusy);
    EXPECT_EQ(game->state, BoardState::ready) << "the board waits for the strike";
    EXPECT_EQ(stock(QXFunctionSkill::hammer), 3) << "spent at the strike";
    stepSeconds(0.15);
    EXPECT_FALSE(screenshot("hammer_swing").empty());

    // A touch during the swing is refused (each touch event takes a frame).
    press({0, 0});
    EXPECT_TRUE(game->linkedMonsters.empty());
    release();
    // Frames already spent: 9 for the 0.15 s, plus one each for the press and the release, which
    // gives 11. Adding 0.5 before the cast rounds, so 8.99 does not become 8.
    int frames = static_cast<int>(0.15 / kFrameStep + 0.5) + 2;
    EXPECT_NE(at({2, 2}), nullptr);
    // The limit of 60 turns a strike that does not come into a failed comparison instead of an
    // endless loop.
    while (sounds(QXSoundEffect::hammerAttack) == 0 && frames < 60) {
        EXPECT_NE(at({2, 2}), nullptr) << "frame " << frames;
        engine.stepFrames(1);
        ++frames;
    }
    // The strike 0.3 s (18 frames) after the release, the release's own frame counted.
    EXPECT_NEAR(frames, 18, 1);
    engine.stepFrames(1);
    EXPECT_FALSE(game->isHammerBusy);
    EXPECT_EQ(stock(QXFunctionSkill::hammer), 2);
    EXPECT_EQ(at({2, 2}), nullptr) << "taken at once";
    stepSeconds(0.2);  // its column goes outward, before the board falls
    EXPECT_EQ(at({4, 2}), nullptr) << "its column goes with it";

    // After the strike the board settles and takes touches again.
    stepSeconds(3.0);
    EXPECT_EQ(game->state, BoardState::ready);
    press({0, 0});
    EXPECT_EQ(game->linkedMonsters.size(), 1u);
    release();
    EXPECT_EQ(engine::HeadlessEngine::missingAssets(), std::vector<std::string>{});
}

TEST_F(PlayerSkills, TheHammerDarkensTheWholeWindowForAboutASecond) {
    BaseGame* game = buildGame(kBoard, testLevel(20));
    // Other colour layers may already be children of the game, so the test compares counts and
    // takes the last child as the new shade.
    auto shades = [game] { return childrenOf<engine::ColorLayer>(game); };
    const std::size_t before = shades().size();
    dropOn(QXFunctionSkill::hammer, {2, 2});
    stepSeconds(0.5);
    const std::vector<engine::ColorLayer*> during = shades();
    ASSERT_EQ(during.size(), before + 1);
    const engine::ColorLayer* shade = during.back();
    EXPECT_EQ(shade->getOpacity(), 150);
    // Larger than the window on every side, so the earthquake never shows its edge.
    const engine::Size window = engine::SceneRunner::instance().getWinSize();
    EXPECT_LT(shade->getPosition().x, 0);
    EXPECT_LT(shade->getPosition().y, 0);
    EXPECT_GT(shade->getPosition().x + shade->getContentSize().width, window.width);
    EXPECT_GT(shade->getPosition().y + shade->getContentSize().height, window.height);
    // About 1.1 s after the drop in all. With 0.9 s at full strength, that leaves roughly 0.2 s
    // for both fades together.
    stepSeconds(0.6);
    EXPECT_EQ(shades().size(), before) << "gone after its fades and 0.9 s between";
}

TEST_F(PlayerSkills, ASkillThatCannotFireFliesBackClearsItsMarkersAndSpendsNothing) {
    struct Case {
        const char* name;
        QXFunctionSkill skill;
        bool offBoard;
        RowCol cell;
    };
    // The bomb and the lightning fire at any cell of the board, so only an aim outside it refuses
    // them. The hammer also needs a removable piece, hence its three cells on the board.
    const Case cases[] = {
        {"bomb off the board", QXFunctionSkill::bomb, true, {}},
        {"lightning off the board", QXFunctionSkill::lightning, true, {}},
        {"hammer over a neutral monster", QXFunctionSkill::hammer, false, {1, 1}},
        {"hammer over a placeholder", QXFunctionSkill::hammer, false, {1, 2}},
        {"hammer over an empty cell", QXFunctionSkill::hammer, false, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseGame* game = buildGame({"RBGR", "GN#.", "BGRB"}, testLevel(20));
        pickUp(c.skill);
        // Markers have to be showing first; otherwise the later checks for none would pass without
        // anything having been cleared.
        aimAt({1, 1});
        EXPECT_FALSE(markedCells().empty());
        if (c.offBoard) {
            aimAtPoint(centreOf({0, 0}) + engine::Vec2{-2 * cellPitch, 0});
            EXPECT_TRUE(markedCells().empty()) << "aimed off the board";
        } else {
            aimAt(c.cell);
        }
        engine::Sprite* icon = game->skillIcon;
        ASSERT_NE(icon, nullptr);
        // Holds a reference so that the icon can still be read after the game has removed it from
        // its parent.
        engine::RefPtr<engine::Sprite> held(icon);
        release();
        EXPECT_TRUE(markedCells().empty());
        EXPECT_EQ(game->skillIcon, nullptr);
        EXPECT_EQ(game->selectedFunctionSkill, QXFunctionSkill::none);
        EXPECT_FALSE(game->isHammerBusy);
        stepSeconds(0.5 + kFrameStep);
        EXPECT_EQ(icon->getParent(), nullptr) << "back at its slot and gone";
        // The slot's point is converted into the game node's space, the one in which the icon's
        // position is given.
        const engine::Vec2 slot =
            game->convertToNodeSpace(game->functionLayer->cancelSkill(c.skill));
        EXPECT_NEAR(icon->getPosition().x, slot.x, 0.01f);
        EXPECT_NEAR(icon->getPosition().y, slot.y, 0.01f);
        // The stock is set once per test, not per case, so a unit spent in one case would also
        // fail those after it.
        EXPECT_EQ(stock(c.skill), 3);
        EXPECT_EQ(at({1, 1})->getType(), QXBlockType::neutral);
        EXPECT_EQ(game->state, BoardState::ready);
        EXPECT_EQ(sounds(QXSoundEffect::hammerAttack), 0);
    }
}

TEST_F(PlayerSkills, ASpecialInTheBombsSquareMarksAndFiresItsRowAndColumn) {
    buildGame(kBoard, testLevel(20));
    at({3, 3})->setSkill(QXBlockSkillType::horVer);
    pickUp(QXFunctionSkill::bomb);
    aimAt({2, 2});
    // Nine cells of the square and nine of the lines share five, which leaves 13 marked.
    Cells expected = square({2, 2});
    for (auto cell : lines({3, 3})) expected.insert(cell);
    EXPECT_EQ(markedCells(), expected);
    release();
    stepSeconds(0.45);  // the bomb at 0.2 s, then the sweeps outward, before the board falls
    EXPECT_EQ(at({3, 0}), nullptr) << "its row";
    EXPECT_EQ(at({0, 3}), nullptr) << "its column";
    EXPECT_NE(at({0, 0}), nullptr);
}

TEST_F(PlayerSkills, OnALevelSceneTheSkillsWaitForTheGoalsIntroAndThenFire) {
    startLevel(5);
    ASSERT_NE(baseGame, nullptr);
    // The middle cell of the board: a piece of the level's own map.
    const RowCol middle{mMaxRow / 2, mMaxCol / 2};
    // The hammer refuses a cell without a removable piece, so without this check a refusal below
    // could have the wrong cause.
    ASSERT_TRUE(isCanRemove(middle));
    stepSeconds(0.5);
    dropOn(QXFunctionSkill::hammer, middle);
    EXPECT_FALSE(baseGame->isHammerBusy) << "the goals intro's shade takes the touch";
    stepSeconds(3.7);  // the intro has left
    dropOn(QXFunctionSkill::hammer, middle);
    EXPECT_TRUE(baseGame->isHammerBusy);
    stepSeconds(0.4);
    // Two drops but one unit spent and one strike heard: the drop during the intro cost nothing.
    EXPECT_EQ(stock(QXFunctionSkill::hammer), 2);
    EXPECT_EQ(sounds(QXSoundEffect::hammerAttack), 1);
    EXPECT_EQ(engine::HeadlessEngine::missingAssets(), std::vector<std::string>{});
}

}  // namespace
