// The heads-up display on its own, on levels of the catalogue: goal counting with its sounds and
// ghosts, where items fly, the score goal, stars, moves and the few-moves warning, skill slots and
// their purchases, and a screenshot of a three-goal level.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/resources/file_system.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/sprite_loader.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text_atlas.h"
#include "game/core/manager.h"
#include "game/core/resource_names.h"
#include "game/levels/cell_geometry.h"
#include "tests/game_hud/display_fixture.h"
#include "tests/game_hud/items.h"

namespace hud_test {
namespace {

// Level 40: green 25, ice cubes 10, frozen monsters 4. Level 1: a score of 4500 alone, 18 moves,
// stars at 4500, 9000 and 11000 of 13000. Level 7: red 30 and purple 30.
constexpr int kThreeGoalLevel = 40;
constexpr int kScoreLevel = 1;
constexpr int kTwoGoalLevel = 7;

// A node's position is given in its parent's space, so the parent does the conversion. The node
// must therefore have a parent.
engine::Vec2 worldPositionOf(const engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

// A null node also fails the cast and yields the placeholder, so a missing label shows up as a
// text mismatch instead of a crash.
std::string labelText(const engine::Node* node) {
    const auto* label = dynamic_cast<const engine::TextAtlas*>(node);
    return label ? label->getString() : "(not a number label)";
}

// Panels are spaced 94 apart and centred on x = 144 however many goals there are: one sits at 144,
// two at 97 and 191, three at 50, 144 and 238.
TEST_F(DisplayTest, EveryLevelKindFindsEveryNodeAndPlacesItsGoalPanels) {
    struct Case {
        int level;
        std::vector<float> panelX;
    };
    const Case cases[] = {{kScoreLevel, {144}},
                          {kTwoGoalLevel, {97, 191}},
                          {11, {50, 144, 238}},
                          {kThreeGoalLevel, {50, 144, 238}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // The previous display has to go first, since find searches anywhere under the scene and
        // could return the old display's nodes. The log is cleared too, so that missing assets
        // belong to this level alone.
        scene->removeAllChildren();
        engine::HeadlessEngine::clearLog();
        ASSERT_NE(showDisplay(c.level), nullptr);
        engine.stepFrames(1);
        EXPECT_TRUE(engine::HeadlessEngine::missingAssets().empty())
            << engine::HeadlessEngine::missingAssets().front();
        for (int i = 0; i < 3; ++i) {
            engine::Node* panel = find("topBarSp/needPanel_" + std::to_string(i + 1));
            ASSERT_NE(panel, nullptr);
            // The length of panelX is the number of goals; panels beyond it must exist but stay
            // hidden.
            const bool used = i < static_cast<int>(c.panelX.size());
            EXPECT_EQ(panel->isVisible(), used) << "panel " << i + 1;
            if (used) {
                EXPECT_FLOAT_EQ(panel->getPositionX(), c.panelX[i]) << "panel " << i + 1;
            }
        }
        // Goal icons and counts wait for the goals intro.
        EXPECT_FALSE(find("topBarSp/needPanel_1/needSp")->isVisible());
        EXPECT_FALSE(find("topBarSp/needPanel_1/needLabel")->isVisible());
    }
    // The display of the last row is still on stage here, a level without a score goal, so the
    // score goal's bar must be hidden.
    EXPECT_TRUE(find("topBarSp/needScoreLoadingBar")->isVisible() == false);
}

TEST_F(DisplayTest, GoalIconsShowTheirGoalsPictures) {
    showDisplay(kThreeGoalLevel);
    const NeedGoods& green = display->getNeedGoods()[0];
    const NeedGoods& ice = display->getNeedGoods()[1];
    const NeedGoods& frozen = display->getNeedGoods()[2];
    // Compares by sprite frame, looked up in the cache under the frame's name.
    auto shows = [](const engine::Sprite* sprite, const char* frame) {
        return sprite->isFrameDisplayed(
            engine::SpriteFrameCache::instance().findSpriteFrame(frame));
    };
    EXPECT_TRUE(shows(green.needSp, blockImageNames[static_cast<int>(QXBlockType::green)]));
    EXPECT_TRUE(shows(ice.needSp, "ice_cube_broken_put.png"));
    EXPECT_FLOAT_EQ(ice.needSp->getScaleX(), 0.67f);
    EXPECT_TRUE(shows(frozen.needSp, "monster_frozen_put.png"));
    // A block picture sits (-5, -5) off the icon's place; the others keep it.
    EXPECT_FLOAT_EQ(green.needSp->getPositionX() + 5, ice.needSp->getPositionX());
    EXPECT_FLOAT_EQ(green.needSp->getPositionY() + 5, ice.needSp->getPositionY());
    EXPECT_EQ(labelText(green.needLabel), "25");

    // The argument is the goal's index from 0, so this reveals the ice cube goal in the second
    // panel.
    display->showNeedGoods(1);
    EXPECT_TRUE(ice.needSp->isVisible());
    EXPECT_TRUE(ice.needLabel->isVisible());
    // The intro pulse changes scale and opacity; both must be back at their resting values once it
    // ends, or the icon would stay distorted for the rest of the level.
    engine.stepSeconds(0.4);
    EXPECT_FLOAT_EQ(ice.needSp->getScaleX(), 0.67f) << "the pulse returns to the icon's scale";
    EXPECT_EQ(ice.needSp->getOpacity(), 255);

    // The ghost of a counted item: the icon's picture at its scale, popping to 1.5 times it.
    display->addGoods(QXBlockType::none, true, false);
    // The ghost is a direct child of the top bar and has no name to search for, so it is found by
    // its tag.
    auto* ghost = dynamic_cast<engine::Sprite*>(
        find("topBarSp")->getChildByTag(FunctionLayer::kGoodsGhostTag));
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(shows(ghost, "ice_cube_broken_put.png"));
    // Ghost and goal panel are both children of the top bar, so their positions can be compared
    // without conversion.
    EXPECT_EQ(ghost->getPosition(), ice.needSp->getParent()->getPosition());
    EXPECT_FLOAT_EQ(ghost->getScaleX(), 0.67f);
    engine.stepSeconds(0.1);
    // Part way through the pop the scale lies strictly between 0.67 and 0.67 * 1.5 = 1.005.
    EXPECT_GT(ghost->getScaleX(), 0.67f);
    EXPECT_LT(ghost->getScaleX(), 0.67f * 1.5f);
    engine.stepSeconds(0.1);
    // After 0.2 seconds in all the ghost has removed itself; ghosts must not pile up on the bar
    // during a long level.
    EXPECT_EQ(find("topBarSp")->getChildByTag(FunctionLayer::kGoodsGhostTag), nullptr);
}

TEST_F(DisplayTest, WithoutItsLayoutsTheDisplaySaysSoAndStillAnswers) {
    // These paths leave out the place of the layout files, so both layouts fail to load while
    // create still returns a display.
    engine::FileSystem::instance().setSearchPaths({"res", "texture", "plist", "music"});
    engine::HeadlessEngine::clearLog();
    ASSERT_NE(showDisplay(kThreeGoalLevel), nullptr);
    EXPECT_TRUE(engine::HeadlessEngine::logContains("missing asset: layout topGameLayer.csb"));
    EXPECT_TRUE(engine::HeadlessEngine::logContains("missing asset: layout bottomGameLayer.csb"));
    // From here on each call would normally touch nodes that were not loaded. Counting has to go
    // on without them, because the game's progress depends on the counts and not on the pictures.
    display->showNeedGoods(0);
    display->addScore(20000);
    for (int i = 0; i < 25; ++i) display->addGoods(kGreen.type, false, false);
    display->addGoods(kDiamond.type, false, false);
    // A zero vector is the answer for no place to fly to, here because there is no panel whose
    // position could be given.
    EXPECT_EQ(display->isNeedGoods(kIceCube.type, true, false, false), engine::Vec2());
    EXPECT_EQ(display->FunctionSkillRectContains({360, 40}), QXFunctionSkill::none);
    display->adjustLevelNum();
    // Lets anything started above run on for two seconds, so a callback or per-frame refresh that
    // needs a missing node would fail here.
    engine.stepSeconds(2);
    EXPECT_EQ(display->getStarNumber(), 3);
    // The 25 greens added above meet the goal of 25, so 25 - 25 = 0 are left even though no label
    // could show it.
    EXPECT_EQ(display->getRetainTasks()[0].number, 0);
}

// One table of arrivals on level 40, each on a fresh display brought to its starting counts.
TEST_F(DisplayTest, GoalCountingTable) {
    // A row names the goal an item may count for, how many arrivals came before, and what one more
    // arrival must change. With goal 2 and 3 arrivals before, a fourth frozen monster reaches the
    // goal of 4: the count is 4, the label hides, and the finish mark, one sound and a ghost
    // appear.
    struct Case {
        const char* name;
        int goal;    // the goal the item may count for; -1 for none
        int before;  // arrivals for that goal beforehand
        Item item;
        int collectAfter;   // that goal's count afterwards
        std::string label;  // that goal's label afterwards ("" when hidden)
        bool finished;
        int sounds;  // collect-goods sounds of the arrival
        bool ghost;
        int diamondsGained;
    };
    const Case cases[] = {
        {"a diamond monster", -1, 0, kDiamond, 0, "", false, 0, false, 1},
        {"an open goal", 0, 0, kGreen, 1, "24", false, 0, true, 0},
        {"a goal just finished", 2, 3, kFrozenRed, 4, "", true, 1, true, 0},
        {"a piece no goal wants", -1, 0, kBlue, 0, "", false, 0, false, 0},
        {"an ice cube", 1, 0, kIceCube, 1, "9", false, 0, true, 0},
        {"a frozen monster", 2, 0, kFrozenRed, 1, "3", false, 0, true, 0},
        {"an arrival for a goal already met", 2, 4, kFrozenRed, 4, "", true, 0, false, 0},
    };
    // Indexed by a row's goal, so the order must match level 40's goals: green, ice cube, frozen.
    const Item goalItems[] = {kGreen, kIceCube, kFrozenRed};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        // A known stock before each row, so that the check below sees exactly what this arrival
        // adds.
        Manager::setDiamondNumber(3);
        showDisplay(kThreeGoalLevel);
        for (int i = 0; i < 3; ++i) display->showNeedGoods(i);
        if (c.goal >= 0) {
            const Item& item = goalItems[c.goal];
            for (int i = 0; i < c.before; ++i)
                display->addGoods(item.type, item.isIceCube, item.isFrozen);
        }
        engine.stepSeconds(0.5);  // earlier ghosts are gone
        engine::Node* topBar = find("topBarSp");
        // A leftover ghost would make the later ghost check pass or fail for the wrong reason, so
        // the row stops here if one is found.
        ASSERT_EQ(topBar->getChildByTag(FunctionLayer::kGoodsGhostTag), nullptr);
        const int soundsBefore = soundCount(QXSoundEffect::collectGoods);
        // A copy on purpose: the counts must be those from before the arrival, and a reference
        // would follow the change.
        const std::vector<NeedGoods> goalsBefore = display->getNeedGoods();

        display->addGoods(c.item.type, c.item.isIceCube, c.item.isFrozen);

        EXPECT_EQ(soundCount(QXSoundEffect::collectGoods) - soundsBefore, c.sounds);
        EXPECT_EQ(topBar->getChildByTag(FunctionLayer::kGoodsGhostTag) != nullptr, c.ghost);
        EXPECT_EQ(Manager::getDiamondNumber(), 3 + c.diamondsGained);
        const std::vector<NeedGoods>& goals = display->getNeedGoods();
        // An arrival may count for one goal at most; the others must keep their counts.
        for (int i = 0; i < 3; ++i) {
            if (i == c.goal) continue;
            EXPECT_EQ(goals[i].collectNumber, goalsBefore[i].collectNumber) << "goal " << i;
        }
        // Rows that match no goal are finished here: the loop above has compared all three goals,
        // and -1 must not be used as an index.
        if (c.goal < 0) continue;
        const NeedGoods& goal = goals[c.goal];
        EXPECT_EQ(goal.collectNumber, c.collectAfter);
        EXPECT_EQ(goal.isFinish, c.finished);
        EXPECT_EQ(goal.finishSprite->isVisible(), c.finished);
        // An empty expected label stands for a hidden one, as when the goal is finished and its
        // mark takes the label's place.
        EXPECT_EQ(goal.needLabel->isVisible(), !c.label.empty());
        if (!c.label.empty()) {
            EXPECT_EQ(labelText(goal.needLabel), c.label);
        }
    }
}

// The callback gets the moves left and the world position of the moves label, and must run once
// however many pieces arrive afterwards.
TEST_F(DisplayTest, MeetingTheLastGoalRunsTheCompleteCallbackOnceWithTheMovesLabel) {
    showDisplay(kTwoGoalLevel);
    int calls = 0;
    int stepsLeft = -1;
    engine::Vec2 origin;
    display->goodsCompleteCallback = [&](int steps, engine::Vec2 at) {
        ++calls;
        stepsLeft = steps;
        origin = at;
    };
    display->reduceStepNumber();
    for (int i = 0; i < 30; ++i) display->addGoods(QXBlockType::red, false, false);
    // All 30 reds are in but no purple, so one goal of two is met and the level is not complete.
    EXPECT_EQ(calls, 0);
    for (int i = 0; i < 30; ++i) display->addGoods(QXBlockType::purple, false, false);
    EXPECT_EQ(calls, 1);
    // One move was used before the goals were met, so the 22 moves the level starts with are down
    // to 21.
    EXPECT_EQ(stepsLeft, 21);
    EXPECT_EQ(origin, worldPositionOf(find("topBarSp/stepNumberLabel")));
    // A piece too many and three more frames give both paths, the arrival and the per-frame check,
    // a chance to run the callback again.
    display->addGoods(QXBlockType::purple, false, false);
    engine.stepFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(display->getIsGoodsComplete());
}

// A score goal can complete by two paths: the next frame's check, or a piece that arrives before
// that frame. The first display takes the arrival path and the second the frame path, each with a
// single call.
TEST_F(DisplayTest, TheScoreGoalCallbackRunsInTheFrameAfterTheScoreIsReached) {
    showDisplay(kScoreLevel);
    int calls = 0;
    int stepsLeft = -1;
    display->goodsCompleteCallback = [&](int steps, engine::Vec2) {
        ++calls;
        stepsLeft = steps;
    };
    // One point short of 4500, so the frame that follows must find the goal still open.
    display->addScore(4499);
    engine.stepFrames(1);
    EXPECT_EQ(calls, 0);
    display->addScore(1);
    EXPECT_EQ(calls, 0) << "not inside addScore";
    // The completion flag is set at once, although the callback has not run yet; a caller may rely
    // on the flag directly after addScore.
    EXPECT_TRUE(display->getIsGoodsComplete());
    // A piece arriving before the frame does not take the completion back.
    display->addGoods(QXBlockType::red, false, false);
    EXPECT_EQ(calls, 1) << "the arrival's own completion test runs it";
    calls = 0;

    // A fresh display is needed because the completion of the first has been reported already.
    scene->removeAllChildren();
    showDisplay(kScoreLevel);
    display->goodsCompleteCallback = [&](int steps, engine::Vec2) {
        ++calls;
        stepsLeft = steps;
    };
    display->reduceStepNumber();
    display->addScore(4500);
    engine.stepFrames(1);
    EXPECT_EQ(calls, 1);
    // Level 1 starts with 18 moves and one was used.
    EXPECT_EQ(stepsLeft, 17);
    engine.stepFrames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(find<engine::LoadingBar>("topBarSp/needScoreLoadingBar")->getPercent(), 100);
}

// isNeedGoods takes the block type and then flags for ice cube, frozen and score. It answers with
// the world position of the first open goal that fits, or with a zero vector when none does.
TEST_F(DisplayTest, ItemsFlyToTheFirstGoalThatWantsThemOrNowhere) {
    showDisplay(kThreeGoalLevel);
    const engine::Vec2 green = worldPositionOf(find("topBarSp/needPanel_1"));
    const engine::Vec2 ice = worldPositionOf(find("topBarSp/needPanel_2"));
    const engine::Vec2 frozen = worldPositionOf(find("topBarSp/needPanel_3"));
    EXPECT_EQ(display->isNeedGoods(QXBlockType::green, false, false, false), green);
    EXPECT_EQ(display->isNeedGoods(QXBlockType::none, true, false, false), ice);
    EXPECT_EQ(display->isNeedGoods(QXBlockType::red, false, true, false), frozen);
    EXPECT_EQ(display->isNeedGoods(QXBlockType::green, false, true, false), green)
        << "a frozen green monster goes to the colour goal first";
    EXPECT_EQ(display->isNeedGoods(QXBlockType::blue, false, false, false), engine::Vec2());
    // Diamonds are no goal of this level but still have a target, the diamond icon.
    EXPECT_EQ(display->isNeedGoods(QXBlockType::diamond, false, false, false),
              worldPositionOf(find("topBarSp/diamondSp")));
    EXPECT_EQ(display->getDiamondPos(), worldPositionOf(find("topBarSp/diamondSp")));
    EXPECT_EQ(display->isNeedGoods(QXBlockType::none, false, false, true),
              worldPositionOf(find("topBarSp/needScoreStarSp")));

    // Closes the green goal. A plain green piece then has nowhere to go, while a frozen green one
    // moves on to the frozen goal it also fits.
    for (int i = 0; i < 25; ++i) display->addGoods(QXBlockType::green, false, false);
    EXPECT_EQ(display->isNeedGoods(QXBlockType::green, false, false, false), engine::Vec2());
    EXPECT_EQ(display->isNeedGoods(QXBlockType::green, false, true, false), frozen);
    // Zero means nowhere, so a panel that really lay at zero would make the comparisons above
    // meaningless.
    EXPECT_NE(green, engine::Vec2());
    EXPECT_GT(green.y, 1100) << "the goals sit on the top bar";
}

// Lighting has two parts: the slot's tag and the star count change inside addScore, while the
// star's picture and sound follow as an animation.
TEST_F(DisplayTest, AStarLightsOnceAtItsExactScore) {
    showDisplay(kScoreLevel);
    auto* slot = find<engine::Sprite>("topBarSp/starSlotSp_1");
    const float barX = find("topBarSp/progressBar")->getPositionX();
    // The slot lies at the score's share of the bar: 4500 / 13000 * 292 is about 101.08 to the
    // right of the bar's position.
    EXPECT_FLOAT_EQ(slot->getPositionX(), static_cast<float>(barX + 4500.0 / 13000.0 * 292.0));
    display->addScore(4499);
    // Enough time for a whole star animation, so a star lit too early could not go unnoticed.
    engine.stepSeconds(2);
    EXPECT_NE(slot->getTag(), FunctionLayer::kLitStarTag);
    EXPECT_EQ(display->getStarNumber(), 0);

    display->addScore(1);
    EXPECT_EQ(slot->getTag(), FunctionLayer::kLitStarTag);
    EXPECT_EQ(display->getStarNumber(), 1);
    engine.stepSeconds(1.4);
    EXPECT_EQ(soundCount(QXSoundEffect::progressStar), 0) << "the sound comes at scale 1.0";
    // Brings the time since the star lit from 1.4 to 1.6 seconds, which brackets the moment the
    // sound is due.
    engine.stepSeconds(0.2);
    EXPECT_EQ(soundCount(QXSoundEffect::progressStar), 1);
    engine::Node* star = find("topBarSp/starSlotSp_1/star");
    EXPECT_FLOAT_EQ(star->getScaleX(), 1.0f);
    EXPECT_EQ(star->getOpacity(), 255);

    // The score is now 4510, still above the first threshold, which must not light that star
    // again.
    display->addScore(10);
    engine.stepSeconds(2);
    EXPECT_EQ(soundCount(QXSoundEffect::progressStar), 1) << "each star lights once";
    EXPECT_NE(find("topBarSp/starSlotSp_2")->getTag(), FunctionLayer::kLitStarTag);
    // Adds 4490 to land on exactly 9000; reaching a threshold is enough, it need not be passed.
    display->addScore(9000 - 4510);
    EXPECT_EQ(display->getStarNumber(), 2);
    EXPECT_EQ(labelText(find("topBarSp/scoreLabel")), "9000");
    // The bar is filled to 9000 / 13000, about 69.23 percent; the tolerance allows for float
    // rounding.
    EXPECT_NEAR(find<engine::LoadingBar>("topBarSp/progressBar")->getPercent(),
                9000.0 / 13000.0 * 100, 1e-3);
}

// The refresh in each frame picks the label and reports the warning, so every change of moves
// below is followed by a frame before anything is checked.
TEST_F(DisplayTest, TheFewMovesWarningComesOnceFromSixToFive) {
    showDisplay(kScoreLevel);
    int warnings = 0;
    display->fewStepsCallback = [&] { ++warnings; };
    engine::Node* normal = find("topBarSp/stepNumberLabel");
    engine::Node* warn = find("topBarSp/warnStepNumLabel");
    while (display->getStepNumber() > 6) display->reduceStepNumber();
    // Six moves are still the normal display: the plain label and no warning.
    engine.stepFrames(1);
    EXPECT_EQ(warnings, 0);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(warn->isVisible());
    EXPECT_EQ(labelText(normal), "6");

    display->reduceStepNumber();
    engine.stepFrames(1);
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(warn->isVisible());
    EXPECT_EQ(labelText(warn), "5");
    // The count stays at five for ten more frames, which must not repeat the warning.
    engine.stepFrames(10);
    EXPECT_EQ(warnings, 1);

    // 5 + 5 = 10 moves bring the plain label back, but the warning already given stays given.
    display->addFiveStep();
    engine.stepFrames(1);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_EQ(labelText(normal), "10");
    // Ten moves take the count from 10 down to 0 before the next frame. With the score goal unmet
    // and no moves left, the game counts as lost.
    for (int i = 0; i < 10; ++i) display->reduceStepNumber();
    engine.stepFrames(1);
    EXPECT_EQ(warnings, 1) << "five more moves do not re-arm the warning";
    EXPECT_TRUE(display->isLostGame());
}

TEST_F(DisplayTest, TheFewMovesWarningNeverComesOnceTheGoalsAreMet) {
    showDisplay(kScoreLevel);
    int warnings = 0;
    display->fewStepsCallback = [&] { ++warnings; };
    // Meets the score goal while there are plenty of moves, so the count drops below six only
    // after completion.
    display->addScore(4500);
    while (display->getStepNumber() > 3) display->reduceStepNumber();
    engine.stepFrames(2);
    EXPECT_EQ(warnings, 0);
    // Only the callback is held back; the switch to the warning label depends on the moves alone.
    EXPECT_TRUE(find("topBarSp/warnStepNumLabel")->isVisible());
}

// Touching an empty slot buys one skill if the diamonds cover its price and asks for diamonds
// otherwise. The buying touch picks nothing up, while a skill in stock is picked up and its stock
// stays as it was until the release.
TEST_F(DisplayTest, SkillPurchasesAtTheStockAndDiamondBounds) {
    struct Case {
        const char* name;
        QXFunctionSkill skill;
        int stock;
        int diamonds;
        QXFunctionSkill picked;
        int stockAfter;
        int diamondsAfter;
        bool asksForDiamonds;
    };
    // The rows sit on the price limits: 8 diamonds buy a bomb and leave 0, 7 buy nothing and stay
    // 7, and 10 buy a lightning. A refused purchase must leave stock and diamonds alone.
    const Case cases[] = {
        {"empty bomb slot, exactly 8 diamonds", QXFunctionSkill::bomb, 0, 8, QXFunctionSkill::none,
         1, 0, false},
        {"empty bomb slot, one diamond short", QXFunctionSkill::bomb, 0, 7, QXFunctionSkill::none,
         0, 7, true},
        {"empty bomb slot, no diamonds", QXFunctionSkill::bomb, 0, 0, QXFunctionSkill::none, 0, 0,
         true},
        {"empty lightning slot, 10 diamonds", QXFunctionSkill::lightning, 0, 10,
         QXFunctionSkill::none, 1, 0, false},
        {"empty hammer slot, one diamond", QXFunctionSkill::hammer, 0, 1, QXFunctionSkill::none, 0,
         1, true},
        {"a hammer in stock", QXFunctionSkill::hammer, 2, 0, QXFunctionSkill::hammer, 2, 0, false},
    };
    // One display serves all rows, since stocks and diamonds are kept by Manager and are set anew
    // for each row.
    showDisplay(kThreeGoalLevel);
    int asks = 0;
    display->buyDiamondCallback = [&] { ++asks; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        asks = 0;
        // The values 0 to 2 are the three skills. All are emptied first so that a stock left by
        // the previous row cannot affect this one.
        for (int s = 0; s < 3; ++s) Manager::setFunctionSkillNumber(QXFunctionSkill(s), 0);
        Manager::setFunctionSkillNumber(c.skill, c.stock);
        Manager::setDiamondNumber(c.diamonds);
        // cancelSkill returns the position of the skill's slot, which serves here as a touch point
        // certain to lie in that slot.
        const engine::Vec2 slot = display->cancelSkill(c.skill);
        EXPECT_EQ(display->FunctionSkillRectContains(slot), c.picked);
        EXPECT_EQ(Manager::getFunctionSkillNumber(c.skill), c.stockAfter);
        EXPECT_EQ(Manager::getDiamondNumber(), c.diamondsAfter);
        EXPECT_EQ(asks, c.asksForDiamonds ? 1 : 0);
    }

    // A bought skill is picked up by the next touch, and the slot shows its stock.
    Manager::setFunctionSkillNumber(QXFunctionSkill::bomb, 0);
    Manager::setDiamondNumber(8);
    const engine::Vec2 bomb = display->cancelSkill(QXFunctionSkill::bomb);
    // The slot's plus sign, tip and number follow the stored stock only when a frame refreshes
    // them.
    engine.stepFrames(1);
    EXPECT_TRUE(find("slotBgSp_3/skillNumBgSp/plusIconSprite")->isVisible());
    EXPECT_TRUE(find("slotBgSp_3/tipSp")->isVisible());
    // Two touches at the same point: the first spends the 8 diamonds and raises the stock to 1,
    // the second finds that stock and picks the bomb up.
    EXPECT_EQ(display->FunctionSkillRectContains(bomb), QXFunctionSkill::none);
    EXPECT_EQ(display->FunctionSkillRectContains(bomb), QXFunctionSkill::bomb);
    engine.stepFrames(1);
    EXPECT_FALSE(find("slotBgSp_3/skillNumBgSp/plusIconSprite")->isVisible());
    EXPECT_FALSE(find("slotBgSp_3/tipSp")->isVisible());
    EXPECT_EQ(labelText(find("slotBgSp_3/skillNumBgSp/skillNumLabel")), "1");
    // The stock goes down here and not at the pick-up, so a skill that is dragged and then
    // cancelled costs nothing.
    display->ReleaseSkill(QXFunctionSkill::bomb);
    EXPECT_EQ(Manager::getFunctionSkillNumber(QXFunctionSkill::bomb), 0);

    // The middle of the 720 by 1280 window lies in no slot, and the value none has no slot to
    // return to, hence the zero vector.
    EXPECT_EQ(display->FunctionSkillRectContains({360, 640}), QXFunctionSkill::none);
    EXPECT_EQ(display->cancelSkill(QXFunctionSkill::none), engine::Vec2());
    EXPECT_LT(display->cancelSkill(QXFunctionSkill::bomb).x,
              display->cancelSkill(QXFunctionSkill::hammer).x);
}

// What is missing is the goal less what has arrived, and it must not fall below zero.
TEST_F(DisplayTest, RetainTasksGiveWhatIsMissing) {
    showDisplay(kThreeGoalLevel);
    for (int i = 0; i < 20; ++i) display->addGoods(QXBlockType::green, false, false);
    // Two more ice cubes than the goal of 10, so the task must report 0 and not -2.
    for (int i = 0; i < 12; ++i) display->addGoods(QXBlockType::none, true, false);
    const std::vector<TaskDetail> tasks = display->getRetainTasks();
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0], (TaskDetail{QXBlockType::green, false, false, false, 5}));
    EXPECT_EQ(tasks[1], (TaskDetail{QXBlockType::none, true, false, false, 0}));
    EXPECT_EQ(tasks[2], (TaskDetail{QXBlockType::none, false, true, false, 4}));

