/*
 * Fills a loaded dialog layout with up to three remaining goals, then lets its two buttons lead to
 * a purchase or to an exit. The layout has to load first, because the button lookups, the goal
 * panels and the animations all work on its nodes. Payment goes through the diamond count that
 * Manager keeps. The owner learns of the outcome through callbacks, which it sets after create has
 * returned, so they are tested at the press and not during init.
 */
#include "game/hud/failure_tip_dialog_layer.h"

#include <string>

#include "engine/base/object.h"
#include "engine/resources/sprite_loader.h"
#include "engine/scene/label_atlas.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/layout_lookup.h"
#include "engine/widgets/text_atlas.h"
#include "game/core/manager.h"
#include "game/hud/goal_icon.h"

namespace {

// The layout is searched for needPanel_1 to needPanel_3, so a fourth goal would not be shown.
constexpr int kMaxGoals = 3;
// One goal's panel moves to the middle; of two, the second moves beside the first.
constexpr float kSingleGoalX = 301.0f;
constexpr float kSecondOfTwoX = 432.0f;
// A score goal shows its star and the missing points on the panel instead.
const engine::Vec2 kScoreStarPosition{233.0f, 347.0f};
const engine::Vec2 kScoreNumberPosition{280.0f, 347.0f};
constexpr float kScoreNumberScale = 1.7f;

}  // namespace

FailureTipDialogLayer* FailureTipDialogLayer::create(std::vector<TaskDetail> remainingTasks) {
    return engine::createObject<FailureTipDialogLayer>(std::move(remainingTasks));
}

bool FailureTipDialogLayer::init(std::vector<TaskDetail> remainingTasks) {
    if (!initDialog(kLayoutFile)) return false;
    buyButton = findWidget<engine::Button>("buyButton");
    quitButton = findWidget<engine::Button>("quitButton");
    for (engine::Button* button : {buyButton, quitButton})
        onReleased(button, [this, button] { buttonClick(button); });
    showGoals(remainingTasks);
    runPopIn();
    runButtonPulses({buyButton, quitButton});
    return true;
}

void FailureTipDialogLayer::showGoals(const std::vector<TaskDetail>& tasks) {
    const int n = std::min(static_cast<int>(tasks.size()), kMaxGoals);
    engine::Node* bg = engine::findByPath<engine::Node>(rootNode, {kPanelName});
    for (int i = 0; i < n; ++i) {
        const TaskDetail& goal = tasks[static_cast<std::size_t>(i)];
        auto* panel = findWidget<engine::Node>("needPanel_" + std::to_string(i + 1));
        if (!panel) continue;
        if (goal.isScore) {
            panel->setVisible(false);
            // The star and the number hang on the dialog's background, not on the hidden panel, so
            // they stay visible.
            if (!bg) continue;
            engine::Sprite* star = engine::createSpriteFromFrameName(goalIconPicture(goal).frame);
            if (star) {
                star->setScale(goalIconPicture(goal).scale);
                star->setPosition(kScoreStarPosition);
                bg->addChild(star);
            }
            engine::LabelAtlas* number = createGoalNumberLabel(goal.number);
            if (number) {
                number->setPosition(kScoreNumberPosition);
                number->setScale(kScoreNumberScale);
                bg->addChild(number);
            }
            continue;
        }
        panel->setVisible(true);
        auto* numText = engine::findByPath<engine::TextAtlas>(panel, {"numText"});
        auto* finishSp = engine::findByPath<engine::Node>(panel, {"finishSp"});
        // A met goal arrives with number 0: its count is hidden and the check mark shown instead.
        const bool met = goal.number < 1;
        if (numText) {
            numText->setString(std::to_string(goal.number));
            numText->setVisible(!met);
        }
        if (finishSp && met) finishSp->setVisible(true);
        showGoalIcon(engine::findByPath<engine::Sprite>(panel, {"needSp"}), goal);
        if (n == 1) panel->setPositionX(kSingleGoalX);
        if (n == 2 && i == 1) panel->setPositionX(kSecondOfTwoX);
    }
}

void FailureTipDialogLayer::buttonClick(engine::Button* sender) {
    if (sender == buyButton) {
        const int diamonds = Manager::getDiamondNumber();
        // Exactly 10 diamonds are enough and leave 0; with 9 the dialog stays open and nothing is
        // charged.
        if (diamonds < kFiveStepsPrice) {
            Manager::playSoundEffect(QXSoundEffect::buttonClick);
            if (buyDiamondCallback) buyDiamondCallback();
            return;
        }
        Manager::setDiamondNumber(diamonds - kFiveStepsPrice);
        if (buyStepCallback) buyStepCallback();
        Manager::playSoundEffect(QXSoundEffect::buttonClick);
        closeOut(nullptr, kCloseOutSeconds);
    } else if (sender == quitButton) {
        Manager::playSoundEffect(QXSoundEffect::buttonClick);
        // quitCallback is a member of this dialog, so it runs before removeFromParent, which may
        // release the last reference to the object.
        closeOut(
            [this] {
                if (quitCallback) quitCallback();
                removeFromParent(true);
            },
            kCloseOutSeconds);
    }
}
