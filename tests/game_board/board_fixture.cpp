/*
 * Brings up a board for a test: the base fixture first, then a fixed random seed, a running scene,
 * a three-colour set and a 4 x 5 grid, with helpers that add monsters and inspect sprites.
 */
#include "tests/game_board/board_fixture.h"

#include "engine/base/random.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/sprite_frame.h"
#include "game/board/board_grid.h"
#include "game/board/monster.h"

namespace board_testing {

void BoardTest::SetUp() {
    LevelSceneTest::SetUp();
    engine::Random::seed(7);
    scene = engine.runScene(engine::Scene::create());
    Monster::setContainsMonsterType({QXBlockType::red, QXBlockType::blue, QXBlockType::green});
    createBoardGrid({4, 5}, 6, 4);
}

Monster* BoardTest::addMonster(RowCol cell, QXBlockType type) {
    Monster* monster = Monster::create(cell, type);
    if (monster) scene->addChild(monster);
    return monster;
}

bool BoardTest::shows(const engine::Sprite* sprite, const std::string& frameName) {
    const engine::SpriteFrame* frame =
        engine::SpriteFrameCache::instance().findSpriteFrame(frameName);
    // An unregistered name gives false, so no null frame reaches the sprite.
    return frame && sprite->isFrameDisplayed(frame);
}

}  // namespace board_testing
