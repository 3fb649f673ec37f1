// A tap on an open level opens its entry dialog; without a heart the dialog's start opens the
// heart shop on the map.

#include "game/menus/buy_heart_dialog_layer.h"
#include "game/menus/enter_game_dialog_layer.h"
#include "game/menus/level_select_game.h"
#include "game/menus/level_select_game_layer.h"

void LevelSelectGame::openLevelEntry(int level) {
    EnterGameDialogLayer* entry = EnterGameDialogLayer::create(level);
    if (!entry) return;
    entry->noHeartCallback = [this] {
        if (BuyHeartDialogLayer* shop = BuyHeartDialogLayer::create())
            addChild(shop, kEntryDialogDepth);
    };
    if (topLayer) entry->setHeartPos(topLayer->getHeartWorldPos());
    addChild(entry, kEntryDialogDepth);
}
