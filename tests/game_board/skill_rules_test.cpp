// The scene-free rules of the player skills and the bonus sequence: where a released skill fires,
// the bomb's square, the lines a directly hit special fires, which specials the bonus sequence
// counts, the bonus shots' targets and the order of the sequence's steps.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "game/board/board_grid.h"
#include "game/board/board_rules.h"
#include "game/board/monster.h"
#include "game/levels/cell_geometry.h"
#include "tests/game_support/level_scene_test.h"

namespace {

class SkillRules : public game_testing::LevelSceneTest {};

std::string cellName(RowCol cell) {
    return "(" + std::to_string(cell.row) + "," + std::to_string(cell.col) + ")";
}

std::string cellsText(const std::vector<RowCol>& cells) {
    std::string text;
    for (RowCol cell : cells) text += cellName(cell);
    return text;
}

TEST_F(SkillRules, TheBombsSquareStaysInsideTheBoardAtCornersAndEdges) {
    buildBoard({"RBGR", "GRBG", "BGRB", "RBGR"});
    struct Case {
        RowCol target;
        const char*
            cells;  // getSudokuAroundBlock's order: up, down, left, right, itself, diagonals
    };
    const Case cases[] = {
        {{0, 0}, "(1,0)(0,1)(0,0)(1,1)"},                           // a corner: four
        {{3, 3}, "(2,3)(3,2)(3,3)(2,2)"},                           // the opposite corner
        {{0, 2}, "(1,2)(0,1)(0,3)(0,2)(1,1)(1,3)"},                 // the top edge: six
        {{2, 0}, "(1,0)(3,0)(2,1)(2,0)(1,1)(3,1)"},                 // the left edge
        {{1, 2}, "(0,2)(2,2)(1,1)(1,3)(1,2)(0,1)(2,1)(0,3)(2,3)"},  // inside: nine
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cellsText(bombTargets(c.target)), c.cells) << cellName(c.target);
    }
}

TEST_F(SkillRules, TheBombLeavesPlaceholdersEmptyCellsAndNeutralMonstersOutOfItsTargets) {
    buildBoard({"#N.", "RSD", "GBR"});
    // Up, down, left, right, itself, then the diagonals: the stone, the diamond and the
    // colours go; the placeholder, the empty cell and the neutral monster do not.
    EXPECT_EQ(cellsText(bombTargets({1, 1})), "(2,1)(1,0)(1,2)(1,1)(2,0)(2,2)");
}

TEST_F(SkillRules, AReleasedSkillFiresAtTheCellUnderItsAimAndTheHammerOnlyAtARemovablePiece) {
    buildBoard({"RN.#", "GSDB"});
    struct Case {
        const char* name;
        QXFunctionSkill skill;
        RowCol over;
        bool fires;
    };
    const Case cases[] = {
        {"bomb on a colour", QXFunctionSkill::bomb, {0, 0}, true},
        {"bomb on an empty cell", QXFunctionSkill::bomb, {0, 2}, true},
        {"bomb on a placeholder", QXFunctionSkill::bomb, {0, 3}, true},
        {"lightning on a placeholder", QXFunctionSkill::lightning, {0, 3}, true},
        {"lightning on a neutral", QXFunctionSkill::lightning, {0, 1}, true},
        {"hammer on a colour", QXFunctionSkill::hammer, {0, 0}, true},
        {"hammer on a stone", QXFunctionSkill::hammer, {1, 1}, true},
        {"hammer on a diamond", QXFunctionSkill::hammer, {1, 2}, true},
        {"hammer on a neutral", QXFunctionSkill::hammer, {0, 1}, false},
        {"hammer on an empty cell", QXFunctionSkill::hammer, {0, 2}, false},
        {"hammer on a placeholder", QXFunctionSkill::hammer, {0, 3}, false},
    };
    for (const Case& c : cases) {
        std::optional<RowCol> target = functionSkillTarget(c.skill, centreOf(c.over));
        EXPECT_EQ(target.has_value(), c.fires) << c.name;
        if (target) {
            EXPECT_EQ(*target, c.over) << c.name;
        }
    }
    // Off the board nothing fires, whatever the skill.
    engine::Vec2 outside = centreOf({0, 0}) + engine::Vec2{-cellPitch, cellPitch};
    EXPECT_FALSE(functionSkillTarget(QXFunctionSkill::bomb, outside));
    EXPECT_FALSE(cellUnderPoint(outside));
    // The cell whose whole box holds the point counts, not only its inner hit square.
    engine::Vec2 nearCorner = centreOf({1, 3}) + engine::Vec2{cellHalfPitch - 1, cellHalfPitch - 1};
    EXPECT_EQ(cellUnderPoint(nearCorner), (RowCol{1, 3}));
}

