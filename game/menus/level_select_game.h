#pragma once
// The level map. For now an empty layer in its own scene, so that the game can switch to it;
// the map's content replaces this body.

#include "engine/scene/scene.h"

class LevelSelectGame : public engine::Layer {
public:
    // A new scene holding LevelSelectGame::create().
    static engine::Scene* createScene();
    static LevelSelectGame* create();
    bool init() override;
};
