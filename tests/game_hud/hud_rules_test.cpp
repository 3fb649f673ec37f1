// The display's rules without a scene: goal counting, where items fly, completion, stars, the
// few-moves warning and skill purchases.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/hud/hud_rules.h"
#include "tests/game_hud/items.h"

namespace hud_test {
namespace {

using hud_rules::Arrival;

// Builds goal lists by hand, passes them to the hud_rules functions as plain values and compares
// what comes back. The small builders make one goal at a time, and the two tables run a goal list
// with an item, or a stock with a diamond balance, through one function per row. Counting an
// arrival edits the goal list in place, so that table works on copies and checks the whole list
// afterwards as well as the returned result. The remaining tests look at returned values, mostly
// one step on either side of a limit. A goal's place in its list matters throughout, because the
// first open match takes the item.
NeedGoods collecting(QXBlockType type, int need, int collected = 0) {
    NeedGoods goal;
    goal.blockType = type;
    goal.needNumber = need;
    goal.collectNumber = collected;
    goal.isFinish = collected >= need;
    return goal;
}
// The type stays none, so an item matches this goal by its ice-cube flag and not by a colour. The
// finished flag still follows the counts: iceGoal(2, 2) starts met.
NeedGoods iceGoal(int need, int collected = 0) {
    NeedGoods goal = collecting(QXBlockType::none, need, collected);
    goal.isIceCube = true;
    return goal;
}
// With type none the colour of the item plays no part: a frozen blue monster counts here as long
// as no earlier open goal takes it.
NeedGoods frozenGoal(int need, int collected = 0) {
    NeedGoods goal = collecting(QXBlockType::none, need, collected);
    goal.isFrozen = true;
    return goal;
}
// The finished flag is forced to false because a score goal is not settled by collectNumber, which
// stays 0. Whether it is met depends on the score handed to allGoalsMet.
NeedGoods scoreGoal(int need) {
    NeedGoods goal = collecting(QXBlockType::none, need);
    goal.isFinish = false;
    goal.isScore = true;
    return goal;
}

// One row: the goals before, the arriving item, and what must come back. The two lists of expected
// values run parallel to goals, so a new row needs one entry per goal in both.
struct ArrivalCase {
    const char* name;
    std::vector<NeedGoods> goals;
    Item item;
    Arrival arrival;
    // Position in goals counted from 0, or -1 when no goal took the item, which covers both a
    // diamond and an ignored piece.
    int goalIndex;
    std::vector<int> collectedAfter;  // collectNumber of each goal afterwards
    std::vector<bool> finishedAfter;
};

// One table for every kind of arrival, on the goals of a three-goal level and a few others.
TEST(GoalCounting, EachArrivalCountsForTheFirstOpenGoalThatMatches) {
    // The order inside each goal list is part of the case. In the row where a met goal passes the
    // item on, the frozen goal at index 0 stands at 2 of 2, so the frozen blue monster moves on to
    // the blue goal at index 1, which goes from 0 to 1 of 4.
    const std::vector<ArrivalCase> cases = {
        {"a diamond goes to the diamonds, not a goal",
         {collecting(QXBlockType::red, 5), iceGoal(3)},
         kDiamond,
         Arrival::diamond,
         -1,
         {0, 0},
         {false, false}},
        {"an open goal counts one",
         {collecting(QXBlockType::red, 5, 2), iceGoal(3)},
         kRed,
         Arrival::counted,
         0,
         {3, 0},
         {false, false}},
        {"the last one finishes the goal",
         {collecting(QXBlockType::red, 5, 4), iceGoal(3)},
         kRed,
         Arrival::finished,
         0,
         {5, 0},
         {true, false}},
        {"a piece no goal wants is not counted",
         {collecting(QXBlockType::red, 5), iceGoal(3)},
         kBlue,
         Arrival::ignored,
         -1,
         {0, 0},
         {false, false}},
        {"an ice cube counts for the ice goal",
         {collecting(QXBlockType::red, 5), iceGoal(3, 1)},
         kIceCube,
         Arrival::counted,
         1,
         {0, 2},
         {false, false}},
        {"a frozen monster of a wanted colour counts for the first goal in order: the colour",
         {collecting(QXBlockType::red, 5), frozenGoal(3)},
         kFrozenRed,
         Arrival::counted,
         0,
         {1, 0},
         {false, false}},
        {"a frozen monster no colour goal wants counts for the frozen goal",
         {collecting(QXBlockType::red, 5), frozenGoal(3, 2)},
         kFrozenBlue,
         Arrival::finished,
         1,
         {0, 3},
         {false, true}},
        {"an arrival for a goal met in the meantime is not counted",
         {collecting(QXBlockType::red, 5, 5), iceGoal(3)},
         kRed,
         Arrival::ignored,
         -1,
         {5, 0},
         {true, false}},
        {"a met goal passes the item on to a later goal of the same kind",
         {frozenGoal(2, 2), collecting(QXBlockType::blue, 4)},
         kFrozenBlue,
         Arrival::counted,
         1,
         {2, 1},
         {true, false}},
        {"a score goal counts nothing",
         {scoreGoal(5000)},
         kRed,
         Arrival::ignored,
         -1,
         {0},
         {false}},
    };
    for (const ArrivalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // countArrival writes to the goals it is given, and the row is const, so it gets a copy.
        std::vector<NeedGoods> goals = c.goals;
        const hud_rules::ArrivalResult result =
            hud_rules::countArrival(goals, c.item.type, c.item.isIceCube, c.item.isFrozen);
        EXPECT_EQ(result.arrival, c.arrival);
        EXPECT_EQ(result.goalIndex, c.goalIndex);
        // The loop below indexes the expected lists by goal, so a row of the wrong length has to
        // stop the test here.
        ASSERT_EQ(goals.size(), c.collectedAfter.size());
        for (std::size_t i = 0; i < goals.size(); ++i) {
            // Looking at the whole list catches an item counted twice: a frozen red monster fits
            // both the red and the frozen goal, yet must leave {1, 0} and not {1, 1}.
            EXPECT_EQ(goals[i].collectNumber, c.collectedAfter[i]) << "goal " << i;
            EXPECT_EQ(goals[i].isFinish, c.finishedAfter[i]) << "goal " << i;
        }
    }
}

TEST(GoalCounting, GoalsOfALevelStartUncounted) {
    LevelDetail level;
    // The three flags stand for ice cube, frozen and score, in that order, followed by the number
    // needed. Swapping two of them still compiles, so check the position when adding a task.
    level.tasks = {{QXBlockType::green, false, false, false, 25},
                   {QXBlockType::none, true, false, false, 10},
                   {QXBlockType::none, false, true, false, 4}};
    const std::vector<NeedGoods> goals = hud_rules::goalsOf(level);
    ASSERT_EQ(goals.size(), 3u);
    EXPECT_EQ(goals[0].blockType, QXBlockType::green);
    EXPECT_EQ(goals[0].needNumber, 25);
    EXPECT_TRUE(goals[1].isIceCube);
    EXPECT_TRUE(goals[2].isFrozen);
    for (const NeedGoods& goal : goals) {
        EXPECT_EQ(goal.collectNumber, 0);
        EXPECT_FALSE(goal.isFinish);
        EXPECT_EQ(goal.needSp, nullptr);
    }
}

TEST(GoalWanting, TheFirstOpenMatchingGoalInOrderOrNone) {
    // The list gives every question its own answer: index 0 is a met red goal, 1 a red goal at 1
    // of 3, 2 an open frozen goal and 3 a met ice goal.
    const std::vector<NeedGoods> goals = {collecting(QXBlockType::red, 5, 5),
                                          collecting(QXBlockType::red, 3, 1), frozenGoal(4),
                                          iceGoal(2, 2)};
    EXPECT_EQ(hud_rules::goalWanting(goals, QXBlockType::red, false, false), 1)
        << "the met first red goal is passed over";
    EXPECT_EQ(hud_rules::goalWanting(goals, QXBlockType::red, false, true), 1)
        << "a frozen red monster goes to the colour goal before the frozen goal";
    EXPECT_EQ(hud_rules::goalWanting(goals, QXBlockType::blue, false, true), 2);
    EXPECT_EQ(hud_rules::goalWanting(goals, QXBlockType::none, true, false), -1)
        << "the ice goal is met";
    EXPECT_EQ(hud_rules::goalWanting(goals, QXBlockType::yellow, false, false), -1);
    // Ice and frozen goals also carry type none, so comparing types alone would wrongly return the
    // frozen goal at index 2.
    EXPECT_EQ(hud_rules::goalWanting(goals, QXBlockType::none, false, false), -1);
    EXPECT_TRUE(hud_rules::isDiamondItem(QXBlockType::diamond, false, false));
    // The frozen flag outweighs the type: a frozen piece is not a diamond item even when its type
    // is diamond.
    EXPECT_FALSE(hud_rules::isDiamondItem(QXBlockType::diamond, false, true));
}

TEST(GoalCompletion, EveryGoalMetIncludingAReachedScore) {
    // With no score goal in the list, a score of 0 does not hold completion back.
    EXPECT_TRUE(hud_rules::allGoalsMet({collecting(QXBlockType::red, 5, 5), iceGoal(3, 3)}, 0));
    EXPECT_FALSE(hud_rules::allGoalsMet({collecting(QXBlockType::red, 5, 5), iceGoal(3, 2)}, 0));
    // The goal's own finished flag is false in both calls, so the answer has to come from
    // comparing the score with the need; 5000 of 5000 is enough.
    EXPECT_FALSE(hud_rules::allGoalsMet({scoreGoal(5000)}, 4999));
    EXPECT_TRUE(hud_rules::allGoalsMet({scoreGoal(5000)}, 5000));
}

TEST(RetainTasks, WhatIsMissingOfEachGoal) {
    const std::vector<NeedGoods> goals = {collecting(QXBlockType::green, 25, 20), iceGoal(10, 10),
                                          frozenGoal(4, 1)};
    // The number left is need minus collected: 25 - 20 = 5 and 4 - 1 = 3. A met goal stays in the
    // list with 0, so tasks and goals keep the same indexes. The score passed in must not affect
    // these three.
    const std::vector<TaskDetail> tasks = hud_rules::retainTasks(goals, 12345);
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0], (TaskDetail{QXBlockType::green, false, false, false, 5}));
    EXPECT_EQ(tasks[1], (TaskDetail{QXBlockType::none, true, false, false, 0}));
    EXPECT_EQ(tasks[2], (TaskDetail{QXBlockType::none, false, true, false, 3}));

