/*
 * Stores the raised counter for two ends; the third, 2 + 1 = 3, resets it before the host is
 * called.
 */
#include "game/hud/level_end_count.h"

#include "game/core/jni_manager.h"
#include "game/core/manager.h"
#include "game/core/saturating_add.h"

bool countLevelEnd() {
    const int ends = SaturatingAdd(Manager::getEndGameTimes(), 1);
    if (ends < kLevelEndsPerAdvertisement) {
        Manager::setEndGameTimes(ends);
        return false;
    }
    Manager::setEndGameTimes(0);
    JniManager::showAdsInEndGame();
    return true;
}
