// The run state of the game-state service and its plain accessors.

#include "game/core/manager_run_state.h"

#include "game/core/manager.h"

// The one instance is built on the first call and lives until the process ends. Callers get a
// reference, so their writes change the shared state directly.
ManagerRunState& managerRunState() {
    static ManagerRunState state;
    return state;
}

int Manager::getCurrentRunLevel() {
    return managerRunState().currentRunLevel;
}
void Manager::setCurrentRunLevel(int level) {
    managerRunState().currentRunLevel = level;
}

bool Manager::getIsJustFinishMaxLevel() {
    return managerRunState().isJustFinishMaxLevel;
}
void Manager::setIsJustFinishMaxLevel(bool value) {
    managerRunState().isJustFinishMaxLevel = value;
}

bool Manager::getIsFinishWatchingAds() {
    return managerRunState().isFinishWatchingAds;
}
void Manager::setIsFinishWatchingAds(bool value) {
    managerRunState().isFinishWatchingAds = value;
}

bool Manager::getIsLoadedVideoAds() {
    return managerRunState().isLoadedVideoAds;
}
void Manager::setIsLoadedVideoAds(bool value) {
    managerRunState().isLoadedVideoAds = value;
}

int Manager::getEnterGameTimes() {
    return managerRunState().enterGameTimes;
}
void Manager::setEnterGameTimes(int times) {
    managerRunState().enterGameTimes = times;
}

int Manager::getEndGameTimes() {
    return managerRunState().endGameTimes;
}
void Manager::setEndGameTimes(int times) {
    managerRunState().endGameTimes = times;
}

// Assigns a freshly built state, so the member initialisers are the only list of start values and
// a new field is reset without a change here. The overlay handle is emptied but its node is not
// removed: hideLoading no longer finds an overlay that was showing.
void Manager::resetRunState() {
    managerRunState() = ManagerRunState{};
}