    EXPECT_EQ(hud_rules::retainTasks({scoreGoal(5000)}, 3200).front().number, 1800);
    // A surplus is cut off at 0; plain subtraction would give 5000 - 7000 = -2000.
    EXPECT_EQ(hud_rules::retainTasks({scoreGoal(5000)}, 7000).front().number, 0);
}

TEST(Stars, AScoreEqualToAStarScoreReachesIt) {
    const std::array<int, 3> stars{4500, 9000, 11000};
    EXPECT_EQ(hud_rules::starsReached(stars, 0), 0);
    EXPECT_EQ(hud_rules::starsReached(stars, 4499), 0);
    EXPECT_EQ(hud_rules::starsReached(stars, 4500), 1);
    EXPECT_EQ(hud_rules::starsReached(stars, 8999), 1);
    EXPECT_EQ(hud_rules::starsReached(stars, 9000), 2);
    EXPECT_EQ(hud_rules::starsReached(stars, 11000), 3);
    // The largest int still yields three stars, so the count must neither overflow nor run past
    // the last star.
    EXPECT_EQ(hud_rules::starsReached(stars, INT_MAX), 3);
}

TEST(Stars, MarksSitAtTheirShareOfTheBar) {
    // The bar starts at x 304 and is 292 wide, so its end is 596. The mark for 4500 of 13000 lies
    // about 101.08 along it, at roughly 405.08.
    EXPECT_FLOAT_EQ(hud_rules::starMarkX(304, 4500, 13000), 304 + 4500.0 / 13000 * 292);
    EXPECT_FLOAT_EQ(hud_rules::starMarkX(304, 13000, 13000), 596);
    EXPECT_FLOAT_EQ(hud_rules::starMarkX(304, 0, 13000), 304);
    // A full score of 0 would mean dividing by zero; the mark goes to the end of the bar instead,
    // while percentOf answers 0 for the same case.
    EXPECT_FLOAT_EQ(hud_rules::starMarkX(304, 100, 0), 596) << "no full score: the bar's end";
    EXPECT_FLOAT_EQ(hud_rules::percentOf(6500, 13000), 50);
    EXPECT_FLOAT_EQ(hud_rules::percentOf(10, 0), 0);
}

