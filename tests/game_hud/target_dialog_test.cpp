// The goals intro over the display of a catalogue level: its timeline to the frame for one and
// three goals, the skip and a tap after the skip window, the score goal's number, and every
// callback once.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/label_atlas.h"
#include "engine/scene/sprite.h"
#include "game/core/manager.h"
#include "game/hud/target_dialog_layer.h"
#include "tests/game_hud/display_fixture.h"

namespace hud_test {
namespace {

// Level 1: a score goal alone. Level 7: red and purple. Level 40: green, ice cubes, frozen.
constexpr int kOneGoalLevel = 1;
constexpr int kTwoGoalLevel = 7;
constexpr int kThreeGoalLevel = 40;

constexpr double kFrame = 1.0 / 60;

// Frames after the dialog entered the stage at which the timeline's events come: the content is
// built 0.05 s in, and every time below counts from that build.
int frameAt(double secondsFromBuild) {
    return static_cast<int>(
        std::lround((TargetDialogLayer::kBuildDelaySeconds + secondsFromBuild) / kFrame));
}

class TargetDialogTest : public DisplayTest {
protected:
    // Opens the intro of the level over its display, wired as the board wires it, and records
    // the frame of every callback and of the hide sound.
    TargetDialogLayer* openIntro(int level) {
        showDisplay(level);
        intro = TargetDialogLayer::create(Manager::getLevelDetail(level).tasks);
        intro->goalPositionCallback = [this](QXBlockType type, bool ice, bool frozen, bool score) {
            return display->isNeedGoods(type, ice, frozen, score);
        };
        intro->goalArrivedCallback = [this](int goal) {
            arrivals.push_back({goal, frameInProgress()});
            // The icon is still on the panel as it lands: how far from its goal.
            const TaskDetail& task = intro->getTasks()[static_cast<std::size_t>(goal)];
            const engine::Node* landed = icon(goal);
            const engine::Vec2 at = landed->getParent()->convertToWorldSpace(landed->getPosition());
            const engine::Vec2 wanted =
                display->isNeedGoods(task.blockType, task.isIceCube, task.isFrozen, task.isScore);
            landingMiss.push_back(std::hypot(at.x - wanted.x, at.y - wanted.y));
            display->showNeedGoods(goal);
        };
        intro->finishedCallback = [this] { finishes.push_back(frameInProgress()); };
        startFrame = static_cast<int>(engine.framesStepped());
        scene->addChild(intro, 9);
        return intro;
    }
    // The frame stepped last, counted from the opening; inside a callback, the frame being
    // stepped.
    int frame() const { return static_cast<int>(engine.framesStepped()) - startFrame; }
    int frameInProgress() const { return frame() + 1; }
    // Steps to the frame (counted from the opening).
    void stepTo(int target) {
        while (frame() < target) engine.stepFrames(1);
    }
    engine::Sprite* icon(int i) const {
        return find<engine::Sprite>("bg/needSp" + std::to_string(i + 1));
    }
    bool introOnStage() const {
        for (engine::Node* child : scene->getChildren())
            if (dynamic_cast<TargetDialogLayer*>(child)) return true;
        return false;
    }

    struct Arrival {
        int goal;
        int frame;
        bool operator==(const Arrival&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Arrival& a) {
            return out << "goal " << a.goal << " at frame " << a.frame;
        }
    };

    TargetDialogLayer* intro = nullptr;
    int startFrame = 0;
    std::vector<Arrival> arrivals;
    std::vector<int> finishes;
    std::vector<float> landingMiss;
};

TEST_F(TargetDialogTest, OneGoalRestsInTheMiddleFliesAtTwoSecondsAndFinishesAtThreePointThree) {
    openIntro(kOneGoalLevel);
    stepTo(frameAt(0) - 1);
    EXPECT_EQ(intro->getChildrenCount(), 0u) << "empty until built";
    EXPECT_EQ(soundCount(QXSoundEffect::targetDialogShow), 0);
    stepTo(frameAt(0));
    EXPECT_EQ(soundCount(QXSoundEffect::targetDialogShow), 1);

    stepTo(frameAt(1.5));
    ASSERT_NE(icon(0), nullptr);
    EXPECT_FLOAT_EQ(icon(0)->getPositionX(), 413.0f);
    EXPECT_FLOAT_EQ(icon(0)->getSkewX(), 0.0f);
    EXPECT_TRUE(engine::SpriteFrameCache::instance().findSpriteFrame(
                    "function_layer_collect_score_star.png") &&
                icon(0)->isFrameDisplayed(engine::SpriteFrameCache::instance().findSpriteFrame(
                    "function_layer_collect_score_star.png")));
    auto* number = dynamic_cast<engine::LabelAtlas*>(
        icon(0)->getParent()->getChildByTag(TargetDialogLayer::kScoreLabelTag));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), std::to_string(Manager::getLevelDetail(1).tasks[0].number));
    EXPECT_FLOAT_EQ(number->getPositionX(), 460.0f);
    EXPECT_FALSE(intro->isSkipLocked());

