#pragma once
// The game-state service's values that live for one run of the process. Internal to the
// service's source files; everyone else goes through Manager's accessors.

#include <string>

#include "engine/base/object.h"
#include "engine/scene/node.h"

struct ManagerRunState {
    int currentRunLevel = 0;
    bool isJustFinishMaxLevel = false;
    bool isFinishWatchingAds = false;
    bool isLoadedVideoAds = false;
    int enterGameTimes = 0;
    int endGameTimes = 0;
    // The track last requested through playMusic, played or not.
    std::string currentMusicFile;
    // The loading overlay's node. The scene graph owns it; the handle turns empty when the node
    // is destroyed, and the overlay clears it when it leaves the scene graph.
    engine::WeakRef<engine::Node> gLoadingLayer;
};

ManagerRunState& managerRunState();
