#pragma once
// The level scene's layer. For now an empty layer in its own scene that remembers its level, so
// that the game can switch to a level; the board's set-up replaces this body.

#include "engine/scene/scene.h"

class LevelGame : public engine::Layer {
public:
    // A new scene holding LevelGame::create(level).
    static engine::Scene* createScene(int level);
    static LevelGame* create(int level);
    using engine::Layer::init;
    virtual bool init(int level);

    int getLevel() const { return level_; }

private:
    int level_ = 0;
};
