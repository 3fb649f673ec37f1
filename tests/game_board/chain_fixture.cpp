/*
 * Plays the board as a player would, by sending touches to the headless engine, and reads the
 * outcome from the running game. A gesture is press, then moveTo, then release; they share
 * touchPoint, the finger's last place, so press has to come first. The readers return cells as
 * plain values that a test can compare.
 */
#include "tests/game_board/chain_fixture.h"

#include "engine/base/random.h"
#include "game/board/board_grid.h"
#include "game/board/ice_cube.h"
#include "game/core/resource_names.h"
#include "game/hud/function_layer.h"

namespace board_testing {

void ChainTest::SetUp() {
    LevelSceneTest::SetUp();
    engine::Random::seed(11);
    engine::cSrand(5);
}

void ChainTest::press(RowCol cell) {
    touchPoint = centreOf(cell);
    engine.touchDown(touchPoint);
}

// Splits the way into equal moves, the last landing on the cell's centre: with 4 moves the finger
// stops at 1/4, 1/2, 3/4 and the end. With 0 no move is sent, yet touchPoint still jumps.
void ChainTest::moveTo(RowCol cell, int moves) {
    const engine::Vec2 from = touchPoint;
    const engine::Vec2 to = centreOf(cell);
    for (int i = 1; i <= moves; ++i) {
        engine.touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    }
    touchPoint = to;
}

void ChainTest::release() {
    engine.touchUp(touchPoint);
}

void ChainTest::drag(const std::vector<RowCol>& cells) {
    if (cells.empty()) return;
    press(cells.front());
    for (std::size_t i = 1; i < cells.size(); ++i) moveTo(cells[i]);
    release();
}

int ChainTest::sounds(QXSoundEffect effect) {
    return platform.audio().effectCount(soundEffectFileNames[static_cast<int>(effect)]);
}

int ChainTest::steps() const {
    return baseGame->functionLayer->getStepNumber();
}

int ChainTest::score() const {
    return baseGame->functionLayer->getScore();
}

std::vector<RowCol> ChainTest::chainCells() const {
    std::vector<RowCol> cells;
    for (const Monster* monster : baseGame->linkedMonsters) cells.push_back(monster->getRowCol());
    return cells;
}

std::set<std::pair<int, int>> ChainTest::markedCells() const {
    std::set<std::pair<int, int>> cells;
    for (const SkillBg* marker : baseGame->skillBgs) {
        cells.insert({marker->getRowCol().row, marker->getRowCol().col});
    }
    return cells;
}

// Steps until no monster on the grid carries the elimination tag, for at most 60 frames per second
// given. The check comes before the step, so a quiet board advances no frame.
void ChainTest::runEliminations(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        bool scheduled = false;
        for (int row = 0; row < mMaxRow; ++row) {
            for (int col = 0; col < mMaxCol; ++col) {
                const Monster* monster = getBlock({row, col});
                scheduled = scheduled || (monster && monster->getTag() == kEliminatingMonsterTag);
            }
        }
        if (!scheduled) return;
        engine.stepFrames(1);
    }
}

void ChainTest::addIceCube(RowCol cell, int hitPoints) {
    IceCube* cube = IceCube::create(hitPoints, cell);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_NE(cube, nullptr);
    cube->setPosition(getDefaultPos(cell));
    boardNode->addChild(cube, kIceCubeZOrder);
    baseGame->iceCubes.pushBack(cube);
}

TaskDetail ChainTest::collect(QXBlockType type, int number) {
    TaskDetail task;
    task.blockType = type;
    task.number = number;
    return task;
}

}  // namespace board_testing
