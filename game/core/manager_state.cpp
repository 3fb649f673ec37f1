// The persisted counters, switches and level results of the game-state service.

#include "engine/services/key_value_store.h"
#include "game/core/manager.h"
#include "game/core/persisted_keys.h"
#include "game/core/persisted_value.h"
#include "game/core/saturating_add.h"

namespace {

// The current store is looked up on each call and no reference is kept, the same way readPersisted
// and writePersisted do it, so level results and single values land in the same store.
engine::KeyValueStore& store() {
    return engine::KeyValueStore::current();
}

// The entry of a bought skill's stock; nullptr for QXFunctionSkill::none and unknown values.
const PersistedValue<int>* skillStock(QXFunctionSkill skill) {
    // There is no default case: none breaks out, and a value outside the enumeration matches no
    // case, so both reach the nullptr below.
    switch (skill) {
        case QXFunctionSkill::bomb:
            return &persisted::kBomb;
        case QXFunctionSkill::lightning:
            return &persisted::kLightning;
        case QXFunctionSkill::hammer:
            return &persisted::kHammer;
        case QXFunctionSkill::none:
            break;
    }
    return nullptr;
}

}  // namespace

// Reading can also write. A negative stock is repaired in the store, so with -2 stored this writes
// 0 and returns 0. A skill without an entry gives 0 and leaves the store alone.
int Manager::getFunctionSkillNumber(QXFunctionSkill skill) {
    const PersistedValue<int>* entry = skillStock(skill);
    if (!entry) return 0;
    const int stock = readPersisted(*entry);
    if (stock < 0) {
        writePersisted(*entry, 0);
        return 0;
    }
    return stock;
}

// Returns the stock read back, not n. With bomb and -3, -3 is written first, then
// getFunctionSkillNumber replaces it with 0 and returns 0. For none nothing is written.
int Manager::setFunctionSkillNumber(QXFunctionSkill skill, int n) {
    const PersistedValue<int>* entry = skillStock(skill);
    if (!entry) return 0;
    writePersisted(*entry, n);
    return getFunctionSkillNumber(skill);
}

int Manager::getPassMaxLevel() {
    return readPersisted(persisted::kPassMaxLevel);
}
void Manager::setPassMaxLevel(int level) {
    writePersisted(persisted::kPassMaxLevel, level);
}

int Manager::getHeartNumber() {
    return readPersisted(persisted::kHeartNumber);
}
// Stores the number as given. The cap kMaxHearts is applied in calculateTime when a heart period
// runs out, not here.
void Manager::setHeartNumber(int hearts) {
    writePersisted(persisted::kHeartNumber, hearts);
}

int Manager::getDiamondNumber() {
    return readPersisted(persisted::kDiamondNumber);
}
// No range check: a caller that adds to the balance saturates the sum first, as buySuccess does.
void Manager::setDiamondNumber(int diamonds) {
    writePersisted(persisted::kDiamondNumber, diamonds);
}

int Manager::getDailyRewardDay() {
    return readPersisted(persisted::kDailyRewardDay);
}
void Manager::setDailyRewardDay(int day) {
    writePersisted(persisted::kDailyRewardDay, day);
}

int Manager::getLastStarAwardStarNumber() {
    return readPersisted(persisted::kLastStarAwardStarNumber);
}
void Manager::setLastStarAwardStarNumber(int stars) {
    writePersisted(persisted::kLastStarAwardStarNumber, stars);
}

// Wall-clock seconds of the last calculateTime. The default 0.0 means it has never run, and
// calculateTime then starts a full heart period instead of counting the time since the epoch.
double Manager::getLastTime() {
    return readPersisted(persisted::kLastTime);
}
void Manager::setLastTime(double seconds) {
    writePersisted(persisted::kLastTime, seconds);
}

// Seconds left of the heart period as of getLastTime, not as of now. With 300 stored and 120
// seconds passed, the next calculateTime leaves 180.
double Manager::getLastHeartNeedTime() {
    return readPersisted(persisted::kLastHeartNeedTime);
}
void Manager::setLastHeartNeedTime(double seconds) {
    writePersisted(persisted::kLastHeartNeedTime, seconds);
}

// 0 means that no wait is running; calculateTime counts down values above 0 and stops at 0.
double Manager::getLastDialNeedTime() {
    return readPersisted(persisted::kLastDialNeedTime);
}
void Manager::setLastDialNeedTime(double seconds) {
    writePersisted(persisted::kLastDialNeedTime, seconds);
}

double Manager::getLastFreeDiamondNeedTime() {
    return readPersisted(persisted::kLastFreeDiamondNeedTime);
}
void Manager::setLastFreeDiamondNeedTime(double seconds) {
    writePersisted(persisted::kLastFreeDiamondNeedTime, seconds);
}

// The order is day of the year, then years since 1900, as in getCurrentDate, so the two pairs can
// be compared directly. Before the first updateDateReward both are 0.
std::pair<int, int> Manager::getDateReward() {
    return {readPersisted(persisted::kDateDay), readPersisted(persisted::kDateYear)};
}

void Manager::updateDateReward() {
    // Day and year come from one clock reading, so a call around midnight at New Year cannot store
    // a mixed pair.
    const auto [day, year] = getCurrentDate();
    writePersisted(persisted::kDateDay, day);
    writePersisted(persisted::kDateYear, year);
}

LevelRecord Manager::getLevelRecord(int level) {
    return {store().getInt(persisted_keys::levelMaxScore(level), 0),
            store().getInt(persisted_keys::levelStarNumber(level), 0)};
}

// Writes both values without comparing them with the stored record, so the caller decides whether
// a result replaces an earlier one.
void Manager::setLevelMaxRecord(int level, const LevelRecord& record) {
    store().setInt(persisted_keys::levelMaxScore(level), record.maxScore);
    store().setInt(persisted_keys::levelStarNumber(level), record.starNumber);
}

int Manager::getTotalStarNumber() {
    int total = 0;
    // Levels count from 1, so with no level passed the loop does not run and the total is 0. Three
    // passed levels with 3, 2 and 3 stars give 8.
    for (int level = 1; level <= getPassMaxLevel(); ++level) {
        total = SaturatingAdd(total, getLevelRecord(level).starNumber);
    }
    return total;
}

bool Manager::getIsOpenMusic() {
    return readPersisted(persisted::kOpenMusic);
}
bool Manager::getIsOpenSoundEffect() {
    return readPersisted(persisted::kOpenSoundEffect);
}

bool Manager::getIsFacebookLoggedInLastTime() {
    return readPersisted(persisted::kFacebookLoggedInLastTime);
}
void Manager::setFacebookLoggedInLastTime(bool loggedIn) {
    writePersisted(persisted::kFacebookLoggedInLastTime, loggedIn);
}

bool Manager::getIsFirstTimeLoginFacebook() {
    return readPersisted(persisted::kFacebookFirstTimeLogin);
}
void Manager::setIsFirstTimeLoginFacebook(bool firstTime) {
    writePersisted(persisted::kFacebookFirstTimeLogin, firstTime);
}
