// The level entry dialog: the goal display, start with and without a heart, close, the bottom
// bar's rest and slide, the login from the dialog, the leaderboard's rows (champion, own row,
// ranks, accepted ids only, no repeats on a second fill), the map's hook, and pictures of it
// with a leaderboard from the loopback Graph server.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/resources/file_system.h"
#include "engine/services/http_client.h"
#include "engine/services/http_social_agent.h"
#include "engine/services/settings.h"
#include "engine/testing/graph/loopback_graph_server.h"
#include "engine/testing/main_queue_pump.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_atlas.h"
#include "game/board/level_game.h"
#include "game/core/manager.h"
#include "game/menus/buy_heart_dialog_layer.h"
#include "game/menus/enter_game_dialog_layer.h"
#include "game/menus/entry_goal_rules.h"
#include "game/menus/level_select_game.h"
#include "game/menus/level_select_game_layer.h"
#include "game/social/facebook_manager.h"
#include "game/social/web_sprite.h"
#include "tests/game_menus/menus_fixture.h"

namespace menus_test {
namespace {

using Graph = engine::LoopbackGraphServer;
using engine::testing::pumpUntil;

// The user id that the tests log in with. The own row's cached picture is named after it,
// image_1001.jpg.
constexpr const char* kMe = "1001";

// --- Rules ---------------------------------------------------------------------------------------

TEST(EntryGoalRules, EachKindOfGoalHasItsIcon) {
    struct Case {
        const char* what;
        TaskDetail goal;
        EntryGoalIcon icon;
    };
    // Score, frozen and ice goals are chosen by their flag and bring a scale of their own. The
    // others go by block type and keep the scale set in the layout, so their 1.0 is not applied to
    // the sprite.
    const Case cases[] = {
        {"score",
         {QXBlockType::none, false, false, true, 4500},
         {"function_layer_collect_score_star.png", 1.5f, false, true}},
        {"frozen",
         {QXBlockType::none, false, true, false, 7},
         {"monster_frozen.png", 0.5f, false, false}},
        {"ice cubes",
         {QXBlockType::none, true, false, false, 9},
         {"ice_cube_broken.png", 0.5f, false, false}},
        {"green monsters",
         {QXBlockType::green, false, false, false, 30},
         {"green_monster.png", 1.0f, true, false}},
        {"neutral monsters",
         {QXBlockType::neutral, false, false, false, 4},
         {"monster_neutral.png", 1.0f, true, false}},
        {"a type without a picture",
         {QXBlockType::none, false, false, false, 1},
         {"", 1.0f, true, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(entryGoalIcon(c.goal), c.icon) << c.what;
}

// The arguments are the goal's index, the number of goals, the panel width and the x from the
// layout. In a panel 600 wide, one goal stands at 300 and two stand at 198 and 402, whatever the
// layout says; three keep the layout's x.
TEST(EntryGoalRules, GoalsStandInTheMiddleAtThirdsOrWhereTheLayoutPutsThem) {
    EXPECT_FLOAT_EQ(entryGoalX(0, 1, 600, 150), 300);
    EXPECT_FLOAT_EQ(entryGoalX(0, 2, 600, 150), 0.33f * 600);
    EXPECT_FLOAT_EQ(entryGoalX(1, 2, 600, 300), 0.67f * 600);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(entryGoalX(i, 3, 600, 100.0f * i), 100.0f * i);
}

// --- The dialog ----------------------------------------------------------------------------------

class EnterGameTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        // The loopback server is started while the fixture is being built, so its address is
        // already here; an empty one means that it failed to start.
        ASSERT_FALSE(base.empty());
        graph.setPictureSize(50);
        settings.graphApiBase = base;
        // This has to be in force before a dialog opens, because filling the leaderboard requests
        // pictures.
        engine::Settings::setCurrent(settings);
    }
    void TearDown() override {
        // The shared client is stopped first, while the server it talks to still exists; the
        // fixture's members are destroyed only after TearDown. The settings are then reset so that
        // the next test doesn't inherit this address.
        engine::HttpClient::shared().shutdown();
        engine::Settings::setCurrent({});
        MenusTest::TearDown();
    }

    // Remembers the dialog for panelNode and rows, which read the latest one opened, so this has
    // to be called before them.
    EnterGameDialogLayer* openDialog(int level) {
        dialog = open(EnterGameDialogLayer::create(level));
        return dialog;
    }
    engine::Node* panelNode(const std::string& name) const {
        return engine::findNodeByPath(dialog->getRootNode(), {"bg", name});
    }
    // The first level whose goals satisfy `wanted`.
    static int firstLevel(const std::function<bool(const std::vector<TaskDetail>&)>& wanted) {
        // Searches the level data instead of naming levels, so the tests keep working when goals
        // move to other levels. A result of 0 means that none of levels 1 to 120 fits.
        for (int level = 1; level <= 120; ++level)
            if (wanted(Manager::getLevelDetail(level).tasks)) return level;
        return 0;
    }
    // The scores are listed by level, starting at level 1: {10, 900} means 10 on level 1 and 900
    // on level 2. A shorter list means that the later levels have no score.
    personLevelsDetail friendWith(const std::string& id, const std::string& name,
                                  std::vector<int> scores) const {
        return {base + "/" + id + "/picture", name, id, std::move(scores)};
    }

    // One leaderboard item as the player reads it.
    struct Row {
        std::string rank, name, score;
        bool champion = false;
        bool blue = false;
        std::vector<std::string> pictures;  // the cache files of the item's pictures
    };
    // Reads the rows back from the item nodes, not from the data that filled them, so it reports
    // what is on screen. A hidden list gives no rows, and a missing label leaves its field empty
    // for the comparison to catch.
    std::vector<Row> rows() const {
        std::vector<Row> shown;
        engine::ListView* list = dialog->getLeaderboard();
        if (!list || !list->isVisible()) return shown;
        for (engine::Widget* item : list->getItems()) {
            Row row;
            auto* slot = engine::childNamed(item, "slotSp");
            if (auto* rank =
                    slot ? engine::childNamed<engine::TextAtlas>(slot, "numText") : nullptr)
                row.rank = rank->getString();
            if (auto* name = engine::childNamed<engine::Text>(item, "nameText")) {
                row.name = name->getString();
                row.blue = name->getTextColor() == EnterGameDialogLayer::kOwnNameColour;
                // Checked in the reader itself, so the tests that read rows also check the font.
                EXPECT_EQ(name->getFontName(), "Arial");
            }
            if (auto* score = engine::childNamed<engine::Text>(item, "scoreText"))
                row.score = score->getString();
            auto* champion = engine::childNamed(item, "championSp");
            row.champion = champion && champion->isVisible();
            // Pictures are found by type and collected in a list, so an item given two of them by
            // a repeated fill shows up as a count of 2.
            for (engine::Node* child : item->getChildren())
                if (auto* picture = dynamic_cast<WebSprite*>(child))
                    row.pictures.push_back(picture->getFileName());
            shown.push_back(row);
        }
        return shown;
    }
    // Takes a pointer to a member of Row, so one helper serves names, scores and ranks. Each call
    // reads the list afresh and so sees the latest fill.
    std::vector<std::string> column(std::string Row::*field) const {
        std::vector<std::string> values;
        for (const Row& row : rows()) values.push_back(row.*field);
        return values;
    }
    // Sets the login state directly, with no login call and no reply to wait for. A dialog opened
    // afterwards finds the user logged in; one already open notices on its next frame.
    void logInAs(const std::string& userId) { platform.social().setLoggedIn(true, userId); }

    Graph graph;
    // Members are initialised in the order they are declared, so graph has to stay above this
    // line: its start() is called here.
    std::string base = graph.start();
    engine::Settings settings;
    EnterGameDialogLayer* dialog = nullptr;
    // The instance shared with the dialog, so writing friendsLevels here decides which friends it
    // lists.
    FacebookManager* social = FacebookManager::getInstance();
};

TEST_F(EnterGameTest, TheGoalDisplayForEachKindAndNumberOfGoals) {
    using Goals = std::vector<TaskDetail>;
    struct Case {
        const char* what;
        std::function<bool(const Goals&)> wanted;
    };
    auto has = [](const Goals& goals, auto test) {
        for (const TaskDetail& goal : goals)
            if (test(goal)) return true;
        return false;
    };
    // Some of these lambdas hold `has` by reference, so it has to be declared before the table and
    // outlive it.
    const Case cases[] = {
        {"one score goal", [](const Goals& g) { return g.size() == 1 && g[0].isScore; }},
        {"a frozen goal",
         [&](const Goals& g) { return has(g, [](auto& t) { return t.isFrozen; }); }},
        {"an ice goal",
         [&](const Goals& g) { return has(g, [](auto& t) { return t.isIceCube; }); }},
        {"one colour goal",
         [](const Goals& g) {
             // With the three special flags excluded, what remains is a goal chosen by its block
             // type.
             return g.size() == 1 && !g[0].isScore && !g[0].isFrozen && !g[0].isIceCube;
         }},
        {"two goals", [](const Goals& g) { return g.size() == 2; }},
        {"three goals", [](const Goals& g) { return g.size() == 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int level = firstLevel(c.wanted);
        ASSERT_GT(level, 0);
        ASSERT_NE(openDialog(level), nullptr);
        const Goals goals = Manager::getLevelDetail(level).tasks;
        EXPECT_EQ(dynamic_cast<engine::TextAtlas*>(panelNode("levelText"))->getString(),
                  std::to_string(level));
        const float width = panelNode("needNode1")->getParent()->getContentSize().width;
        // The x positions that the layout gives the three goal nodes; they count only when a level
        // has three goals.
        const float layoutX[] = {150, 300, 450};
        bool score = false;
        for (int i = 0; i < 3; ++i) {
            const std::string slot = std::to_string(i + 1);
            engine::Node* node = panelNode("needNode" + slot);
            auto* label = dynamic_cast<engine::TextAtlas*>(panelNode("needLabel" + slot));
            // Slots beyond the number of goals must be hidden, both icon and label. With two
            // goals, slot 3 ends here.
            if (i >= static_cast<int>(goals.size())) {
                EXPECT_FALSE(node->isVisible()) << slot;
                EXPECT_FALSE(label->isVisible()) << slot;
                continue;
            }
            const TaskDetail& goal = goals[static_cast<std::size_t>(i)];
            const EntryGoalIcon icon = entryGoalIcon(goal);
            auto* sprite = engine::childNamed<engine::Sprite>(node, "needSp");
            EXPECT_TRUE(node->isVisible());
            EXPECT_TRUE(shows(sprite, icon.frame)) << icon.frame;
            // 0.55 is the scale that the layout gives the sprite, expected when the icon asks to
            // keep it.
            EXPECT_FLOAT_EQ(sprite->getScale(), icon.layoutScale ? 0.55f : icon.scale);
            // Worked out here rather than through entryGoalX, so the test also notices if the
            // dialog passes it the wrong index, count or width.
            const float x = goals.size() == 1   ? width / 2
                            : goals.size() == 2 ? (i == 0 ? 0.33f : 0.67f) * width
                                                : layoutX[i];
            EXPECT_FLOAT_EQ(node->getPositionX(), x);
            EXPECT_FLOAT_EQ(label->getPositionX(), x);
            // A score goal hides its small label, although the text is still set, because its
            // number is shown larger in the score node checked below.
            EXPECT_EQ(label->isVisible(), !goal.isScore);
            EXPECT_EQ(label->getString(), std::to_string(goal.number));
            score = score || goal.isScore;
            if (!goal.isScore) continue;
            engine::Node* scoreNode = panelNode("needScoreNode");
            auto* number = engine::childNamed<engine::TextAtlas>(scoreNode, "numText");
            EXPECT_EQ(number->getString(), std::to_string(goal.number));
            // The two word pictures keep 6 units from either end of the number's box, so they move
            // outwards as the number gets longer.
            EXPECT_FLOAT_EQ(engine::childNamed(scoreNode, "getSp")->getPositionX(),
                            number->getBoundingBox().minX() - 6);
            EXPECT_FLOAT_EQ(engine::childNamed(scoreNode, "pointsSp")->getPositionX(),
                            number->getBoundingBox().maxX() + 6);
        }
        // The flag was gathered over all the goals, so a score goal in any slot shows the score
        // node, and a level without one hides it.
        EXPECT_EQ(panelNode("needScoreNode")->isVisible(), score);
        if (goals.size() == 3) {
            engine.stepSeconds(1.6);
            screenshot("enter_game_three_goals.png");
        }
        // Takes this dialog out of the scene so that the next case opens on its own.
        dialog->removeFromParent(true);
    }
}

TEST_F(EnterGameTest, ThePanelPopsInTheStartButtonAndTheGoalsBounceInTurn) {
    // Three goals are needed for the whole chain of bounces to be seen.
    const int level = firstLevel([](const std::vector<TaskDetail>& g) { return g.size() == 3; });
    ASSERT_NE(openDialog(level), nullptr);
    engine::Node* panel = engine::findNodeByPath(dialog->getRootNode(), {"bg"});
    EXPECT_FLOAT_EQ(panel->getScale(), 0.0f);
    EXPECT_FLOAT_EQ(dialog->getRootNode()->getScale(), 1.0f) << "the root does not pop";
    // The waits add up from the opening: 0.4, 0.75, 0.95, 1.35 and 1.55 seconds. Changing one of
    // them shifts the later checks as well.
    engine.stepSeconds(0.4);
    EXPECT_NEAR(panel->getScale(), 1.2f, 0.05f);
    engine.stepSeconds(0.35);  // 0.75 s: the start button at its peak
    EXPECT_NEAR(dialog->getStartButton()->getScale(), 1.2f, 0.05f);
    EXPECT_FLOAT_EQ(panelNode("needNode1")->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(dialog->getCloseButton()->getScale(), 1.0f) << "close does not bounce";
    engine.stepSeconds(0.2);  // 0.95 s: the first goal at its peak, the second not yet moving
    EXPECT_NEAR(panelNode("needNode1")->getScale(), 1.3f, 0.05f);
    EXPECT_FLOAT_EQ(panelNode("needNode2")->getScale(), 1.0f);
    engine.stepSeconds(0.4);  // 1.35 s: the third at its peak
    EXPECT_NEAR(panelNode("needNode3")->getScale(), 1.3f, 0.05f);
    engine.stepSeconds(0.2);
    for (const char* name : {"needNode1", "needNode2", "needNode3"})
        EXPECT_FLOAT_EQ(panelNode(name)->getScale(), 1.0f) << name;
}

TEST_F(EnterGameTest, StartSpendsAHeartAtOnceAndTheLevelFollowsTheHeartsFlight) {
    // Starts with a single heart, so a second charge for the same start would be noticeable as
    // well as the first.
    storeState(1, 10, 1800);
    ASSERT_NE(openDialog(1), nullptr);
    dialog->setHeartPos({100, 1200});
    engine.stepSeconds(1.0);
    const double tapped = engine.secondsStepped();
    // Gives the stepped time since just before the tap. Waits written as a moment minus since()
    // end at that moment after the tap, however much time the tap and single frames have used.
    auto since = [&] { return engine.secondsStepped() - tapped; };
    engine.tap(dialog->getStartButton());
    // The heart is taken at the tap, before the flight begins, and both buttons are disabled at
    // once. Neither a second tap nor a close can interrupt a start that has been paid for.
    EXPECT_EQ(Manager::getHeartNumber(), 0);
    EXPECT_EQ(timesPlayed(QXSoundEffect::buttonClick), 1);
    EXPECT_FALSE(dialog->getStartButton()->isEnabled());
    EXPECT_FALSE(dialog->getCloseButton()->isEnabled());
    engine::Sprite* heart = nullptr;
    // The flying heart is recognised by its depth among the dialog's direct children.
    for (engine::Node* child : dialog->getChildren())
        if (child->getLocalZOrder() == EnterGameDialogLayer::kHeartDepth)
            heart = dynamic_cast<engine::Sprite*>(child);
    ASSERT_NE(heart, nullptr);
    EXPECT_TRUE(shows(heart, "level_select_heart_shaped.png"));
    // A distance rather than an exact match, to allow for a little movement within the frames
    // already stepped.
    EXPECT_LT(heart->getPosition().distance({100, 1200}), 40.0f) << "it starts at heartPos";

    engine.tap(dialog->getStartButton());  // disabled: nothing more is spent
    engine.stepSeconds(0.7 - since());
    engine.stepFrames(1);  // the flight starts in the frame after the tap
    const engine::Node* start = dialog->getStartButton();
    // The button's position is relative to its parent, so it is converted to world space before
    // being compared with the heart, which is a direct child of the dialog.
    const engine::Vec2 target = start->getParent()->convertToWorldSpace(start->getPosition());
    EXPECT_NEAR(heart->getPositionX(), target.x, 1.0f);
    EXPECT_NEAR(heart->getPositionY(), target.y, 1.0f);
    EXPECT_EQ(Manager::getHeartNumber(), 0);
    engine.stepSeconds(1.15 - since());
    // Together with the next step this pins the scene change between 1.15 and 1.25 seconds after
    // the tap, well after the heart reaches the button at about 0.7.
    EXPECT_EQ(engine.runningScene(), scene) << "the map stays until the flight has ended";
    engine.stepSeconds(0.1);
    auto* game = dynamic_cast<LevelGame*>(engine.runningScene()->getChildren().front());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getLevel(), 1);
    // Still 0: entering the level charges nothing more.
    EXPECT_EQ(Manager::getHeartNumber(), 0);
}

TEST_F(EnterGameTest, StartWithoutAHeartShowsTheToastAndAsksForTheHeartShop) {
    storeState(0, 10, 900);
    ASSERT_NE(openDialog(1), nullptr);
    int asked = 0;
    // The dialog only reports that a heart is lacking; its owner decides what to open. Here the
    // owner is a counter, on the map it is the heart shop.
    dialog->noHeartCallback = [&asked] { ++asked; };
    engine.stepSeconds(1.0);
    engine.tap(dialog->getStartButton());
    engine.stepFrames(1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"Not More Life!"});
    EXPECT_EQ(Manager::getHeartNumber(), 0);
    // The button stays usable, unlike after a paid start, so the player can try again once there
    // is a heart.
    EXPECT_TRUE(dialog->getStartButton()->isEnabled());
    EXPECT_EQ(dialog->getParent(), scene) << "the dialog stays open";
}

TEST_F(EnterGameTest, CloseShrinksThePanelSlidesTheBarAwayAndRemovesTheDialog) {
    host.setBoolResult("getIsNetworking", true);
    ASSERT_NE(openDialog(1), nullptr);
    engine.stepSeconds(1.0);
    // An extra reference. Leaving the scene would otherwise release the dialog, and the checks on
    // its parent and root after the close would read a destroyed object.
    engine::RefPtr<EnterGameDialogLayer> keep(dialog);
    engine.tap(dialog->getCloseButton());
    EXPECT_EQ(timesPlayed(QXSoundEffect::dialogClose), 1);
    engine.stepSeconds(0.2);
    EXPECT_LT(engine::findNodeByPath(dialog->getRootNode(), {"bg"})->getScale(), 1.0f);
    EXPECT_EQ(dialog->getParent(), scene);
    // 0.35 seconds after the tap in total: the panel was still shrinking at 0.2, and by now the
    // dialog must have removed itself.
    engine.stepSeconds(0.15);
    EXPECT_EQ(dialog->getParent(), nullptr);
    // Only the panel inside was scaled; the root keeps its full size throughout, as it does on
    // opening.
    EXPECT_FLOAT_EQ(dialog->getRootNode()->getScale(), 1.0f);
}

TEST_F(EnterGameTest, TheBottomBarRestsHigherWithANetwork) {
    struct Case {
        bool networking;
        int rest;
    };
    for (const Case& c : {Case{true, 100}, Case{false, 0}}) {
        SCOPED_TRACE(c.networking ? "with a network" : "without a network");
        // Set before the dialog is created, because its resting offset is checked as soon as it
        // opens.
        host.setBoolResult("getIsNetworking", c.networking);
        ASSERT_NE(openDialog(1), nullptr);
        EXPECT_EQ(dialog->getBottomBarOffset(), c.rest);
        engine::Node* bar = dialog->getBottomBar();
        // The bar starts below the screen by 270 plus its resting height. With a network it
        // travels from -370 to 100, without one from -270 to 0.
        EXPECT_FLOAT_EQ(bar->getPositionY(), -270.0f - static_cast<float>(c.rest));
        engine.stepSeconds(0.2);
        EXPECT_GT(bar->getPositionY(), -270.0f - static_cast<float>(c.rest)) << "on its way";
        EXPECT_LT(bar->getPositionY(), static_cast<float>(c.rest));
        // 0.45 seconds after opening, the slide has to be finished and the bar exactly at its
        // resting height.
        engine.stepSeconds(0.25);
        EXPECT_FLOAT_EQ(bar->getPositionY(), static_cast<float>(c.rest));
        EXPECT_FLOAT_EQ(bar->getPositionX(), 360.0f);
        engine.stepSeconds(1.2);  // the panel and the bounces at rest
        screenshot(c.networking ? "enter_game_with_network.png" : "enter_game_without_network.png");
        dialog->removeFromParent(true);
    }
}

TEST_F(EnterGameTest, ALoginFromTheDialogShowsTheLeaderboardWithoutTheHomeHook) {
    int hookRuns = 0;
    // Stands in for a hook left by the home screen. The counter shows whether a login made from
    // the dialog still runs it.
    social->loginSuccessCallback = [&hookRuns] { ++hookRuns; };
    ASSERT_NE(openDialog(1), nullptr);
    EXPECT_FALSE(social->loginSuccessCallback) << "the dialog empties the hook";
    engine::Node* prompt = dialog->getBottomBar()->getChildByName("textSp");
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_TRUE(dialog->getFacebookButton()->isVisible());
    EXPECT_FALSE(dialog->getLeaderboard()->isVisible());
    engine.stepSeconds(1.0);

    // The own row takes its score from this local record; no friends are set, so it should be the
    // only row.
    Manager::setLevelMaxRecord(1, {3200, 2});
    // Prepares the reply that the fake social agent gives to the next login. It arrives in a later
    // frame, not inside the tap.
    platform.social().scriptLogin(engine::kSocialSuccess, "logged in", kMe);
    engine.tap(dialog->getFacebookButton());
    EXPECT_EQ(timesPlayed(QXSoundEffect::buttonClick), 1);
    engine.stepFrames(2);  // the login's reply, then the frame that sees the new state
    EXPECT_EQ(hookRuns, 0);
    EXPECT_FALSE(prompt->isVisible());
    EXPECT_FALSE(dialog->getFacebookButton()->isVisible());
    ASSERT_TRUE(dialog->getLeaderboard()->isVisible());
    ASSERT_EQ(rows().size(), 1u);
    // The single row is both champion and own row, so it has to carry both marks together, with a
    // rank of 1.
    const Row me = rows()[0];
    EXPECT_EQ(me.name, "me");
    EXPECT_TRUE(me.blue);
    EXPECT_EQ(me.score, "3200");
    EXPECT_EQ(me.rank, "1");
    EXPECT_TRUE(me.champion);
    EXPECT_EQ(me.pictures, std::vector<std::string>{"image_1001.jpg"});
}

TEST_F(EnterGameTest, RowsShowTheChampionTheOwnRowAndRanksInOrder) {
    logInAs(kMe);
    Manager::setLevelMaxRecord(2, {700, 1});
    // Level 2 is opened below, so the second score of each friend counts. Dee has a score for
    // level 1 only and gets no row.
    social->friendsLevels = {friendWith("7", "Ann", {10, 900}), friendWith("8", "Bob", {10, 300}),
                             friendWith("9", "Cy", {10, 700}), friendWith("5", "Dee", {10})};
    ASSERT_NE(openDialog(2), nullptr);
    const std::vector<Row> shown = rows();
    ASSERT_EQ(shown.size(), 4u);
    // Cy and the player both have 700. The friend stands above the own row, and the ranks still
    // run on as 2 and 3 instead of being shared.
    EXPECT_EQ(column(&Row::name), (std::vector<std::string>{"Ann", "Cy", "me", "Bob"}));
    EXPECT_EQ(column(&Row::score), (std::vector<std::string>{"900", "700", "700", "300"}));
    EXPECT_EQ(column(&Row::rank), (std::vector<std::string>{"1", "2", "3", "4"}));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].champion, i == 0) << i;
        EXPECT_EQ(shown[i].blue, shown[i].name == "me") << i;
        EXPECT_EQ(shown[i].pictures.size(), 1u) << i;
    }
    EXPECT_EQ(shown[0].pictures[0], "image_7.jpg");
    EXPECT_EQ(shown[2].pictures[0], "image_1001.jpg");
}

TEST_F(EnterGameTest, AFriendAfterTheOwnChampionRowIsNotShownInBlue) {
    logInAs(kMe);
    Manager::setLevelMaxRecord(1, {5000, 3});
    social->friendsLevels = {friendWith("7", "Ann", {900})};
    ASSERT_NE(openDialog(1), nullptr);
    EXPECT_EQ(column(&Row::name), (std::vector<std::string>{"me", "Ann"}));
    // The own row comes first and is coloured blue. The next item must not take that colour over,
    // even though it follows directly after it.
    EXPECT_TRUE(rows()[0].blue);
    EXPECT_FALSE(rows()[1].blue);
}

TEST_F(EnterGameTest, ASecondFillReplacesTheRowsInsteadOfAddingThem) {
    logInAs(kMe);
    social->friendsLevels = {friendWith("7", "Ann", {900}), friendWith("8", "Bob", {300})};
    ASSERT_NE(openDialog(1), nullptr);
    // Two friends and the own row, which is listed even though this test sets no record for it.
    ASSERT_EQ(rows().size(), 3u);

    // A logout and a login while the dialog is open fill the bar again, with what has arrived.
    platform.social().setLoggedIn(false);
    // The dialog notices a changed login state while it updates, so one frame is needed after each
    // change.
    engine.stepFrames(1);
    EXPECT_FALSE(dialog->getLeaderboard()->isVisible());
    social->friendsLevels.push_back(friendWith("9", "Cy", {500}));
    logInAs(kMe);
    engine.stepFrames(1);
    // Cy's 500 falls between 900 and 300, so the new friend is sorted into place and not appended,
    // and the ranks are counted again.
    EXPECT_EQ(column(&Row::name), (std::vector<std::string>{"Ann", "Cy", "Bob", "me"}));
    EXPECT_EQ(column(&Row::rank), (std::vector<std::string>{"1", "2", "3", "4"}));
    for (const Row& row : rows()) EXPECT_EQ(row.pictures.size(), 1u) << row.name;

    // Called directly, with no change of login state, so this refresh must also clear the list
    // before filling it.
    dialog->updateBottomBar();
    EXPECT_EQ(rows().size(), 4u) << "a refresh with the same rows";
}

TEST_F(EnterGameTest, RowsAndPictureNamesComeOnlyFromAcceptedIds) {
    logInAs(kMe);
    // Two of the ids contain path characters. An id ends up in both a request path and a cache
    // file name, so such entries are dropped whole, even with the highest scores.
    social->friendsLevels = {friendWith("../../evil", "Eve", {900}),
                             friendWith("a/b", "Mal", {800}), friendWith("7", "Ann", {700})};
    ASSERT_NE(openDialog(1), nullptr);
    EXPECT_EQ(column(&Row::name), (std::vector<std::string>{"Ann", "me"}));
    // The ranks count only the rows shown: Ann is first, although two dropped entries scored more.
    EXPECT_EQ(column(&Row::rank), (std::vector<std::string>{"1", "2"}));
    // The requests are made in the background, so the server's list is complete only when none is
    // pending. Reading it sooner could miss a request that shouldn't have been sent.
    ASSERT_TRUE(pumpUntil([] { return engine::HttpClient::shared().pendingCount() == 0; }));
    for (const Graph::Seen& seen : graph.requests()) {
        EXPECT_TRUE(seen.line() == "GET /7/picture" || seen.line() == "GET /1001/picture" ||
                    seen.line().rfind("GET /pictures/", 0) == 0)
            << seen.line();
    }
    const std::string writable = engine::FileSystem::instance().writableDirectory();
    // Looks through the subdirectories too, so a file written outside the picture cache but within
    // the writable directory would be found as well.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(writable))
        EXPECT_EQ(entry.path().filename().string().find("evil"), std::string::npos) << entry.path();
}

TEST_F(EnterGameTest, LoggedInWithoutARowTheListIsHidden) {
    platform.social().setLoggedIn(true, "");  // no current user id: not even the own row
    ASSERT_NE(openDialog(1), nullptr);
    // Being logged in hides the login button, and having no rows hides the list, so neither is
    // shown.
    EXPECT_FALSE(dialog->getLeaderboard()->isVisible());
    EXPECT_FALSE(dialog->getFacebookButton()->isVisible());
}

// --- On the map ----------------------------------------------------------------------------------

class EntryOnTheMapTest : public EnterGameTest {
protected:
    void SetUp() override {
        EnterGameTest::SetUp();
        clock.setMilliseconds(1781524800000);  // the daily reward already shown today
        // Has to follow the clock change, since the reward counts as shown for the day that the
        // clock gives. Both have to come before the map runs.
        Manager::updateDateReward();
    }
    // Returns the first direct child of the wanted type, or null. It doesn't search deeper, so
    // finding a dialog here also shows that it was added to the map itself.
    template <class T>
    T* childOf(engine::Node* parent) const {
        for (engine::Node* child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
};

TEST_F(EntryOnTheMapTest, ALevelButtonOpensTheEntryWithTheTopBarsHeartAndTheHeartShop) {
    // No hearts, so that the start button further down leads to the heart shop instead of the
    // level.
    storeState(0, 10, 900);
    LevelSelectGame* map = runMap();
    ASSERT_NE(map, nullptr);
    engine.tap("bgScrollView/levelPanel/levelButton1", engine::PathStart::anywhere);
    engine.stepFrames(1);
    auto* entry = childOf<EnterGameDialogLayer>(map);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getLocalZOrder(), LevelSelectGame::kEntryDialogDepth);
    EXPECT_EQ(entry->getLevel(), 1);
    // The map hands over the place of the heart in its top bar, so the flight to the start button
    // begins at the counter that pays for it.
    EXPECT_EQ(entry->getHeartPos(), map->getTopLayer()->getHeartWorldPos());
    engine.stepSeconds(1.6);
    EXPECT_EQ(entry->getMaskItem()->getNormalImage()->getOpacity(), 150);
    EXPECT_TRUE(entry->getMaskItem()->isVisible());
    screenshot("enter_game_on_the_map.png");
    engine.tap(entry->getStartButton());
    engine.stepFrames(1);
    // Shows the map's side of noHeartCallback: the shop is added to the map, not to the entry
    // dialog, at the depth the entry uses.
    auto* shop = childOf<BuyHeartDialogLayer>(map);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getLocalZOrder(), LevelSelectGame::kEntryDialogDepth);
}

// --- Pictures ------------------------------------------------------------------------------------

TEST_F(EnterGameTest, ScreenshotOfALeaderboardFromTheLoopbackGraphServer) {
    const std::string token = "entry-token";
    // A second server beside the fixture's, made with the token that the agent below is given.
    // Friends and scores are filled in before the login asks for them.
    Graph network{token, FacebookManager::kScoreAction};
    const std::string address = network.start();
    ASSERT_FALSE(address.empty());
    network.setPictureSize(50);
    network.setFriends({{"7", "Ann"}, {"8", "Bob"}, {"9", "Cyd"}, {"10", "Dana"}, {"11", "Eli"}});
    // Scores are listed by level from level 1, separated by commas, so on level 2 Ann has 9800 and
    // Bob 12500.
    network.publishScores("7", "4100,9800");
    network.publishScores("8", "3000,12500");
    network.publishScores("9", "5200");
    network.publishScores("10", "100,7000");
    network.publishScores("11", "0,0");
    settings.graphApiBase = address;
    // Pictures are fetched from the address in the settings, so this has to be moved to the new
    // server before the dialog opens.
    engine::Settings::setCurrent(settings);
    // Used by the agent alone; the pictures still go through the shared client, which is why the
    // waits below check that one.
    engine::HttpClient client;
    engine::HttpSocialAgent agent{client, address, token};
    engine::SocialAgent::setCurrent(&agent);
    Manager::setDiamondNumber(0);
    Manager::setLevelMaxRecord(2, {8600, 2});
    Manager::setPassMaxLevel(2);

    social->login();
    // The friends and their scores arrive in later replies, so the queue is pumped until all five
    // have a list. Eli's zeros count as a list here, which keeps this wait from hanging on that
    // friend.
    ASSERT_TRUE(pumpUntil([&] {
        int filled = 0;
        for (const auto& entry : social->friendsLevels) filled += !entry.levelsScore.empty();
        return filled == 5;
    }));
    host.setBoolResult("getIsNetworking", true);
    ASSERT_NE(openDialog(2), nullptr);
    // On level 2 the order is 12500, 9800, 8600 and 7000. Cyd has no score for that level and Eli
    // has 0, so neither gets a row.
    EXPECT_EQ(column(&Row::name), (std::vector<std::string>{"Bob", "Ann", "me", "Dana"}));
    ASSERT_TRUE(pumpUntil([] { return engine::HttpClient::shared().pendingCount() == 0; }));
    engine.stepSeconds(1.6);
    for (const Row& row : rows()) EXPECT_EQ(row.pictures.size(), 1u) << row.name;
    for (engine::Widget* item : dialog->getLeaderboard()->getItems()) {
        for (engine::Node* child : item->getChildren()) {
            if (auto* picture = dynamic_cast<WebSprite*>(child)) {
                // A row holds its picture node from the start; this checks that the download has
                // really replaced what was shown before it.
                EXPECT_TRUE(picture->showsPicture()) << picture->getFileName();
            }
        }
    }
    screenshot("enter_game_leaderboard.png");

    // The current agent is a pointer to a local object, so the fixture's own agent is put back
    // before this one is destroyed at the end of the test.
    engine::SocialAgent::setCurrent(&platform.social());
    client.shutdown();
}

}  // namespace
}  // namespace menus_test
