// The out-of-steps dialog and the level-failed dialog on their own: the remaining goals, the
// five-steps purchase with 10 and with 9 diamonds, quit, and the failed dialog's restart (with
// the elapsed time applied first), quit and latch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/label_atlas.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/text_atlas.h"
#include "game/board/level_game.h"
#include "game/core/manager.h"
#include "game/hud/failure_tip_dialog_layer.h"
#include "game/hud/game_over_layer.h"
#include "tests/game_hud/display_fixture.h"

namespace hud_test {
namespace {

// Runs the two dialogs of a lost level in a headless scene, taps their buttons by node path and
// checks what they show, what they cost and when they hand over. The out-of-steps dialog reports
// through three callbacks, which add words to one list, so both the order and an unwanted second
// call become visible. The failed dialog acts directly on the stored hearts and the running scene.
// Hearts, diamonds and the current level live in Manager and have to be set before the tap that
// reads them. Stepping the engine plays the animations, while advancing the platform clock lets a
// heart's waiting time run out.
TaskDetail collect(QXBlockType type, int missing) {
    return TaskDetail{type, false, false, false, missing};
}
TaskDetail iceCubes(int missing) {
    return TaskDetail{QXBlockType::none, true, false, false, missing};
}
TaskDetail frozen(int missing) {
    return TaskDetail{QXBlockType::none, false, true, false, missing};
}
// Here the number is missing points, not pieces; the dialog shows it beside a star and not in a
// goal panel.
TaskDetail score(int missing) {
    return TaskDetail{QXBlockType::none, false, false, true, missing};
}

class LostDialogsTest : public DisplayTest {
protected:
    // Replaces the remembered dialog and attaches the callbacks before the dialog enters the
    // scene. The one-second step lets the opening run before a caller taps or measures.
    FailureTipDialogLayer* openOutOfSteps(std::vector<TaskDetail> tasks) {
        outOfSteps = FailureTipDialogLayer::create(std::move(tasks));
        outOfSteps->buyStepCallback = [this] { answers.push_back("steps"); };
        outOfSteps->buyDiamondCallback = [this] { answers.push_back("shop"); };
        outOfSteps->quitCallback = [this] { answers.push_back("quit"); };
        scene->addChild(outOfSteps, 9);
        engine.stepSeconds(1.0);
        return outOfSteps;
    }
    bool tap(const std::string& button) {
        return engine.tap("bg/" + button, engine::PathStart::anywhere);
    }
    // Panels count from 1 while task lists count from 0, so task i belongs to panel i + 1.
    engine::Node* panel(int i) const { return find("bg/needPanel_" + std::to_string(i)); }
    // A missing label and an invisible one both give "(hidden)", so leftover text in a hidden
    // label cannot pass for a shown number.
    std::string number(int i) const {
        auto* label = find<engine::TextAtlas>("bg/needPanel_" + std::to_string(i) + "/numText");
        return label && label->isVisible() ? label->getString() : "(hidden)";
    }
    bool checked(int i) const {
        engine::Node* mark = find("bg/needPanel_" + std::to_string(i) + "/finishSp");
        return mark && mark->isVisible();
    }
    // Compares the displayed frame with the cached frame of that name. The answer is false for a
    // null node, for a node that is not a sprite and for a name the cache does not hold.
    static bool shows(const engine::Node* node, const char* frame) {
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        const engine::SpriteFrame* wanted =
            engine::SpriteFrameCache::instance().findSpriteFrame(frame);
        return sprite && wanted && sprite->isFrameDisplayed(wanted);
    }
    // Setting the last time to now means none of the wait has passed yet, so the time a test adds
    // afterwards counts in full.
    void storeHearts(int hearts, double wait) {
        Manager::setHeartNumber(hearts);
        Manager::setLastHeartNeedTime(wait);
        Manager::setLastTime(Manager::GetCurrentTime());
    }

