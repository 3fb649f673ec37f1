#pragma once
// The game-state service: static operations only, no instance.
//
// It keeps the player's state in the engine's key-value store (counters, timers, switches, level
// results), applies elapsed wall-clock time to the heart, dial and free-diamond waits, switches
// scenes, plays music and sounds under the two stored switches, shows toast messages and the
// loading overlay, and holds a few values that live for one run of the process.
//
// Main thread only; the host's native callbacks reach it through the main-thread queue.

#include <string>
#include <utility>

#include "game/core/level_detail.h"
#include "game/core/qx_types.h"

namespace engine {
class Node;
}

// A level's stored result; {0, 0} for a level never won.
struct LevelRecord {
    int maxScore = 0;
    int starNumber = 0;  // 0 to 3

    LevelRecord() = default;
    LevelRecord(int maxScoreValue, int starNumberValue)
        : maxScore(maxScoreValue), starNumber(starNumberValue) {}

    bool operator==(const LevelRecord&) const = default;
};

class Manager {
public:
    Manager() = delete;

    // --- Persisted counters -----------------------------------------------------------------
    // Skills bomb, lightning and hammer; a stored negative stock reads (and is rewritten) as 0.
    // QXFunctionSkill::none reads 0 and stores nothing.
    static int getFunctionSkillNumber(QXFunctionSkill skill);
    // Stores n and returns the stock read back (so a negative n gives 0).
    static int setFunctionSkillNumber(QXFunctionSkill skill, int n);

    static int getPassMaxLevel();
    static void setPassMaxLevel(int level);
    static int getHeartNumber();
    static void setHeartNumber(int hearts);
    static int getDiamondNumber();
    static void setDiamondNumber(int diamonds);
    static int getDailyRewardDay();
    static void setDailyRewardDay(int day);
    static int getLastStarAwardStarNumber();
    static void setLastStarAwardStarNumber(int stars);

    // --- Persisted waits, in seconds ---------------------------------------------------------
    static double getLastTime();
    static void setLastTime(double seconds);
    static double getLastHeartNeedTime();
    static void setLastHeartNeedTime(double seconds);
    static double getLastDialNeedTime();
    static void setLastDialNeedTime(double seconds);
    static double getLastFreeDiamondNeedTime();
    static void setLastFreeDiamondNeedTime(double seconds);

    // --- Daily reward date ---------------------------------------------------------------------
    // {day of the year, years since 1900} of the last daily reward shown; {0, 0} = never.
    static std::pair<int, int> getDateReward();
    // Stores today (getCurrentDate) as the last daily reward shown.
    static void updateDateReward();

    // --- Level results and definitions ---------------------------------------------------------
    static LevelRecord getLevelRecord(int level);
    // Writes both values unconditionally; the caller decides whether the record is better.
    static void setLevelMaxRecord(int level, const LevelRecord& record);
    // Stars of levels 1 to getPassMaxLevel().
    static int getTotalStarNumber();
    // A copy of the catalogue's definition of the 1-based level.
    static LevelDetail getLevelDetail(int level);

    // --- Switches ------------------------------------------------------------------------------
    static bool getIsOpenMusic();
    static bool getIsOpenSoundEffect();
    // Also start or pause the music / resume or pause the sound effects.
    static void setOpenMusic(bool open);
    static void setOpenSoundEffect(bool open);
    static bool getIsFacebookLoggedInLastTime();
    static void setFacebookLoggedInLastTime(bool loggedIn);
    static bool getIsFirstTimeLoginFacebook();
    static void setIsFirstTimeLoginFacebook(bool firstTime);

    // --- Run state (not persisted; starts anew with every process) ----------------------------
    static int getCurrentRunLevel();
    static void setCurrentRunLevel(int level);
    static bool getIsJustFinishMaxLevel();
    static void setIsJustFinishMaxLevel(bool value);
    static bool getIsFinishWatchingAds();
    static void setIsFinishWatchingAds(bool value);
    static bool getIsLoadedVideoAds();
    static void setIsLoadedVideoAds(bool value);
    static int getEnterGameTimes();
    static void setEnterGameTimes(int times);
    static int getEndGameTimes();
    static void setEndGameTimes(int times);
    // Puts every value above, the current music file and the overlay handle back to their
    // values at process start, as a restart would.
    static void resetRunState();

    // --- Wall-clock time -----------------------------------------------------------------------
    // Applies the time passed since the previous call to the hearts and the three waits.
    static void calculateTime();
    // Seconds since the epoch with the milliseconds of the current second.
    static double GetCurrentTime();
    // {day of the year 0..365, years since 1900} of the local calendar now.
    static std::pair<int, int> getCurrentDate();

    // --- Scenes --------------------------------------------------------------------------------
    // Replaces the running scene by the home scene or the level map; other values do nothing.
    // The scenes come from the table the app installs (upper_layers.h); core names none.
    static void goScene(QXSceneManage scene);
    // Replaces the running scene by the level scene of the 1-based level.
    static void goScene(int level);

    // --- Audio ---------------------------------------------------------------------------------
    static void playMusic(QXMusic music);
    // The track last requested through playMusic ("" before the first), played or not.
    static const std::string& getCurrentMusicFile();
    // The effect's id, or -1 (all bits set) when sounds are off.
    static unsigned int playSoundEffect(QXSoundEffect effect);
    static unsigned int playSoundEffect(QXSoundEffect effect, bool loop);
    static unsigned int playSoundEffect(int index);
    static unsigned int playSoundEffect(int index, bool loop);
    static void stopSoundEffect(unsigned int id);
    static void setBackgroundMusicVolume(float volume);

    // --- Toasts and the loading overlay --------------------------------------------------------
    // Adds a toast with the text to the running scene at depth 999; it removes itself.
    static void displayMessage(const std::string& text);
    // Shows the overlay in the parent (the running scene when none), replacing a shown one.
    static void showLoading(engine::Node* parent = nullptr);
    static void hideLoading();
    // The overlay's node while it is in the scene graph; nullptr otherwise.
    static engine::Node* getLoadingLayer();

    static constexpr int kOverlayDepth = 999;
};