    scene->removeAllChildren();
    showDisplay(kScoreLevel);
    display->addScore(3000);
    // The score goal works the same way: 4500 - 3000 = 1500 points are missing.
    EXPECT_EQ(display->getRetainTasks().front().number, 1500);
}

TEST_F(DisplayTest, PauseDiamondsAndLevelDisplay) {
    showDisplay(kThreeGoalLevel);
    int pauses = 0;
    display->pauseCallback = [&] { ++pauses; };
    ASSERT_TRUE(engine.tap("topBarSp/pauseButton", engine::PathStart::anywhere));
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(soundCount(QXSoundEffect::buttonClick), 1);

    Manager::setDiamondNumber(37);
    // The label reads the stored number once per frame, so a change made directly in Manager needs
    // a frame to show.
    engine.stepFrames(1);
    EXPECT_EQ(labelText(find("topBarSp/diamondNumText")), "37");
    // The stock rises at once, and the icon shows a short pulse that must end hidden with scale
    // and opacity restored, so that the next diamond starts from the same state.
    display->addDiamond();
    EXPECT_EQ(Manager::getDiamondNumber(), 38);
    engine::Node* diamond = find("topBarSp/diamondSp");
    EXPECT_TRUE(diamond->isVisible());
    engine.stepSeconds(0.3);
    EXPECT_FALSE(diamond->isVisible());
    EXPECT_FLOAT_EQ(diamond->getScaleX(), 1.0f);
    EXPECT_EQ(diamond->getOpacity(), 255);

    // Counters stop at the int maximum instead of wrapping.
    Manager::setDiamondNumber(INT_MAX);
    display->addDiamond();
    EXPECT_EQ(Manager::getDiamondNumber(), INT_MAX);
    display->addScore(INT_MAX);
    // The second addition would wrap a plain int to a negative score; the total must stay at the
    // maximum with all three stars kept.
    display->addScore(INT_MAX);
    EXPECT_EQ(display->getScore(), INT_MAX);
    EXPECT_EQ(display->getStarNumber(), 3);

    const float levelY = find("topBarSp/levelSp")->getPositionY();
    display->adjustLevelNum();
    // The badge moves up by 23 from the position read before the call.
    EXPECT_FLOAT_EQ(find("topBarSp/levelSp")->getPositionY(), levelY + 23);
}

TEST_F(DisplayTest, ScreenshotOfAThreeGoalLevel) {
    engine::Sprite* background = engine::createSpriteFromFile("game_water_bg.jpg");
    ASSERT_NE(background, nullptr);
    background->setPosition(360, 640);
    scene->addChild(background);
    // Stocks are set before the display is built, so the picture shows a slot in stock as well as
    // the diamond count.
    Manager::setDiamondNumber(12);
    Manager::setFunctionSkillNumber(QXFunctionSkill::lightning, 3);
    showDisplay(kThreeGoalLevel);
    for (int i = 0; i < 3; ++i) display->showNeedGoods(i);
    // Leaves the three goals in different states for the picture: green open with 25 - 7 = 18 to
    // go, ice cubes finished at 10, and frozen monsters untouched.
    for (int i = 0; i < 7; ++i) display->addGoods(QXBlockType::green, false, false);
    for (int i = 0; i < 10; ++i) display->addGoods(QXBlockType::none, true, false);
    display->addScore(7200);
    // Waits for ghosts, pulses and lit stars to settle, so that the picture does not catch an
    // animation half way.
    engine.stepSeconds(2);
    EXPECT_TRUE(engine::HeadlessEngine::missingAssets().empty());
    const std::string path = screenshot("hud_three_goals");
    ASSERT_FALSE(path.empty());
}

// Level 30's board has 10 rows and reaches map row 1: its top row must stay in view under the
// top bar, with the level badge tucked up, and its bottom row clear of the skill bar.
TEST_F(DisplayTest, ScreenshotOfATallBoardUnderTheDisplay) {
    constexpr int kTallLevel = 30;
    constexpr int kTallBoardStartRow = 1;
    constexpr int kBoardStartCol = 1;
    // Half a cell's pitch is the distance from a cell's centre to its upper edge.
    constexpr float kCellTop = cellHalfPitch;
    const engine::Size window{720, 1280};
    // Only the two rows at each end are drawn, because those are the ones that can meet the top
    // bar or the skill bar.
    for (int row : {0, 1, 8, 9}) {
        for (int col = 0; col < 7; ++col) {
            engine::Sprite* piece =
                engine::createSpriteFromFrameName(blockImageNames[(row + col) % 6]);
            ASSERT_NE(piece, nullptr);
            piece->setScale(boardPictureScale);
            piece->setPosition(cellCentre({row, col}, kTallBoardStartRow, kBoardStartCol, window));
            scene->addChild(piece);
        }
    }
    showDisplay(kTallLevel);
    display->adjustLevelNum();
    for (int i = 0; i < 3; ++i) display->showNeedGoods(i);
    engine.stepSeconds(1);
    EXPECT_TRUE(engine::HeadlessEngine::missingAssets().empty());

    // The top edge of board row 0 in window coordinates, found from the same cell geometry that
    // placed the pieces.
    const float topRowEdge =
        cellCentre({0, 0}, kTallBoardStartRow, kBoardStartCol, window).y + kCellTop;
    const engine::Node* topBar = find("topBarSp");
    const engine::Rect bar = topBar->getBoundingBox();
    // The bounding box is in the space of the bar's parent, so the parent converts its lower
    // corner to world coordinates before it is compared with the board.
    const float barBottom = topBar->getParent()->convertToWorldSpace({bar.minX(), bar.minY()}).y;
    // Allows an overlap of up to 6: with the bar's lower edge at 1000, a top row reaching 1006
    // passes and one reaching 1007 fails.
    EXPECT_GE(barBottom + 6, topRowEdge) << "the bar covers at most a sliver of the top row";
    ASSERT_FALSE(screenshot("hud_tall_board").empty());
}

TEST_F(DisplayTest, ScreenshotOfAScoreLevelWithEmptySkillSlots) {
    // Empties all three slots so that the picture shows their purchase look.
    for (int s = 0; s < 3; ++s) Manager::setFunctionSkillNumber(QXFunctionSkill(s), 0);
    showDisplay(kScoreLevel);
    display->showNeedGoods(0);
    // 3000 of 4500 points leave the goal open and its bar two thirds full.
    display->addScore(3000);
    while (display->getStepNumber() > 4) display->reduceStepNumber();
    engine.stepSeconds(2);
    EXPECT_TRUE(engine::HeadlessEngine::missingAssets().empty());
    // The star and the text belong to the score goal, and must be showing once its intro has run.
    EXPECT_TRUE(find("topBarSp/needScoreStarSp")->isVisible());
    EXPECT_TRUE(find("topBarSp/needScoreText")->isVisible());
    ASSERT_FALSE(screenshot("hud_score_goal").empty());
}

}  // namespace
}  // namespace hud_test
