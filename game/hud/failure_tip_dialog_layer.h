#pragma once
// The out-of-steps dialog: the moves ran out before the goals were met. It shows what is still
// missing of each goal (a check mark for a goal already met) and offers five more moves for 10
// diamonds; with fewer diamonds its buy button asks the owner to open the diamond shop and the
// dialog stays open. Quitting closes it and hands over to the owner.
//
//     FailureTipDialogLayer* dialog = FailureTipDialogLayer::create(display->getRetainTasks());
//     board->addChild(dialog, kLevelDialogZOrder);
//     dialog->buyStepCallback = [board] { board->addFiveSteps(); };   // diamonds already paid
//     dialog->buyDiamondCallback = [board] { board->openDiamondShop(); };
//     dialog->quitCallback = [board] { board->openLevelFailed(); };   // after the close-out
//
// The close-out takes 0.5 s; the five moves are added at the purchase, before it, so the display
// shows them while the dialog fades. The first closing press latches the dialog.

#include <functional>
#include <vector>

#include "engine/widgets/button.h"
#include "game/core/dialog_layer.h"
#include "game/core/task_detail.h"

class FailureTipDialogLayer : public DialogLayer {
public:
    static constexpr const char* kLayoutFile = "failureTipDialog.csb";
    static constexpr int kFiveStepsPrice = 10;
    static constexpr float kCloseOutSeconds = 0.5f;

    static FailureTipDialogLayer* create(std::vector<TaskDetail> remainingTasks);
    virtual bool init(std::vector<TaskDetail> remainingTasks);

    std::function<void()> buyStepCallback;
    std::function<void()> buyDiamondCallback;
    std::function<void()> quitCallback;

private:
    using DialogLayer::init;
    void showGoals(const std::vector<TaskDetail>& tasks);
    void buttonClick(engine::Button* sender);

    engine::Button* buyButton = nullptr;
    engine::Button* quitButton = nullptr;
};
