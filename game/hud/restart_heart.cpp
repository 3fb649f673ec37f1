/*
 * Refreshes the heart count before reading it, and writes it back only when one can be spent.
 */
#include "game/hud/restart_heart.h"

#include "game/core/manager.h"

bool spendHeartForRestart() {
    Manager::calculateTime();
    const int hearts = Manager::getHeartNumber();
    if (hearts < 1) {
        Manager::displayMessage(kNoHeartMessage);
        return false;
    }
    Manager::setHeartNumber(hearts - 1);
    return true;
}
