// The scene-free rules of chains, sweeps, skill arrows, goal flights and the tutorial's chain.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "game/board/board_grid.h"
#include "game/board/board_rules.h"
#include "game/board/board_vocabulary.h"
#include "game/board/monster.h"
#include "tests/game_board/board_fixture.h"

namespace {

using board_testing::BoardTest;
using Kind = ChainStep::Kind;

// The number in each expected step is the chain's length after it. An extend gives 5 + 1 = 6, a
// refused candidate leaves 5, and a backtrack keeps everything up to and including the touched
// monster, so touching index 1 leaves 2 and touching index 3 leaves 4. The cell (0, 1) borders
// three early monsters but not the head (3, 3), which shows that adjacency is measured from the
// head alone.
TEST(ChainStepTest, ExtendsBesideTheHeadCutsBackToAChainMonsterAndIgnoresTheRest) {
    const std::vector<RowCol> chain{{0, 0}, {1, 1}, {1, 2}, {2, 3}, {3, 3}};
    struct Case {
        const char* name;
        RowCol candidate;
        ChainStep step;
    };
    const Case cases[] = {
        {"diagonal neighbour of the head", {4, 4}, {Kind::extend, 6}},
        {"orthogonal neighbour of the head", {3, 2}, {Kind::extend, 6}},
        {"two cells from the head", {3, 5}, {Kind::none, 5}},
        {"beside an earlier monster only", {0, 1}, {Kind::none, 5}},
        {"the second monster", {1, 1}, {Kind::backtrack, 2}},
        {"the first monster", {0, 0}, {Kind::backtrack, 1}},
        {"the one before the head", {2, 3}, {Kind::backtrack, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(chainStepTo(chain, c.candidate), c.step) << c.name;
}

// The sound follows the chain's length and is clamped at the top: a chain of 25 still plays link18
// instead of running past the last effect.
TEST(ChainRulesTest, LinkSoundsRiseWithTheChainUpToTheEighteenth) {
    EXPECT_EQ(linkSoundEffect(1), QXSoundEffect::link1);
    EXPECT_EQ(linkSoundEffect(2), QXSoundEffect::link2);
    EXPECT_EQ(linkSoundEffect(18), QXSoundEffect::link18);
    EXPECT_EQ(linkSoundEffect(25), QXSoundEffect::link18);
}

// The first argument is the skill gathered so far and the second that of the monster joining.
// Directions do not cancel or repeat: hor with hor also becomes horVer, so only the number of
// skill monsters matters from the second on.
TEST(ChainRulesTest, TheFirstSkillMonsterPassesItsSkillOnAndAnySecondMakesACross) {
    using S = QXBlockSkillType;
    EXPECT_EQ(mergeChainSkill(S::none, S::ver), S::ver);
    EXPECT_EQ(mergeChainSkill(S::ver, S::ver), S::horVer);
    EXPECT_EQ(mergeChainSkill(S::hor, S::ver), S::horVer);
    EXPECT_EQ(mergeChainSkill(S::hor, S::hor), S::horVer);
}

// The expected values are the skill the monster is turned to (none if it keeps its own), then
// whether it sweeps its row, then its column. A hor monster hit along its row would only repeat
// that row, so it turns to ver and sweeps the column. Hit along a column, it is already across and
// keeps its row.
TEST(ChainRulesTest, ASweptSpecialMonsterFiresAcrossTheSweepThatReachedIt) {
    using S = QXBlockSkillType;
    struct Case {
        const char* name;
        S own;
        bool byRow;
        ReachedSkill fired;
    };
    const Case cases[] = {
        {"hor by a row sweep turns ver", S::hor, true, {S::ver, false, true}},
        {"hor by a column sweep keeps its row", S::hor, false, {S::none, true, false}},
        {"ver by a column sweep turns hor", S::ver, false, {S::hor, true, false}},
        {"ver by a row sweep keeps its column", S::ver, true, {S::none, false, true}},
        {"horVer sweeps both", S::horVer, true, {S::none, true, true}},
        {"no skill fires nothing", S::none, true, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(reachedSkill(c.own, c.byRow), c.fired) << c.name;
}

class BoardChainRules : public BoardTest {};

// A temporary skill wins over the monster's own: hor with a temporary ver fires ver. It also works
// on a monster without a skill, as the last check shows.
TEST_F(BoardChainRules, AMonsterFiresItsPreviewSkillAndACrossMonsterAlwaysACross) {
    buildBoard({"RRR"});
    Monster* plain = at({0, 0});
    Monster* turned = at({0, 1});
    Monster* cross = at({0, 2});
    turned->setSkill(QXBlockSkillType::hor);
    turned->setTempSkill(QXBlockSkillType::ver);
    cross->setSkill(QXBlockSkillType::horVer);
    EXPECT_EQ(firingSkill(plain), QXBlockSkillType::none);
    EXPECT_EQ(firingSkill(turned), QXBlockSkillType::ver);
    EXPECT_EQ(firingSkill(cross), QXBlockSkillType::horVer);
    plain->setTempSkill(QXBlockSkillType::horVer);
    EXPECT_EQ(firingSkill(plain), QXBlockSkillType::horVer);
}

// The second number of a scheduled cell is its distance from the firing cell plus one. From (0, 1)
// the cell (0, 4) is three away and gets 4: the placeholder and the gap between are left out of
// the list but still count as distance. The list runs in board order along the line, not in order
// of the index.
TEST_F(BoardChainRules, ASweepEmptiesOutwardsFromTheFiringCellSkippingPlaceholdersAndGaps) {
    buildBoard({"RB#.G", "BRGBR", "GBRGB"});
    EXPECT_EQ(lineSweep({0, 1}, true),
              (std::vector<ScheduledCell>{{{0, 0}, 2}, {{0, 1}, 1}, {{0, 4}, 4}}));
    EXPECT_EQ(lineSweep({2, 3}, false), (std::vector<ScheduledCell>{{{1, 3}, 2}, {{2, 3}, 1}}));
}

// Of the twelve cells, six qualify. The excluded monster, the frozen one and the one tagged as
// eliminating drop out, as do the stone, the diamond and the neutral monster in the last column.
// The rest come back row by row, an order the comparison depends on.
TEST_F(BoardChainRules, ArrowsLandOnFreeLinkableMonstersAndStrikeOutCrossOnes) {
    buildBoard({"RBGS", "RBGD", "RBGN"});
    at({0, 1})->setIsFrozen();
    at({1, 1})->setTag(kEliminatingMonsterTag);
    const Monster* excluded = at({0, 0});
    std::vector<Monster*> candidates = skillArrowCandidates({excluded});
    EXPECT_EQ(candidates, (std::vector<Monster*>{at({0, 2}), at({1, 0}), at({1, 2}), at({2, 0}),
                                                 at({2, 1}), at({2, 2})}));

    // Only cross monsters left: none is picked, and the draws end.
    for (Monster* monster : candidates) monster->setSkill(QXBlockSkillType::horVer);
    EXPECT_EQ(pickSkillArrowTarget(candidates), nullptr);
    // One monster loses its cross skill and becomes the only valid target, so the seeded draw has
    // to end on it however many cross monsters it meets first.
    at({2, 1})->setTrueSkill(QXBlockSkillType::none);
    engine::cSrand(3);
    EXPECT_EQ(pickSkillArrowTarget(candidates), at({2, 1}));
    EXPECT_EQ(pickSkillArrowTarget({}), nullptr);
}

// The control point lies on a segment centred on the flight's midpoint and perpendicular to the
// flight, reaching a quarter of its length to either side. The flight from (100, 700) to (600,
// 700) is 500 long, so x stays at 350 and y ranges from 575 to 825. The vertical and near-vertical
// cases have an x difference of 0 and 0.4, where working from a slope would divide by zero or
// nearly so.
TEST(GoalFlightTest, TheControlPointLiesOnTheSegmentAcrossTheFlightWhateverItsDirection) {
    struct Case {
        const char* name;
        engine::Vec2 start;
        engine::Vec2 target;
    };
    const Case cases[] = {
        {"near vertical", {300.0f, 400.0f}, {300.4f, 1200.0f}},
        {"vertical", {300.0f, 400.0f}, {300.0f, 1200.0f}},
        {"level with the icon", {100.0f, 700.0f}, {600.0f, 700.0f}},
        {"diagonal down", {600.0f, 1100.0f}, {100.0f, 300.0f}},
    };
    for (const Case& c : cases) {
        const engine::Vec2 mid = (c.start + c.target) * 0.5f;
        const engine::Vec2 flight = c.target - c.start;
        const float quarter = std::hypot(flight.x, flight.y) / 4;
        // These values of u cover both ends of the segment, its middle and a point between.
        for (double u : {0.0, 0.3, 0.5, 1.0}) {
            const engine::Vec2 point = goalFlightControlPoint(c.start, c.target, u);
            const engine::Vec2 off = point - mid;
            EXPECT_LE(std::hypot(off.x, off.y), quarter + 0.01f) << c.name << " u " << u;
            // Across the flight: perpendicular to it.
            EXPECT_NEAR((off.x * flight.x + off.y * flight.y) / std::hypot(flight.x, flight.y),
                        0.0f, 0.05f)
                << c.name << " u " << u;
        }
        // At u = 1 the point is a full quarter from the midpoint, and at 0.5 it is the midpoint
        // itself. Without these two checks, a function that returned the midpoint for every u
        // would pass.
        const engine::Vec2 side = goalFlightControlPoint(c.start, c.target, 1.0) - mid;
        EXPECT_NEAR(std::hypot(side.x, side.y), quarter, 0.05f) << c.name;
        const engine::Vec2 centre = goalFlightControlPoint(c.start, c.target, 0.5);
        EXPECT_NEAR(centre.x, mid.x, 0.05f) << c.name;
        EXPECT_NEAR(centre.y, mid.y, 0.05f) << c.name;
    }
}

TEST_F(BoardChainRules, ATutorialChainNeedsThreeLinkableMonstersOfOneColourEachBesideTheNext) {
    buildBoard({"RRRB", "RSRR", "RRRR"});
    at({2, 3})->setIsFrozen();
    // Turns cells into the pieces now on the board, keeping their order, since the check compares
    // each monster with the next one in the list.
    auto course = [](std::vector<RowCol> cells) {
        std::vector<const Monster*> monsters;
        for (RowCol cell : cells) monsters.push_back(getBlock(cell));
        return monsters;
    };
    EXPECT_TRUE(IsCoursePlayable(course({{0, 0}, {0, 1}, {1, 2}})));
    EXPECT_FALSE(IsCoursePlayable(course({{0, 0}, {0, 1}}))) << "two";
    EXPECT_FALSE(IsCoursePlayable(course({{0, 1}, {0, 2}, {0, 3}}))) << "another colour";
    EXPECT_FALSE(IsCoursePlayable(course({{0, 0}, {1, 1}, {2, 2}}))) << "a stone";
    EXPECT_FALSE(IsCoursePlayable(course({{1, 2}, {1, 3}, {2, 3}}))) << "frozen";
    // Here only the first pair breaks the rule: (0, 0) and (0, 2) are two columns apart, while (0,
    // 2) and (1, 2) touch. One bad link is enough to refuse the path.
    EXPECT_FALSE(IsCoursePlayable(course({{0, 0}, {0, 2}, {1, 2}}))) << "apart";
}

}  // namespace
