// The end of a level that ran out of steps: the out-of-steps dialog and its three answers.

#include "game/board/base_game.h"
#include "game/hud/failure_tip_dialog_layer.h"
#include "game/hud/function_layer.h"
#include "game/hud/game_over_layer.h"

void BaseGame::lostGame() {
    FailureTipDialogLayer* dialog = FailureTipDialogLayer::create(functionLayer->getRetainTasks());
    if (!dialog) return;
    addChild(dialog, kLevelDialogZOrder);
    // Paid for: play goes on, and the next shortage opens a new dialog.
    dialog->buyStepCallback = [this] {
        isLost = false;
        functionLayer->addFiveStep();
    };
    // Short of diamonds: the shop opens above the dialog, which stays.
    dialog->buyDiamondCallback = [this] { openDiamondShop(); };
    dialog->quitCallback = [this] {
        unscheduleUpdate();
        GameOverLayer* over = GameOverLayer::create();
        if (over) addChild(over, kLevelDialogZOrder);
    };
}
