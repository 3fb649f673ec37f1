// The player's state in the key-value store: keys, types and defaults, the few rules on top of
// plain reads and writes, and what a process restart keeps.

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/core/manager.h"
#include "game/levels/lt_reservoir.h"
#include "manager_fixture.h"

namespace game_core_test {
namespace {

using PersistedStateTest = ManagerTest;

// One stored int with its key, default and accessors. The accessors are std::function because some
// rows need a lambda to fix a skill or level number or to pick one half of a level record.
struct IntValue {
    const char* key;
    int defaultValue;
    std::function<int()> get;
    std::function<void(int)> set;
};

const std::vector<IntValue>& intValues() {
    static const std::vector<IntValue> values{
        {"__bomb__key", 1, [] { return Manager::getFunctionSkillNumber(QXFunctionSkill::bomb); },
         [](int n) { Manager::setFunctionSkillNumber(QXFunctionSkill::bomb, n); }},
        {"__lightning__key", 1,
         [] { return Manager::getFunctionSkillNumber(QXFunctionSkill::lightning); },
         [](int n) { Manager::setFunctionSkillNumber(QXFunctionSkill::lightning, n); }},
        {"__hammer__key", 1,
         [] { return Manager::getFunctionSkillNumber(QXFunctionSkill::hammer); },
         [](int n) { Manager::setFunctionSkillNumber(QXFunctionSkill::hammer, n); }},
        {"__level__key", 0, Manager::getPassMaxLevel, Manager::setPassMaxLevel},
        {"__heart__number__key", 5, Manager::getHeartNumber, Manager::setHeartNumber},
        {"__diamond__number__key", 10, Manager::getDiamondNumber, Manager::setDiamondNumber},
        {"__daily__reward__day__key", 0, Manager::getDailyRewardDay, Manager::setDailyRewardDay},
        {"__last__star__award__star__number__key", 0, Manager::getLastStarAwardStarNumber,
         Manager::setLastStarAwardStarNumber},
        {"__level7__max__score", 0, [] { return Manager::getLevelRecord(7).maxScore; },
         [](int n) {
             // A record is written whole, score first and stars second. This row varies the score
             // and keeps 2 stars; the level 120 row varies the stars and keeps a score of 5000.
             Manager::setLevelMaxRecord(7, {n, 2});
         }},
        {"__level120__star__number", 0, [] { return Manager::getLevelRecord(120).starNumber; },
         [](int n) {
             Manager::setLevelMaxRecord(120, {5000, n});
         }},
    };
    return values;
}

// Plain function pointers are enough here, as these getters and setters fit without a wrapper.
struct DoubleValue {
    const char* key;
    double defaultValue;
    double (*get)();
    void (*set)(double);
};

const std::vector<DoubleValue> kDoubleValues{
    {"__last__time__key", 0.0, Manager::getLastTime, Manager::setLastTime},
    {"__last__heart__need__time__key", 1800.0, Manager::getLastHeartNeedTime,
     Manager::setLastHeartNeedTime},
    {"__last__dial__need__time__key", 0.0, Manager::getLastDialNeedTime,
     Manager::setLastDialNeedTime},
    {"__last__free__diamond__need__time__key", 0.0, Manager::getLastFreeDiamondNeedTime,
     Manager::setLastFreeDiamondNeedTime},
};

struct BoolValue {
    const char* key;
    bool defaultValue;
    bool (*get)();
    void (*set)(bool);
};

// Saved values are found under exactly these keys, spelling included. A key changed in the game
// would make existing values read as their defaults.
const std::vector<BoolValue> kBoolValues{
    {"__open__music__key", true, Manager::getIsOpenMusic, Manager::setOpenMusic},
    {"__open__sound__effect__key", true, Manager::getIsOpenSoundEffect,
     Manager::setOpenSoundEffect},
    {"__fackbook__logedIn__last__time__key", false, Manager::getIsFacebookLoggedInLastTime,
     Manager::setFacebookLoggedInLastTime},
    {"__facebook__first__time__login__key", true, Manager::getIsFirstTimeLoginFacebook,
     Manager::setIsFirstTimeLoginFacebook},
};

// The default is read before anything is written. The value then set always differs from the
// default, so a setter that stored nothing, or stored under another key, would fail the check on
// the store.
TEST_F(PersistedStateTest, FreshInstallationReadsTheDefaultsAndEachSetterWritesItsOwnKey) {
    for (const IntValue& value : intValues()) {
        SCOPED_TRACE(value.key);
        EXPECT_EQ(value.get(), value.defaultValue);
        EXPECT_FALSE(store().contains(value.key)) << "a read must not write the default";
        value.set(value.defaultValue + 3);
        // The fallback of -100 matches no expected value, so a missing key cannot pass for a
        // stored one. The doubles below use the same fallback.
        EXPECT_EQ(store().getInt(value.key, -100), value.defaultValue + 3);
        EXPECT_EQ(value.get(), value.defaultValue + 3);
    }
    for (const DoubleValue& value : kDoubleValues) {
        SCOPED_TRACE(value.key);
        EXPECT_EQ(value.get(), value.defaultValue);
        value.set(value.defaultValue + 12.5);
        EXPECT_EQ(store().getDouble(value.key, -100.0), value.defaultValue + 12.5);
        EXPECT_EQ(value.get(), value.defaultValue + 12.5);
    }
    for (const BoolValue& value : kBoolValues) {
        SCOPED_TRACE(value.key);
        EXPECT_EQ(value.get(), value.defaultValue);
        value.set(!value.defaultValue);
        EXPECT_TRUE(store().contains(value.key));
        EXPECT_EQ(store().getBool(value.key, value.defaultValue), !value.defaultValue);
        EXPECT_EQ(value.get(), !value.defaultValue);
    }
}

// Nine hearts, a negative diamond count and a negative wait all come back as given. The limit of
// five hearts is applied by calculateTime, not by the setter.
TEST_F(PersistedStateTest, SettersStoreWhatTheyAreGivenWithoutCapsOrChecks) {
    Manager::setHeartNumber(9);
    Manager::setDiamondNumber(-4);
    Manager::setPassMaxLevel(500);
    Manager::setLastHeartNeedTime(-30.0);
    EXPECT_EQ(Manager::getHeartNumber(), 9);
    EXPECT_EQ(Manager::getDiamondNumber(), -4);
    EXPECT_EQ(Manager::getPassMaxLevel(), 500);
    EXPECT_EQ(Manager::getLastHeartNeedTime(), -30.0);
}

TEST_F(PersistedStateTest, NegativeSkillStockReadsAsZeroAndIsRewritten) {
    // Written straight to the store, because the setter would already have raised -1 to 0. Reading
    // it gives 0 and also repairs the stored value; the fallback of 99 shows that the key holds a
    // real 0.
    store().setInt("__hammer__key", -1);
    EXPECT_EQ(Manager::getFunctionSkillNumber(QXFunctionSkill::hammer), 0);
    EXPECT_EQ(store().getInt("__hammer__key", 99), 0);

    // The setter returns the count it stored, so -3 gives 0 and 4 gives 4.
    EXPECT_EQ(Manager::setFunctionSkillNumber(QXFunctionSkill::bomb, -3), 0);
    EXPECT_EQ(store().getInt("__bomb__key", 99), 0);
    EXPECT_EQ(Manager::setFunctionSkillNumber(QXFunctionSkill::lightning, 4), 4);
}

// The value none has no key of its own: writing 7 returns 0 and must not end up in the stock of
// one of the three real skills.
TEST_F(PersistedStateTest, SkillNoneReadsZeroAndStoresNothing) {
    EXPECT_EQ(Manager::getFunctionSkillNumber(QXFunctionSkill::none), 0);
    EXPECT_EQ(Manager::setFunctionSkillNumber(QXFunctionSkill::none, 7), 0);
    for (const char* key : {"__bomb__key", "__lightning__key", "__hammer__key"}) {
        EXPECT_FALSE(store().contains(key)) << key;
    }
}

TEST_F(PersistedStateTest, LevelRecordsAndTheirTotalUpToTheHighestPassedLevel) {
    EXPECT_EQ(Manager::getLevelRecord(3), LevelRecord());
    EXPECT_EQ(Manager::getTotalStarNumber(), 0);

    Manager::setLevelMaxRecord(1, {1200, 3});
    Manager::setLevelMaxRecord(2, {800, 1});
    Manager::setLevelMaxRecord(3, {950, 2});
    Manager::setLevelMaxRecord(5, {4000, 3});  // above the highest passed level: not counted
    // The highest passed level is still 0, so no record counts yet although four are stored.
    EXPECT_EQ(Manager::getTotalStarNumber(), 0);
    Manager::setPassMaxLevel(3);
    // Levels 1 to 3 give 3 + 1 + 2 = 6. The 3 stars of level 5 stay out.
    EXPECT_EQ(Manager::getTotalStarNumber(), 6);
    EXPECT_EQ(Manager::getLevelRecord(2), LevelRecord(800, 1));

    // Written unconditionally: a worse record replaces a better one.
    Manager::setLevelMaxRecord(1, {10, 0});
    EXPECT_EQ(Manager::getLevelRecord(1), LevelRecord(10, 0));
    EXPECT_EQ(store().getInt("__level1__max__score", -1), 10);
    EXPECT_EQ(store().getInt("__level1__star__number", -1), 0);

    // Stored star counts the game never writes add up without overflowing.
    store().setInt("__level2__star__number", std::numeric_limits<int>::max());
    // Level 1 now has 0 stars, level 2 the int maximum and level 3 has 2. The plain sum would be 2
    // too high for an int, so the total stops at the maximum.
    EXPECT_EQ(Manager::getTotalStarNumber(), std::numeric_limits<int>::max());
}

TEST_F(PersistedStateTest, DateRewardStoresTodayDayFirst) {
    EXPECT_EQ(Manager::getDateReward(), std::make_pair(0, 0));
    // January has 31 days and this February 29, so 60 days come before 1 March, and counting from
    // 0 makes it day 60.
    clock.setMilliseconds(1709251200000);  // 1 March 2024 00:00 UTC, a leap year: day 60
    Manager::updateDateReward();
    EXPECT_EQ(store().getInt("__date__day__key", -1), 60);
    EXPECT_EQ(store().getInt("__date__year__key", -1), 124);
    EXPECT_EQ(Manager::getDateReward(), std::make_pair(60, 124));
}

TEST_F(PersistedStateTest, RestartKeepsThePersistedValuesAndForgetsTheRunState) {
    Manager::setHeartNumber(2);
    Manager::setDiamondNumber(345);
    Manager::setLastTime(1798783200.25);
    Manager::setOpenMusic(false);
    Manager::setLevelMaxRecord(4, {777, 2});
    Manager::setCurrentRunLevel(4);
    Manager::setIsJustFinishMaxLevel(true);
    Manager::setIsFinishWatchingAds(true);
    Manager::setIsLoadedVideoAds(true);
    Manager::setEnterGameTimes(3);
    Manager::setEndGameTimes(2);
    // Music was switched off above, yet playMusic still records the file as current. The check on
    // the next line matters: without it, the empty name after the restart would prove nothing.
    Manager::playMusic(QXMusic::homeMusic);
    ASSERT_FALSE(Manager::getCurrentMusicFile().empty());

    restartProcess();

    // These five were written to the store and must be read back from the reopened file, with the
    // fraction of the time intact.
    EXPECT_EQ(Manager::getHeartNumber(), 2);
    EXPECT_EQ(Manager::getDiamondNumber(), 345);
    EXPECT_EQ(Manager::getLastTime(), 1798783200.25);
    EXPECT_FALSE(Manager::getIsOpenMusic());
    EXPECT_EQ(Manager::getLevelRecord(4), LevelRecord(777, 2));

    // Everything from here on lives only in memory and must be back at its starting value, even
    // though it was changed before the restart.
    EXPECT_EQ(Manager::getCurrentRunLevel(), 0);
    EXPECT_FALSE(Manager::getIsJustFinishMaxLevel());
    EXPECT_FALSE(Manager::getIsFinishWatchingAds());
    EXPECT_FALSE(Manager::getIsLoadedVideoAds());
    EXPECT_EQ(Manager::getEnterGameTimes(), 0);
    EXPECT_EQ(Manager::getEndGameTimes(), 0);
    EXPECT_EQ(Manager::getCurrentMusicFile(), "");
    EXPECT_EQ(Manager::getLoadingLayer(), nullptr);
}

// The detail is held by value and must equal the catalogue's own entry. A level outside the
// catalogue gives a detail whose level number is 0, which tells it apart from a real one.
TEST_F(PersistedStateTest, LevelDetailIsACopyOfTheCatalogueEntry) {
    const LevelDetail detail = Manager::getLevelDetail(12);
    EXPECT_EQ(detail, LTReservoir::getInstance()->getLevelDetail(12));
    EXPECT_EQ(detail.levelNumber, 12);
    EXPECT_FALSE(detail.tasks.empty());
    EXPECT_EQ(Manager::getLevelDetail(121).levelNumber, 0);  // outside the catalogue
}

}  // namespace
}  // namespace game_core_test
