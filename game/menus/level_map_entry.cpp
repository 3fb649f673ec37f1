// A tap on an open level. Until the level entry dialog is built, the tap spends a heart and
// starts the level as that dialog's start button does, and without a heart opens the heart shop
// as its noHeartCallback does.

#include "game/core/manager.h"
#include "game/menus/buy_heart_dialog_layer.h"
#include "game/menus/level_select_game.h"

void LevelSelectGame::openLevelEntry(int level) {
    Manager::calculateTime();
    const int hearts = Manager::getHeartNumber();
    if (hearts <= 0) {
        if (BuyHeartDialogLayer* shop = BuyHeartDialogLayer::create()) {
            addChild(shop, kEntryDialogDepth);
        }
        return;
    }
    Manager::setHeartNumber(hearts - 1);
    Manager::goScene(level);
}
