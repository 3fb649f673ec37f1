// What gravity hands over to elimination: a neutral monster leaving through the bottom row, and
// the score popup.

#include "engine/actions/actions.h"
#include "engine/scene/label_atlas.h"
#include "game/board/base_game.h"
#include "game/board/board_grid.h"
#include "game/hud/function_layer.h"

namespace {

// The score popup: digits of "atlas_type_6.png", 36 x 43 from '.', shown just below the point.
constexpr const char* kScoreAtlas = "atlas_type_6.png";
constexpr int kScoreAtlasWidth = 36;
constexpr int kScoreAtlasHeight = 43;
constexpr float kScorePopupDrop = 7.0f;

}  // namespace

void BaseGame::deleteNeutralBlock(RowCol cell) {
    Monster* monster = getBlock(cell);
    if (!IsNoEmpty(monster)) return;
    --neutralNeeded;
    monster->stopAllActions();
    engine::Vec2 position = getDefaultPos(cell);
    setBlock(cell, nullptr);
    // The goal counts the monster as it leaves; its flight to the display comes with the goal
    // flights.
    bool wanted =
        functionLayer->isNeedGoods(QXBlockType::neutral, false, false, false) != engine::Vec2{};
    if (wanted) functionLayer->addGoods(QXBlockType::neutral, false, false);
    monster->removeFromParent();
    int points = getScoreMonster(QXBlockType::neutral, 0);
    functionLayer->addScore(points);
    showAwardScore(points, position);
}

void BaseGame::showAwardScore(int points, engine::Vec2 position) {
    if (points == 0) return;
    engine::LabelAtlas* label = engine::LabelAtlas::create(
        std::to_string(points), kScoreAtlas, kScoreAtlasWidth, kScoreAtlasHeight, '.');
    if (!label) return;
    label->setPosition({position.x, position.y - kScorePopupDrop});
    label->setScale(0.0f);
    boardNode->addChild(label, kBoardEffectZOrder);
    label->runAction(engine::Sequence::create({
        engine::ScaleTo::create(0.1f, 1.0f),
        engine::ScaleTo::create(0.1f, 0.7f),
        engine::Delay::create(0.5f),
        engine::FadeOut::create(0.1f),
        engine::RemoveSelf::create(),
    }));
}
