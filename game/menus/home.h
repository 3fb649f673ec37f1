#pragma once
// The home screen. For now an empty layer in its own scene, so that the game can switch to it;
// the screen's content replaces this body.

#include "engine/scene/scene.h"

class Home : public engine::Layer {
public:
    // A new scene holding Home::create().
    static engine::Scene* createScene();
    static Home* create();
    bool init() override;
};
