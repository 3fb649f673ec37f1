#pragma once
// What the game-state service reaches in the layers above core: the screens that goScene builds
// and the level catalogue that getLevelDetail reads. Core never names them; the app layer fills
// this table once at start-up (installUpperLayers in game/app), and a test may fill it with
// stand-ins.
//
// An entry left empty makes its caller do nothing: goScene keeps the running scene and
// getLevelDetail returns the record of a level that does not exist.

#include <functional>

#include "game/core/level_detail.h"

namespace engine {
class Scene;
}

struct UpperLayers {
    // Each returns a new scene, or nullptr when its set-up failed.
    std::function<engine::Scene*()> createHomeScene{};
    std::function<engine::Scene*()> createLevelSelectScene{};
    std::function<engine::Scene*(int level)> createLevelScene{};
    // The catalogue's definition of the 1-based level.
    std::function<LevelDetail(int level)> levelDetail{};
};

// Replaces the whole table.
void setUpperLayers(UpperLayers layers);
const UpperLayers& upperLayers();
