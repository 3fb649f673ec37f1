/*
 * Adds diamonds, a heart or skill counts to what Manager stores and updates no label itself; a
 * heart granted at the kMaxHearts limit leaves the count there.
 */
#include "game/menus/reward_grants.h"

#include "game/core/manager.h"
#include "game/core/saturating_add.h"
#include "game/menus/heart_purchase.h"

void grantDiamonds(int amount) {
    Manager::setDiamondNumber(SaturatingAdd(Manager::getDiamondNumber(), amount));
}

void grantHeart() {
    const int hearts = SaturatingAdd(Manager::getHeartNumber(), 1);
    Manager::setHeartNumber(hearts > kMaxHearts ? kMaxHearts : hearts);
}

void grantSkill(QXFunctionSkill skill, int amount) {
    Manager::setFunctionSkillNumber(skill,
                                    SaturatingAdd(Manager::getFunctionSkillNumber(skill), amount));
}
