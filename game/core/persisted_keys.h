/*
 * Ties each single stored value to its key, its type and its default. The key strings and defaults
 * come first, and the table at the end joins them into entries that readPersisted and
 * writePersisted take; the entry's type selects the int, double or bool access. Level results
 * bypass the table, because their keys are built from the level number. A new single value needs a
 * new key and an entry here.
 */
#pragma once
// The keys of the player's state in the key-value store. They name data already stored on
// players' devices, so every byte is fixed.

#include <string>

namespace persisted_keys {

// The three skill stocks, chosen by skillStock in manager_state.cpp.
inline constexpr const char* kBomb = "__bomb__key";
inline constexpr const char* kLightning = "__lightning__key";
inline constexpr const char* kHammer = "__hammer__key";
// Has no number after "level", so it cannot clash with the keys built for single levels.
inline constexpr const char* kPassMaxLevel = "__level__key";
inline constexpr const char* kHeartNumber = "__heart__number__key";
inline constexpr const char* kDiamondNumber = "__diamond__number__key";
inline constexpr const char* kLastTime = "__last__time__key";
inline constexpr const char* kLastHeartNeedTime = "__last__heart__need__time__key";
inline constexpr const char* kLastDialNeedTime = "__last__dial__need__time__key";
inline constexpr const char* kLastFreeDiamondNeedTime = "__last__free__diamond__need__time__key";
// Day and year belong together: updateDateReward writes both and getDateReward returns them as a
// pair.
inline constexpr const char* kDateDay = "__date__day__key";
inline constexpr const char* kDateYear = "__date__year__key";
inline constexpr const char* kDailyRewardDay = "__daily__reward__day__key";
inline constexpr const char* kOpenMusic = "__open__music__key";
inline constexpr const char* kOpenSoundEffect = "__open__sound__effect__key";
// The spelling is part of the stored key. With any other, existing players would read the default
// false instead of their stored value.
inline constexpr const char* kFacebookLoggedInLastTime = "__fackbook__logedIn__last__time__key";
inline constexpr const char* kFacebookFirstTimeLogin = "__facebook__first__time__login__key";
inline constexpr const char* kLastStarAwardStarNumber = "__last__star__award__star__number__key";

// "__level%d__max__score" and "__level%d__star__number", %d the 1-based level in plain decimal.
inline std::string levelMaxScore(int level) {
    // Level 12 gives "__level12__max__score". The level is not checked, so any int yields a key.
    return "__level" + std::to_string(level) + "__max__score";
}
inline std::string levelStarNumber(int level) {
    return "__level" + std::to_string(level) + "__star__number";
}

}  // namespace persisted_keys

// The defaults a fresh installation reads.
namespace persisted_defaults {

// Shared by all three skills: a new player owns one bomb, one lightning and one hammer.
inline constexpr int kSkillStock = 1;
inline constexpr int kPassMaxLevel = 0;
inline constexpr int kHeartNumber = 5;
inline constexpr int kDiamondNumber = 10;
// Also serves as the "never updated" mark that calculateTime tests for, so another default would
// make it count from that moment.
inline constexpr double kLastTime = 0.0;
// One full heart period, the same length as kSecondsPerHeart in manager_timers.cpp; the two are
// separate constants and must be kept equal.
inline constexpr double kLastHeartNeedTime = 1800.0;
// 0 means no wait, so a new player starts with neither the dial nor the free-diamond wait running.
inline constexpr double kLastDialNeedTime = 0.0;
inline constexpr double kLastFreeDiamondNeedTime = 0.0;
inline constexpr bool kOpenMusic = true;
inline constexpr bool kOpenSoundEffect = true;
inline constexpr bool kFacebookLoggedInLastTime = false;
// Stays true until setIsFirstTimeLoginFacebook stores false.
inline constexpr bool kFacebookFirstTimeLogin = true;

}  // namespace persisted_defaults

// The table of the single stored values: each one's key, type and the value a fresh installation
// reads (the level results are a family of keys by level number, above, with 0 for both). Manager's
// getters and setters read and write through it (persisted_value.h).
template <class T>
struct PersistedValue {
    // Not owned. The entries below point at string literals, which live as long as the program.
    const char* key;
    // Handed to the store with each read and not written back by readPersisted, so changing a
    // default also reaches existing players who have never stored that value.
    T fallback;
};

namespace persisted {

// Being inline constexpr, an entry is one object with a lasting address, which lets skillStock
// return a pointer to it.
inline constexpr PersistedValue<int> kBomb{persisted_keys::kBomb, persisted_defaults::kSkillStock};
inline constexpr PersistedValue<int> kLightning{persisted_keys::kLightning,
                                                persisted_defaults::kSkillStock};
inline constexpr PersistedValue<int> kHammer{persisted_keys::kHammer,
                                             persisted_defaults::kSkillStock};
inline constexpr PersistedValue<int> kPassMaxLevel{persisted_keys::kPassMaxLevel,
                                                   persisted_defaults::kPassMaxLevel};
inline constexpr PersistedValue<int> kHeartNumber{persisted_keys::kHeartNumber,
                                                  persisted_defaults::kHeartNumber};
inline constexpr PersistedValue<int> kDiamondNumber{persisted_keys::kDiamondNumber,
                                                    persisted_defaults::kDiamondNumber};
inline constexpr PersistedValue<int> kDailyRewardDay{persisted_keys::kDailyRewardDay, 0};
inline constexpr PersistedValue<int> kLastStarAwardStarNumber{
    persisted_keys::kLastStarAwardStarNumber, 0};
// 0 stands for 1900 in the year, so the default pair cannot match a present date.
inline constexpr PersistedValue<int> kDateDay{persisted_keys::kDateDay, 0};
inline constexpr PersistedValue<int> kDateYear{persisted_keys::kDateYear, 0};
// Needs double: at about 1.7 billion seconds since the epoch, neighbouring float values lie 128
// seconds apart.
inline constexpr PersistedValue<double> kLastTime{persisted_keys::kLastTime,
                                                  persisted_defaults::kLastTime};
inline constexpr PersistedValue<double> kLastHeartNeedTime{persisted_keys::kLastHeartNeedTime,
                                                           persisted_defaults::kLastHeartNeedTime};
inline constexpr PersistedValue<double> kLastDialNeedTime{persisted_keys::kLastDialNeedTime,
                                                          persisted_defaults::kLastDialNeedTime};
inline constexpr PersistedValue<double> kLastFreeDiamondNeedTime{
    persisted_keys::kLastFreeDiamondNeedTime, persisted_defaults::kLastFreeDiamondNeedTime};
// The switches use the bool overloads; both sound switches read as on until something is stored.
inline constexpr PersistedValue<bool> kOpenMusic{persisted_keys::kOpenMusic,
                                                 persisted_defaults::kOpenMusic};
inline constexpr PersistedValue<bool> kOpenSoundEffect{persisted_keys::kOpenSoundEffect,
                                                       persisted_defaults::kOpenSoundEffect};
inline constexpr PersistedValue<bool> kFacebookLoggedInLastTime{
    persisted_keys::kFacebookLoggedInLastTime, persisted_defaults::kFacebookLoggedInLastTime};
inline constexpr PersistedValue<bool> kFacebookFirstTimeLogin{
    persisted_keys::kFacebookFirstTimeLogin, persisted_defaults::kFacebookFirstTimeLogin};

}  // namespace persisted
