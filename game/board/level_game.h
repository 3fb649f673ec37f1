#pragma once
// The level scene's layer: the board of one level (BaseGame), to which the first-play tutorial of
// levels 1 to 4 is added.

#include "engine/scene/scene.h"
#include "game/board/base_game.h"

class LevelGame : public BaseGame {
public:
    // A new scene holding LevelGame::create(level), or nullptr when the level cannot be set up.
    static engine::Scene* createScene(int level);
    static LevelGame* create(int level);
    using BaseGame::init;
    virtual bool init(int level);

    int getLevel() const { return level_; }
    // The tutorial paths of levels 1 to 4; the one of the level being played starts, when it
    // has never been won.
    void levelCourse() override;

private:
    int level_ = 0;
};