TEST(FewSteps, DueOnceBelowSixWhileTheGoalsAreOpen) {
    // The arguments are the steps left, whether the warning was already given, and whether the
    // goals are met. Either flag suppresses the warning, whatever the steps.
    EXPECT_FALSE(hud_rules::isFewStepsWarningDue(6, false, false));
    EXPECT_TRUE(hud_rules::isFewStepsWarningDue(5, false, false));
    EXPECT_TRUE(hud_rules::isFewStepsWarningDue(0, false, false));
    EXPECT_FALSE(hud_rules::isFewStepsWarningDue(5, true, false)) << "already given";
    EXPECT_FALSE(hud_rules::isFewStepsWarningDue(5, false, true)) << "goals met";
    EXPECT_FALSE(hud_rules::isOutOfSteps(1));
    EXPECT_TRUE(hud_rules::isOutOfSteps(0));
    // A negative count is also out of steps, so the test is for zero or below and not for
    // equality.
    EXPECT_TRUE(hud_rules::isOutOfSteps(-1));
}

// One touch on a skill slot: stock and diamonds before it, the expected outcome, and both amounts
// after it.
struct SkillTouchCase {
    const char* name;
    QXFunctionSkill skill;
    int stock;
    int diamonds;
    hud_rules::SkillTouch touch;
    int stockAfter;
    int diamondsAfter;
};

