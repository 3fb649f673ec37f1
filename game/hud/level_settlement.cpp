/*
 * Writes a won level's results to the stored state first and reports them afterwards, so what goes
 * out already reflects this win.
 */
#include "game/hud/level_settlement.h"

#include <algorithm>

#include "game/core/heart_limit.h"
#include "game/core/jni_manager.h"
#include "game/core/manager.h"
#include "game/core/saturating_add.h"
#include "game/hud/level_end_count.h"
#include "game/levels/level_table.h"
#include "game/social/facebook_manager.h"

int storedStarTotal() {
    int total = 0;
    for (int level = 1; level <= kLevelCount; ++level)
        total = SaturatingAdd(total, Manager::getLevelRecord(level).starNumber);
    return total;
}

LevelSettlement settleWonLevel(int level, int score, int stars) {
    LevelSettlement settled;
    // The cap matters when the hearts are already full: 5 + 1 is cut back to 5.
    Manager::setHeartNumber(std::min(SaturatingAdd(Manager::getHeartNumber(), 1), kMaxHearts));

    if (Manager::getPassMaxLevel() < level) {
        Manager::setPassMaxLevel(level);
        Manager::setIsJustFinishMaxLevel(true);
    }

    // The old best must be read before the new record replaces it.
    settled.bestScoreBefore = Manager::getLevelRecord(level).maxScore;
    if (settled.bestScoreBefore < score) {
        settled.isNewRecord = true;
        // From a best of 0, a score of 500 is new but breaks nothing; 700 after that is both.
        settled.isRecordBroken = settled.bestScoreBefore != 0;
        Manager::setLevelMaxRecord(level, LevelRecord(score, stars));
    }

    settled.starTotal = storedStarTotal();
    FacebookManager::getInstance()->updateMyLevelsDetail();
    JniManager::commitStarNum(settled.starTotal);
    settled.showedAdvertisement = countLevelEnd();
    return settled;
}