TEST_F(SkillRules, ADirectlyHitSpecialFiresItsOwnLines) {
    EXPECT_EQ(directHitLines(QXBlockSkillType::none), (SkillLines{false, false}));
    EXPECT_EQ(directHitLines(QXBlockSkillType::hor), (SkillLines{true, false}));
    EXPECT_EQ(directHitLines(QXBlockSkillType::ver), (SkillLines{false, true}));
    EXPECT_EQ(directHitLines(QXBlockSkillType::horVer), (SkillLines{true, true}));
}

TEST_F(SkillRules, OnlySpecialsADeletionCanTakeCountForTheBonusSequence) {
    buildBoard({"RGNB", "BSRG", "GBRD"});
    at({0, 1})->setSkill(QXBlockSkillType::hor);
    at({0, 2})->setSkill(QXBlockSkillType::ver);  // a neutral monster never leaves by a deletion
    at({1, 2})->setIsFrozen();
    at({1, 2})->setSkill(QXBlockSkillType::horVer);  // frozen: thawed first, then taken
    EXPECT_EQ(cellsText(removableSpecialCells()), "(0,1)(1,2)");
}

TEST_F(SkillRules, BonusShotsHitLinkableMonstersOnlyAndEndOnABoardWithoutOne) {
    buildBoard({"RNS", "DGN", "SBS"});
    at({1, 1})->setIsFrozen();
    engine::Random::seed(7);
    std::set<std::string> hit;
    std::vector<RowCol> targets = drawBonusShotTargets(40);
    ASSERT_EQ(targets.size(), 40u);
    for (RowCol cell : targets) hit.insert(cellName(cell));
    // Red and blue are the only linkable monsters; both are drawn over forty shots.
    EXPECT_EQ(hit, (std::set<std::string>{"(0,0)", "(2,1)"}));

    buildBoard({"NSN", "DGS"});
    at({1, 1})->setIsFrozen();
    EXPECT_TRUE(drawBonusShotTargets(5).empty()) << "no linkable monster: no shot, no endless draw";
    EXPECT_TRUE(drawBonusShotTargets(0).empty());
}

TEST(BonusSequenceSteps, TheBannerThenTheShotsThenPairsThenTheDialog) {
    struct Case {
        const char* name;
        BonusSequence sequence;
        BonusStep step;
    };
    // isBonusPhase, bannerRunning, bonusSteps, removableSpecials, pendingCollects
    const Case cases[] = {
        {"nothing special or flying: no banner", {false, false, 5, 0, 0}, BonusStep::skipBanner},
        {"a special left: the banner", {false, false, 5, 1, 0}, BonusStep::showBanner},
        {"a piece still flying: the banner", {false, false, 0, 0, 1}, BonusStep::showBanner},
        {"the banner is on", {false, true, 5, 1, 0}, BonusStep::waitForBanner},
        {"specials before the shots", {true, false, 5, 3, 0}, BonusStep::fireSpecials},
        {"the shots", {true, false, 5, 0, 0}, BonusStep::shoot},
        {"specials after the shots", {true, false, 0, 3, 0}, BonusStep::firePair},
        {"nothing left", {true, false, 0, 0, 0}, BonusStep::win},
        {"no step left and nothing special", {false, false, 0, 0, 0}, BonusStep::skipBanner},
    };
    for (const Case& c : cases) EXPECT_EQ(nextBonusStep(c.sequence), c.step) << c.name;
}

}  // namespace
