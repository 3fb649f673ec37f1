#pragma once
// The keys of the player's state in the key-value store. They name data already stored on
// players' devices, so every byte is fixed.

#include <string>

namespace persisted_keys {

inline constexpr const char* kBomb = "__bomb__key";
inline constexpr const char* kLightning = "__lightning__key";
inline constexpr const char* kHammer = "__hammer__key";
inline constexpr const char* kPassMaxLevel = "__level__key";
inline constexpr const char* kHeartNumber = "__heart__number__key";
inline constexpr const char* kDiamondNumber = "__diamond__number__key";
inline constexpr const char* kLastTime = "__last__time__key";
inline constexpr const char* kLastHeartNeedTime = "__last__heart__need__time__key";
inline constexpr const char* kLastDialNeedTime = "__last__dial__need__time__key";
inline constexpr const char* kLastFreeDiamondNeedTime = "__last__free__diamond__need__time__key";
inline constexpr const char* kDateDay = "__date__day__key";
inline constexpr const char* kDateYear = "__date__year__key";
inline constexpr const char* kDailyRewardDay = "__daily__reward__day__key";
inline constexpr const char* kOpenMusic = "__open__music__key";
inline constexpr const char* kOpenSoundEffect = "__open__sound__effect__key";
inline constexpr const char* kFacebookLoggedInLastTime = "__fackbook__logedIn__last__time__key";
inline constexpr const char* kFacebookFirstTimeLogin = "__facebook__first__time__login__key";
inline constexpr const char* kLastStarAwardStarNumber = "__last__star__award__star__number__key";

// "__level%d__max__score" and "__level%d__star__number", %d the 1-based level in plain decimal.
inline std::string levelMaxScore(int level) {
    return "__level" + std::to_string(level) + "__max__score";
}
inline std::string levelStarNumber(int level) {
    return "__level" + std::to_string(level) + "__star__number";
}

}  // namespace persisted_keys

// The defaults a fresh installation reads.
namespace persisted_defaults {

inline constexpr int kSkillStock = 1;
inline constexpr int kPassMaxLevel = 0;
inline constexpr int kHeartNumber = 5;
inline constexpr int kDiamondNumber = 10;
inline constexpr double kLastTime = 0.0;
inline constexpr double kLastHeartNeedTime = 1800.0;
inline constexpr double kLastDialNeedTime = 0.0;
inline constexpr double kLastFreeDiamondNeedTime = 0.0;
inline constexpr bool kOpenMusic = true;
inline constexpr bool kOpenSoundEffect = true;
inline constexpr bool kFacebookLoggedInLastTime = false;
inline constexpr bool kFacebookFirstTimeLogin = true;

}  // namespace persisted_defaults
