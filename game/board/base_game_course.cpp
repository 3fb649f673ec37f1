// The first-play tutorial: on levels 1 to 4, until the level has been won once, the board
// darkens except for the chain to draw, a hand draws it again and again, and touches accept
// nothing else until that chain is released.

#include "engine/base/log.h"
#include "game/board/base_game.h"
#include "game/board/board_grid.h"
#include "game/core/manager.h"
#include "game/hud/move_tip_layer.h"

void BaseGame::showCourse() {
    levelCourse();
}

void BaseGame::moveCourse(int level, const std::vector<RowCol>& path) {
    if (level != Manager::getCurrentRunLevel() || Manager::getLevelRecord(level).maxScore != 0) {
        return;
    }
    std::vector<engine::Vec2> points;
    engine::NodeVector<Monster> course;
    points.reserve(path.size());
    for (RowCol cell : path) {
        points.push_back(getDefaultPos(cell));
        if (IsNoEmpty(cell)) course.pushBack(getBlock(cell));
    }
    // A chain that cannot be drawn would refuse every touch and leave the level unplayable.
    if (!IsCoursePlayable({course.begin(), course.end()})) {
        engine::log("level %d: its tutorial chain cannot be drawn on this board; no tutorial",
                    level);
        return;
    }
    isCourse = true;
    courseMonsters = course;
    moveTipLayer = MoveTipLayer::create(points);
    if (moveTipLayer) boardNode->addChild(moveTipLayer, kLinkLineZOrder);
    for (int row = 0; row < mMaxRow; ++row) {
        for (int col = 0; col < mMaxCol; ++col) {
            Monster* monster = getBlock({row, col});
            if (IsNoEmpty(monster) && !courseMonsters.contains(monster)) {
                monster->setLocalZOrder(kDimmedMonsterZOrder);
            }
        }
    }
    if (engine::Sprite* hand = MoveTipLayer::createHandMoveTip(points)) {
        boardNode->addChild(hand, kBoardEffectZOrder);
    }
}

void BaseGame::closeCourse() {
    if (!isCourse) return;
    isCourse = false;
    if (moveTipLayer) moveTipLayer->close();
    moveTipLayer = nullptr;
    courseMonsters.clear();
    for (int row = 0; row < mMaxRow; ++row) {
        for (int col = 0; col < mMaxCol; ++col) {
            Monster* monster = getBlock({row, col});
            if (!IsNoEmpty(monster)) continue;
            monster->setLocalZOrder(monster->getSkill() != QXBlockSkillType::none
                                        ? kSkillMonsterZOrder
                                        : kMonsterZOrder);
        }
    }
}
