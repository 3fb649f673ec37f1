#pragma once
// The board of a level: the layer of the level scene that owns the board's state, its node
// (boardNode, which holds every picture of the board), the lists that chains and previews use,
// and the heads-up display it wires up. LevelGame adds the first-play tutorial on top.
//
// Life of a board:
//   - initObject(level) sets the level up in a fixed order: background and tile map, the tile-map
//     reader, the colour set, the grid and the first pieces, the ice cubes, the display with its
//     callbacks, the goals intro, music and the host's advertisement bar. A set-up that cannot be
//     completed (a missing background, map, map layer or frame, a starting board without a move)
//     returns false and logs why, so create returns nothing and the running scene stays.
//   - Between onEnter and onExit the board takes touches and runs its turn cycle in update:
//     eliminating (waiting for scheduled eliminations), falling (one gravity pass every 0.15 s
//     until stable; a reshuffle when no move is left), ready (loss, win and hint checks).
//   - onExit empties the lists and releases the grid, but only when this board still owns it:
//     a restart builds the next board before the old one leaves.
//
// The scene-free rules the board applies (colour set, gravity plans, move search, reshuffle) are
// in board_rules.h; names of states, z-orders and tags in board_vocabulary.h.

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node_vector.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game/board/board_rules.h"
#include "game/board/board_vocabulary.h"
#include "game/board/ice_cube.h"
#include "game/board/monster.h"
#include "game/board/skill_bg.h"
#include "game/core/level_detail.h"
#include "game/levels/block_model.h"

namespace engine {
class Touch;
class TouchListener;
}  // namespace engine

class AnalyzeTileMap;
class FunctionLayer;

class BaseGame : public engine::Layer {
public:
    // Seconds of the turn cycle.
    static constexpr float kFallStepSeconds = 0.15f;
    static constexpr float kWaitAfterCreateSkillSeconds = 1.0f;
    static constexpr float kHintSeconds = 5.0f;
    // The reshuffle's glide: the pieces wait, then move to their new cells.
    static constexpr float kReshuffleWaitSeconds = 1.5f;
    static constexpr float kReshuffleGlideSeconds = 0.8f;
    // Starting boards built again before the cells left to chance are recoloured.
    static constexpr int kStartBoardRebuildLimit = 50;

    static BaseGame* create();
    static engine::Scene* createScene();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // One frame of the turn cycle.
    void update(float dt) override;
    // The first-play tutorial's course; nothing on a bare board.
    virtual void levelCourse() {}

    // --- Set-up ----------------------------------------------------------------------------------
    // The whole level set-up; false (with a log line) when it cannot be completed.
    bool initObject(LevelDetail level);
    // The first pieces of the board from the map's models; false when no starting board with a
    // move can be made.
    bool initBlocks(const std::vector<BlockModel>& models, bool fill);
    void initIceCubes(const std::vector<int>& hitPoints);
    // A monster of a random colour of the colour set in the cell, on boardNode and in the grid.
    Monster* createBlock(RowCol cell);
    Monster* createBlock(RowCol cell, QXBlockType type);
    // The display takes the goals; a neutral goal sets neutralNeeded and the exit arrows.
    bool setNeedGoods(LevelDetail level);
    // Exit arrows under the bottom cells; false when their frame is missing.
    bool initDownArrow();
    void showStartGameTip(std::vector<TaskDetail> tasks);

    // --- Turn cycle ------------------------------------------------------------------------------
    // One animated gravity and refill pass; true when it changed nothing.
    bool completion();
    // One pass without animation, the fixed pieces never moving; true when it changed nothing.
    bool completionImmediately(const std::vector<const Monster*>& fixed);
    // The drop of the piece in the source cell to the centre of the target cell (0.51 s).
    void completionDwonAction(RowCol source, RowCol target);
    // Whether a move exists; with showTip the first group found shows its tip look.
    bool checkCanRemove(bool showTip);
    // The animated reshuffle: pieces change cells at once and glide there.
    void resetMonsterPos();
    void resetMonsterPosImmediately(const std::vector<const Monster*>& fixed);
    // Every piece back to its resting look / its own skill.
    void resetMonster();
    void resetMonsterSkill();

    // --- Hand-overs from gravity -----------------------------------------------------------------
    // A neutral monster leaves the board through the bottom row.
    void deleteNeutralBlock(RowCol cell);
    // The points scored at a board position, popping up and fading.
    void showAwardScore(int points, engine::Vec2 position);

    // --- Touches and the end of a level
    // ------------------------------------------------------------
    virtual bool touchBegan(engine::Touch* touch);
    virtual void touchMoved(engine::Touch* touch);
    virtual void touchEnded(engine::Touch* touch);
    // The first-play tutorial, when the goals intro has left.
    virtual void showCourse() {}
    // No steps left: the out-of-steps dialog.
    virtual void lostGame();
    // Goals met: the bonus phase; called every ready frame until it sets isShooting.
    virtual void winGameSkillShoot();

    // --- Dialogs the display's callbacks open ----------------------------------------------------
    void openPauseDialog();
    void openDiamondShop();
    void showFewStepsBanner();
    // The diamond-shop offer when the goals intro has left: every third start in a row with at
    // most one diamond.
    void offerDiamondShop();

    // --- Members ---------------------------------------------------------------------------------
    FunctionLayer* functionLayer = nullptr;
    BoardState state = BoardState::ready;
    int monsterTypeCount = 0;
    int neutralNeeded = 0;
    int refillsSinceNeutral = 0;
    int pendingCollects = 0;
    bool isPaused = false;
    bool waitAfterCreateSkill = false;
    float timer = 0.0f;
    QXBlockSkillType chainSkill = QXBlockSkillType::none;
    QXFunctionSkill selectedFunctionSkill = QXFunctionSkill::none;
    bool isHintShown = false;
    bool isBonusPhase = false;
    bool isHammerBusy = false;
    bool isCourse = false;
    int bonusSteps = 0;
    engine::Vec2 bonusShotOrigin;
    bool isWin = false;
    bool isShooting = false;
    bool isLost = false;
    engine::Sprite* skillIcon = nullptr;
    engine::Node* boardNode = nullptr;
    engine::Node* moveTipLayer = nullptr;
    engine::NodeVector<Monster> linkedMonsters;
    engine::NodeVector<Monster> chainSkillMonsters;
    engine::NodeVector<Monster> previewHitMonsters;
    engine::NodeVector<engine::Node> linkLines;
    engine::NodeVector<SkillBg> skillBgs;
    engine::NodeVector<Monster> skillTargetsExcluded;
    engine::NodeVector<IceCube> iceCubes;
    engine::NodeVector<Monster> courseMonsters;

private:
    bool setUpLevel(const LevelDetail& level);
    bool placeBackgroundAndMap(const LevelDetail& level, AnalyzeTileMap& reader);
    bool fillStartingBoard(const std::vector<BlockModel>& models, bool fill);
    void removeEveryPiece();
    void installDisplayCallbacks();
    // Pieces and whether any moves or waits for elimination, for the turn cycle.
    bool anyPieceScheduledForElimination() const;
    bool anyPieceMoving() const;

    engine::TouchListener* touchListener = nullptr;
    // The board that sized the grid last. A restart builds the next board before the old one
    // leaves the stage, so only this board may release the grid when it leaves.
    static const BaseGame* gridOwner;
};