    // Still set after the dialog has closed or been removed, so ask dialogsOnStage whether it is
    // there and do not go through this pointer.
    FailureTipDialogLayer* outOfSteps = nullptr;
    std::vector<std::string> answers;
};

TEST_F(LostDialogsTest, ThePanelsShowWhatIsMissingAndAMetGoalItsCheckMark) {
    // The middle goal is missing 0, so it must swap its number for the check mark while its
    // neighbours keep their numbers.
    openOutOfSteps({collect(QXBlockType::green, 7), iceCubes(0), frozen(2)});
    EXPECT_EQ(number(1), "7");
    EXPECT_FALSE(checked(1));
    EXPECT_TRUE(shows(find("bg/needPanel_1/needSp"), "green_monster.png"));
    EXPECT_EQ(number(2), "(hidden)");
    EXPECT_TRUE(checked(2));
    EXPECT_TRUE(shows(find("bg/needPanel_2/needSp"), "ice_cube_broken.png"));
    EXPECT_EQ(number(3), "2");
    EXPECT_TRUE(shows(find("bg/needPanel_3/needSp"), "monster_frozen.png"));
    EXPECT_FLOAT_EQ(find("bg/needPanel_3/needSp")->getScale(), 0.5f);
    EXPECT_TRUE(engine::HeadlessEngine::missingAssets().empty());

    struct Case {
        std::vector<TaskDetail> tasks;
        std::vector<float> x;  // 0: the layout's own
    };
    // Read while the three-panel dialog is still on stage, because the loop below clears the scene
    // first.
    const float layoutX1 = panel(1)->getPositionX();
    // A single panel moves to x 301. With two, the first keeps the layout's place and the second
    // goes to 432.
    const Case cases[] = {{{collect(QXBlockType::red, 3)}, {301}},
                          {{collect(QXBlockType::red, 3), frozen(1)}, {layoutX1, 432}}};
    for (const Case& c : cases) {
        scene->removeAllChildren();
        openOutOfSteps(c.tasks);
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            EXPECT_TRUE(panel(static_cast<int>(i) + 1)->isVisible());
            EXPECT_FLOAT_EQ(panel(static_cast<int>(i) + 1)->getPositionX(), c.x[i]);
        }
        // This is the first panel beyond the goals: panel 2 for one goal, panel 3 for two.
        EXPECT_FALSE(panel(static_cast<int>(c.x.size()) + 1)->isVisible());
    }
}

TEST_F(LostDialogsTest, AScoreGoalShowsTheStarWithTheMissingPointsInsteadOfAPanel) {
    openOutOfSteps({score(1250)});
    EXPECT_FALSE(panel(1)->isVisible());
    engine::Node* bg = find("bg");
    int stars = 0;
    std::string points;
    // The star and its label are looked up by frame and by type among the direct children of bg.
    // The position checks run just for what is found, so the count and the text after the loop
    // make sure that both were there.
    for (engine::Node* child : bg->getChildren()) {
        if (shows(child, "function_layer_collect_score_star.png")) {
            ++stars;
            EXPECT_EQ(child->getPosition(), (engine::Vec2{233, 347}));
        }
        if (auto* label = dynamic_cast<engine::LabelAtlas*>(child)) {
            points = label->getString();
            EXPECT_EQ(label->getPosition(), (engine::Vec2{280, 347}));
        }
    }
    EXPECT_EQ(stars, 1);
    EXPECT_EQ(points, "1250");
}

TEST_F(LostDialogsTest, BuyingFiveStepsCostsTenDiamondsAndNineAskForTheShop) {
    Manager::setDiamondNumber(9);
    openOutOfSteps({collect(QXBlockType::red, 3)});
    tap("buyButton");
    EXPECT_EQ(answers, std::vector<std::string>{"shop"});
    EXPECT_EQ(Manager::getDiamondNumber(), 9);
    EXPECT_EQ(soundCount(QXSoundEffect::buttonClick), 1);
    // Longer than the 0.5 s close-out, so a dialog that had begun to close would be gone by now.
    engine.stepSeconds(1);
    EXPECT_EQ(dialogsOnStage<FailureTipDialogLayer>(), 1) << "stays open";

    Manager::setDiamondNumber(10);  // bought in the shop
    tap("buyButton");
    // The purchase is reported at the tap itself, whereas quit reports after the close-out.
    EXPECT_EQ(answers, (std::vector<std::string>{"shop", "steps"}));
    EXPECT_EQ(Manager::getDiamondNumber(), 0);
    tap("buyButton");  // closing: latched
    tap("quitButton");
    // With 0 diamonds left, an accepted buy tap would have added "shop" and an accepted quit tap
    // "quit", so the unchanged list shows that both were ignored.
    EXPECT_EQ(answers, (std::vector<std::string>{"shop", "steps"}));
    engine.stepSeconds(0.35);  // with the two taps' four frames, 0.42 s since the purchase
    EXPECT_EQ(dialogsOnStage<FailureTipDialogLayer>(), 1) << "the close-out takes 0.5 s";
    engine.stepSeconds(0.1);
    EXPECT_EQ(dialogsOnStage<FailureTipDialogLayer>(), 0);
}

TEST_F(LostDialogsTest, QuitHandsOverAfterTheCloseOut) {
    Manager::setDiamondNumber(50);
    openOutOfSteps({collect(QXBlockType::red, 3)});
    tap("quitButton");
    EXPECT_TRUE(answers.empty());
    // Still inside the 0.5 s close-out, so nothing may be reported yet; the next 0.1 s goes past
    // its end.
    engine.stepSeconds(0.45);
    EXPECT_TRUE(answers.empty());
    engine.stepSeconds(0.1);
    EXPECT_EQ(answers, std::vector<std::string>{"quit"});
    EXPECT_EQ(dialogsOnStage<FailureTipDialogLayer>(), 0);
    EXPECT_EQ(Manager::getDiamondNumber(), 50);
}

TEST_F(LostDialogsTest, TheFailedDialogLowersTheMusicAndRestartsForAHeart) {
    struct Case {
        const char* name;
        int hearts;
        double heartWait;
        double secondsLater;
        bool restarts;
    };
    // In the last row the stored wait is 20 s and 30 s go by, so the tap first gains a heart and
    // then spends it: 0 + 1 - 1 = 0.
    const Case cases[] = {
        {"one heart", 1, 1800, 5, true},
        {"no heart", 0, 1800, 5, false},
        {"a heart regenerated meanwhile", 0, 20, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A restart or quit replaces the running scene, so each row begins with a new one and
        // points scene at it.
        scene = engine.runScene(engine::Scene::create());
        engine.stepFrames(1);
        Manager::setCurrentRunLevel(5);
        storeHearts(c.hearts, c.heartWait);
        // Sounds add up over the rows, so the checks compare with a count taken just before.
        const int fails = soundCount(QXSoundEffect::failGame);
        scene->addChild(GameOverLayer::create(), 9);
        EXPECT_EQ(soundCount(QXSoundEffect::failGame), fails + 1);
        EXPECT_FLOAT_EQ(platform.audio().music().volume, 0.3f);
        engine.stepSeconds(1.6);
        const int clicks = soundCount(QXSoundEffect::buttonClick);
        platform.clock().advanceSeconds(c.secondsLater);
        tap("restartButton");
        EXPECT_EQ(soundCount(QXSoundEffect::buttonClick), clicks + 1) << "before the check";
        // The music returns to full volume on the tap, even when the restart is then refused for
        // want of a heart.
        EXPECT_FLOAT_EQ(platform.audio().music().volume, 1.0f);
        EXPECT_EQ(Manager::getHeartNumber(), 0);
        tap("restartButton");  // latched, or still without a heart
        EXPECT_EQ(Manager::getHeartNumber(), 0);
        engine.stepSeconds(0.4);
        auto* level = runningLayer<LevelGame>();
        if (c.restarts) {
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(level->getLevel(), 5);
        } else {
            EXPECT_EQ(level, nullptr);
            // A refused restart does not latch the dialog: both taps are answered, and each one
            // leaves its own message.
            EXPECT_EQ(toastTexts(), (std::vector<std::string>{"Not More Life!", "Not More Life!"}));
            EXPECT_EQ(dialogsOnStage<GameOverLayer>(), 1);
            tap("quitButton");  // still works
            // An absolute count works here because the row without a heart is the one that gets
            // this far.
            EXPECT_EQ(soundCount(QXSoundEffect::dialogClose), 1);
            engine.stepSeconds(0.4);
            EXPECT_EQ(dialogsOnStage<GameOverLayer>(), 0);
            EXPECT_NE(engine.runningScene(), scene);
        }
    }
}

TEST_F(LostDialogsTest, TheTitleEffectDropsAfterThePopIn) {
    scene->addChild(GameOverLayer::create(), 9);
    engine::Node* title = find("bg/titleEffectSp");
    ASSERT_NE(title, nullptr);
    // Taken before a frame has run, so it is the layout's height. After 0.6 s the title is still
    // there; by 1.6 s it has dropped by 33.
    const float y = title->getPositionY();
    engine.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(title->getPositionY(), y);
    engine.stepSeconds(1.0);
    EXPECT_NEAR(title->getPositionY(), y - 33, 0.01);
    EXPECT_TRUE(engine::HeadlessEngine::missingAssets().empty());
}

}  // namespace
}  // namespace hud_test