TEST(SkillSlots, PickUpBuyOrAskForDiamondsAtTheBounds) {
    using hud_rules::SkillTouch;
    // The rows pin the prices at 8 for the bomb, 10 for lightning and 2 for the hammer. A hammer
    // bought with 5 diamonds leaves 5 - 2 = 3 and raises the stock from 0 to 1. Stock is looked at
    // first, so a slot with stock is picked up without payment, and the pick-up itself does not
    // lower the stock.
    const SkillTouchCase cases[] = {
        {"bomb in stock is picked up", QXFunctionSkill::bomb, 1, 0, SkillTouch::pickUp, 1, 0},
        {"bomb with exactly its price", QXFunctionSkill::bomb, 0, 8, SkillTouch::bought, 1, 0},
        {"bomb one diamond short", QXFunctionSkill::bomb, 0, 7, SkillTouch::tooExpensive, 0, 7},
        {"bomb without diamonds", QXFunctionSkill::bomb, 0, 0, SkillTouch::tooExpensive, 0, 0},
        {"lightning with exactly its price", QXFunctionSkill::lightning, 0, 10, SkillTouch::bought,
         1, 0},
        {"lightning one short", QXFunctionSkill::lightning, 0, 9, SkillTouch::tooExpensive, 0, 9},
        {"hammer with more than its price", QXFunctionSkill::hammer, 0, 5, SkillTouch::bought, 1,
         3},
        {"hammer one short", QXFunctionSkill::hammer, 0, 1, SkillTouch::tooExpensive, 0, 1},
        {"hammer in stock costs nothing", QXFunctionSkill::hammer, 3, 100, SkillTouch::pickUp, 3,
         100},
    };
    for (const SkillTouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const hud_rules::SkillTouchResult result =
            hud_rules::touchSkillSlot(c.skill, c.stock, c.diamonds);
        EXPECT_EQ(result.touch, c.touch);
        EXPECT_EQ(result.stock, c.stockAfter);
        EXPECT_EQ(result.diamonds, c.diamondsAfter);
    }
    EXPECT_EQ(hud_rules::skillPrice(QXFunctionSkill::none), 0);
}

}  // namespace
}  // namespace hud_test