    stepTo(frameAt(2.0) + 1);
    EXPECT_TRUE(intro->isSkipLocked()) << "the flight has begun";
    stepTo(frameAt(2.8) - 1);
    EXPECT_EQ(soundCount(QXSoundEffect::targetDialogHide), 0);
    stepTo(frameAt(2.8) + 1);
    EXPECT_EQ(soundCount(QXSoundEffect::targetDialogHide), 1) << "the panel leaves at 2.8 s";
    stepTo(frameAt(4.0));
    EXPECT_EQ(arrivals, (std::vector<Arrival>{{0, frameAt(2.5)}}));
    EXPECT_EQ(finishes, std::vector<int>{frameAt(3.3)});
    EXPECT_FALSE(introOnStage());
    EXPECT_TRUE(engine::HeadlessEngine::missingAssets().empty());
}

TEST_F(TargetDialogTest, ThreeGoalsLandThreeTenthsApartAndThePanelLeavesAfterTheLast) {
    openIntro(kThreeGoalLevel);
    stepTo(frameAt(1.5));
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(icon(i), nullptr);
        EXPECT_FLOAT_EQ(icon(i)->getPositionX(), 305.0f + 108.0f * i) << "icon " << i;
    }
    const engine::Node* panel = intro->getChildren().back();
    EXPECT_FLOAT_EQ(panel->getPositionY(), 640.0f) << "centred";
    stepTo(frameAt(3.4) - 1);
    EXPECT_EQ(soundCount(QXSoundEffect::targetDialogHide), 0);
    stepTo(frameAt(5.0));
    EXPECT_EQ(soundCount(QXSoundEffect::targetDialogHide), 1);
    EXPECT_EQ(arrivals,
              (std::vector<Arrival>{{0, frameAt(2.5)}, {1, frameAt(2.8)}, {2, frameAt(3.1)}}));
    EXPECT_EQ(finishes, std::vector<int>{frameAt(3.9)});
    EXPECT_FALSE(introOnStage());
    for (const NeedGoods& goal : display->getNeedGoods())
        EXPECT_TRUE(goal.needSp->isVisible()) << "revealed on the display";
    for (float miss : landingMiss) EXPECT_LT(miss, 0.5f) << "each icon lands on its goal";
}

TEST_F(TargetDialogTest, ATapBeforeTheFirstFlightSkipsAheadAndASecondTapDoesNothing) {
    openIntro(kTwoGoalLevel);
    stepTo(frameAt(1.0));
    engine.tap(engine::Vec2{60, 60});  // the shade, far from the panel
    // The release was taken in the frame just stepped, whose actions already moved one frame.
    const int skipFrame = frame();
    EXPECT_TRUE(intro->isSkipLocked());
    EXPECT_FLOAT_EQ(find("bg/targetSp")->getPositionX(), 149.0f);
    EXPECT_FLOAT_EQ(find("bg/targetSp")->getSkewX(), 0.0f);
    // Icon 0 flies at once from x 305, icon 1 waits 0.3 s at x 413.
    const engine::Node* panel = icon(0)->getParent();
    const float target0 =
        panel->convertToNodeSpace(display->isNeedGoods(QXBlockType::red, false, false, false)).x;
    EXPECT_NEAR(icon(0)->getPositionX(), 305.0f + (target0 - 305.0f) / 30, 0.01);
    EXPECT_FLOAT_EQ(icon(1)->getPositionX(), 413.0f);
    EXPECT_FLOAT_EQ(icon(1)->getSkewX(), 0.0f);

    engine.tap(engine::Vec2{60, 60});
    stepTo(frameAt(4.0));
    // Landing 0.5 and 0.8 s after the tap, leaving at 1.1 s and finished at 1.6 s.
    EXPECT_EQ(arrivals, (std::vector<Arrival>{{0, skipFrame + 29}, {1, skipFrame + 47}}));
    EXPECT_EQ(finishes, std::vector<int>{skipFrame + 95});
    EXPECT_EQ(soundCount(QXSoundEffect::targetDialogHide), 1);
    EXPECT_FALSE(introOnStage());
}

TEST_F(TargetDialogTest, ATapAfterTheFirstFlightHasBegunChangesNothing) {
    openIntro(kThreeGoalLevel);
    stepTo(frameAt(2.1));
    engine.tap(engine::Vec2{60, 60});
    stepTo(frameAt(2.9));
    engine.tap(engine::Vec2{60, 60});
    stepTo(frameAt(5.0));
    EXPECT_EQ(arrivals,
              (std::vector<Arrival>{{0, frameAt(2.5)}, {1, frameAt(2.8)}, {2, frameAt(3.1)}}));
    EXPECT_EQ(finishes, std::vector<int>{frameAt(3.9)});
    EXPECT_EQ(soundCount(QXSoundEffect::targetDialogHide), 1);
}

}  // namespace
}  // namespace hud_test
