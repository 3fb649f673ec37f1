// The persisted counters, switches and level results of the game-state service.

#include "engine/services/key_value_store.h"
#include "game/core/manager.h"
#include "game/core/persisted_keys.h"
#include "game/core/saturating_add.h"

namespace {

engine::KeyValueStore& store() {
    return engine::KeyValueStore::current();
}

// The key of a bought skill's stock; nullptr for QXFunctionSkill::none and unknown values.
const char* skillKey(QXFunctionSkill skill) {
    switch (skill) {
        case QXFunctionSkill::bomb:
            return persisted_keys::kBomb;
        case QXFunctionSkill::lightning:
            return persisted_keys::kLightning;
        case QXFunctionSkill::hammer:
            return persisted_keys::kHammer;
        case QXFunctionSkill::none:
            break;
    }
    return nullptr;
}

}  // namespace

int Manager::getFunctionSkillNumber(QXFunctionSkill skill) {
    const char* key = skillKey(skill);
    if (!key) return 0;
    const int stock = store().getInt(key, persisted_defaults::kSkillStock);
    if (stock < 0) {
        store().setInt(key, 0);
        return 0;
    }
    return stock;
}

int Manager::setFunctionSkillNumber(QXFunctionSkill skill, int n) {
    const char* key = skillKey(skill);
    if (!key) return 0;
    store().setInt(key, n);
    return getFunctionSkillNumber(skill);
}

int Manager::getPassMaxLevel() {
    return store().getInt(persisted_keys::kPassMaxLevel, persisted_defaults::kPassMaxLevel);
}
void Manager::setPassMaxLevel(int level) {
    store().setInt(persisted_keys::kPassMaxLevel, level);
}

int Manager::getHeartNumber() {
    return store().getInt(persisted_keys::kHeartNumber, persisted_defaults::kHeartNumber);
}
void Manager::setHeartNumber(int hearts) {
    store().setInt(persisted_keys::kHeartNumber, hearts);
}

int Manager::getDiamondNumber() {
    return store().getInt(persisted_keys::kDiamondNumber, persisted_defaults::kDiamondNumber);
}
void Manager::setDiamondNumber(int diamonds) {
    store().setInt(persisted_keys::kDiamondNumber, diamonds);
}

int Manager::getDailyRewardDay() {
    return store().getInt(persisted_keys::kDailyRewardDay, 0);
}
void Manager::setDailyRewardDay(int day) {
    store().setInt(persisted_keys::kDailyRewardDay, day);
}

int Manager::getLastStarAwardStarNumber() {
    return store().getInt(persisted_keys::kLastStarAwardStarNumber, 0);
}
void Manager::setLastStarAwardStarNumber(int stars) {
    store().setInt(persisted_keys::kLastStarAwardStarNumber, stars);
}

double Manager::getLastTime() {
    return store().getDouble(persisted_keys::kLastTime, persisted_defaults::kLastTime);
}
void Manager::setLastTime(double seconds) {
    store().setDouble(persisted_keys::kLastTime, seconds);
}

double Manager::getLastHeartNeedTime() {
    return store().getDouble(persisted_keys::kLastHeartNeedTime,
                             persisted_defaults::kLastHeartNeedTime);
}
void Manager::setLastHeartNeedTime(double seconds) {
    store().setDouble(persisted_keys::kLastHeartNeedTime, seconds);
}

double Manager::getLastDialNeedTime() {
    return store().getDouble(persisted_keys::kLastDialNeedTime,
                             persisted_defaults::kLastDialNeedTime);
}
void Manager::setLastDialNeedTime(double seconds) {
    store().setDouble(persisted_keys::kLastDialNeedTime, seconds);
}

double Manager::getLastFreeDiamondNeedTime() {
    return store().getDouble(persisted_keys::kLastFreeDiamondNeedTime,
                             persisted_defaults::kLastFreeDiamondNeedTime);
}
void Manager::setLastFreeDiamondNeedTime(double seconds) {
    store().setDouble(persisted_keys::kLastFreeDiamondNeedTime, seconds);
}

std::pair<int, int> Manager::getDateReward() {
    return {store().getInt(persisted_keys::kDateDay, 0),
            store().getInt(persisted_keys::kDateYear, 0)};
}

void Manager::updateDateReward() {
    const auto [day, year] = getCurrentDate();
    store().setInt(persisted_keys::kDateDay, day);
    store().setInt(persisted_keys::kDateYear, year);
}

LevelRecord Manager::getLevelRecord(int level) {
    return {store().getInt(persisted_keys::levelMaxScore(level), 0),
            store().getInt(persisted_keys::levelStarNumber(level), 0)};
}

void Manager::setLevelMaxRecord(int level, const LevelRecord& record) {
    store().setInt(persisted_keys::levelMaxScore(level), record.maxScore);
    store().setInt(persisted_keys::levelStarNumber(level), record.starNumber);
}

int Manager::getTotalStarNumber() {
    int total = 0;
    for (int level = 1; level <= getPassMaxLevel(); ++level) {
        total = SaturatingAdd(total, getLevelRecord(level).starNumber);
    }
    return total;
}

bool Manager::getIsOpenMusic() {
    return store().getBool(persisted_keys::kOpenMusic, persisted_defaults::kOpenMusic);
}
bool Manager::getIsOpenSoundEffect() {
    return store().getBool(persisted_keys::kOpenSoundEffect, persisted_defaults::kOpenSoundEffect);
}

bool Manager::getIsFacebookLoggedInLastTime() {
    return store().getBool(persisted_keys::kFacebookLoggedInLastTime,
                           persisted_defaults::kFacebookLoggedInLastTime);
}
void Manager::setFacebookLoggedInLastTime(bool loggedIn) {
    store().setBool(persisted_keys::kFacebookLoggedInLastTime, loggedIn);
}

bool Manager::getIsFirstTimeLoginFacebook() {
    return store().getBool(persisted_keys::kFacebookFirstTimeLogin,
                           persisted_defaults::kFacebookFirstTimeLogin);
}
void Manager::setIsFirstTimeLoginFacebook(bool firstTime) {
    store().setBool(persisted_keys::kFacebookFirstTimeLogin, firstTime);
}
