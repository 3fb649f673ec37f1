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
//   - A touch in ready draws a chain (base_game_touch.cpp, its preview in base_game_preview.cpp);
//     released with three or more monsters it costs a step and each monster is scheduled with
//     deleteBlock (base_game_elimination.cpp), which hits neighbours and ice, fires skills and
//     sends collected pieces and new-skill arrows on their way (base_game_flights.cpp). The
//     tutorial of the first levels (base_game_course.cpp) narrows touches to one chain.
//   - onExit empties the lists and releases the grid, but only when this board still owns it:
//     a restart builds the next board before the old one leaves.
//
// The scene-free rules the board applies (colour set, gravity plans, move search, reshuffle,
// chain steps, merged and reached skills, sweeps, arrow targets, flight curves, the tutorial's
// chain) are in board_rules.h; names of states, z-orders and tags in board_vocabulary.h.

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
class MoveTipLayer;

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
    // The display's four callbacks: goals met, pause, short of diamonds, few steps left.
    void installDisplayCallbacks();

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

    // --- Touches and the chain (base_game_touch.cpp) -------------------------------------------
    // A touch starts a chain on a linkable monster (or, outside the tutorial, picks up a player
    // skill); no touch is taken unless the board is ready, the level is neither won nor out of
    // steps and the hammer is not striking. A cancelled touch ends like a released one.
    virtual bool touchBegan(engine::Touch* touch);
    virtual void touchMoved(engine::Touch* touch);
    virtual void touchEnded(engine::Touch* touch);
    // Appends a monster to the chain: its selection, link sound, creation marker, preview, touch
    // light and the diamonds beside it lighting up.
    void touchMonster(Monster* monster);
    // Undoes the looks of a monster taken out of the chain.
    void releaseTouchMonster(Monster* monster);
    void playLinkSoundEffect(int chainLength);

    // --- The chain-skill preview (base_game_preview.cpp) ---------------------------------------
    // The chain's skill monsters after `monster` joined (or left, when removed), merged into
    // chainSkill, and its sweeps previewed from the chain's head.
    void updateSkillBg(Monster* monster, bool removed);
    // Markers on the row (isRow) or column through the cell, and what the special monsters there
    // would fire.
    void createHorVerSkillBg(RowCol cell, bool isRow);
    void createChildHorVerSkillBg(RowCol cell, bool isRow);
    void removeSKillBg();

    // --- Elimination and scoring (base_game_elimination.cpp) -----------------------------------
    static constexpr float kEliminationStepSeconds = 0.05f;
    static constexpr float kLightningStepSeconds = 0.11f;
    static constexpr float kBombStepSeconds = 0.2f;
    // Schedules the cell's piece to go after index x step seconds; an empty cell, a
    // placeholder, a neutral monster or a piece already scheduled is left alone, so overlapping
    // sweeps take each piece once.
    void deleteBlock(RowCol cell, int index, bool bySkill, float effectScale = 1.0f,
                     float step = kEliminationStepSeconds);
    void deleteBlockByLightning(RowCol cell, int index);
    void deleteBlockByBomb(RowCol cell);
    // The elimination itself, in this order: sound, skill flash, neighbour hits, ice, thaw (a
    // frozen monster stays, thawed), firing skill, points and popup, sweeps, flight or shrink,
    // break effect, empty cell.
    void deleteBlockCallfunc(RowCol cell, int index, bool bySkill, float effectScale);
    // Fires a skill from the cell: beams and sweeps.
    void releaseSkill(RowCol cell, QXBlockSkillType skill, QXBlockType type, bool byLightning);
    void deleteWholeRowOrCol(RowCol cell, bool isRow, bool byLightning);
    // Hits the ice cube under the cell; the points added (0 without a cube).
    int deleteIceCube(RowCol cell);
    // A neutral monster leaves the board through the bottom row.
    void deleteNeutralBlock(RowCol cell);
    // Adds the points to the display; returns them.
    int addScore(int points);
    // The points scored at a board position, popping up and fading.
    void showAwardScore(int points, engine::Vec2 position);
    void createBlockDeadEffect(engine::Vec2 position);

    // --- Special monsters and goal flights (base_game_flights.cpp) -----------------------------
    // One skill arrow from a board position, leaving when chain monster `index` goes, to a
    // random linkable monster that becomes a special monster when it lands.
    void removeMonsterCreateSkill(engine::Vec2 from, int index);
    // Flies the monster to the display when a goal (or the diamond counter) wants its type; it is
    // counted on arrival. False, and nothing happens, when nothing wants it.
    bool collectMonsterWithAction(Monster* monster);
    // Flies a fresh copy of the cell's piece instead; true when it flies.
    bool collectMonsterWithSubstitute(RowCol cell);

    // --- The first-play tutorial (base_game_course.cpp) ----------------------------------------
    // Runs levelCourse when the goals intro has left.
    void showCourse();
    // Starts the tutorial with the path when the level is the one being played and has never
    // been won, and the path's monsters can be drawn as one chain.
    void moveCourse(int level, const std::vector<RowCol>& path);
    // Ends the tutorial: the overlay fades, the hand goes, every piece back above it.
    void closeCourse();

    // --- Player skills (base_game_skills.cpp) ----------------------------------------------------
    // The bomb's square, the lightning's sweeps and the hammer's swing, in seconds.
    static constexpr float kBombEarthquakeSeconds = 0.7f;
    static constexpr float kLightningEarthquakeSeconds = 1.1f;
    static constexpr float kHammerEarthquakeSeconds = 0.3f;
    static constexpr float kHammerStrikeSeconds = 0.3f;
    // A skill dropped off the board flies back to its slot.
    static constexpr float kSkillFlyBackSeconds = 0.5f;
    // The area preview of the dragged skill aimed at the cell: the lightning's row and column,
    // the hammer's cell, the bomb's square, with the lines the special monsters there would fire.
    void updateFunctionSkillBg(RowCol cell);
    // One cell hit directly.
    void createUnitFunctionSkillBg(RowCol cell);
    // A direct hit reaches the cell: what a special monster there fires is previewed too, once a
    // preview.
    void createChildHorVerFunctionSkillBg(RowCol cell);
    // Fires the dragged skill at the cell: effects, eliminations, one unit of stock less.
    void releaseFunctionSkill(QXFunctionSkill skill, RowCol cell);

    // --- The end of a level (base_game_level_end.cpp) --------------------------------------------
    // The bonus banner's timer and the bonus shots, in seconds.
    static constexpr float kBonusBannerSeconds = 2.3f;
    static constexpr float kBonusShotIntervalSeconds = 0.1f;
    static constexpr float kBonusShotFlightSeconds = 0.3f;
    // No steps left: the out-of-steps dialog.
    virtual void lostGame();
    // Goals met: one step of the bonus sequence (banner, specials, shots, specials in pairs, the
    // level-won dialog); called every ready frame while no shot is flying.
    virtual void winGameSkillShoot();
    // A bonus shot lands: the monster becomes a hor or ver special, the step counter goes down.
    void winGameShootCallFunc(Monster* monster);
    // Stops the board and opens the level-won dialog.
    void winGame();
    // Fires the first removable special monster in grid order and lets the board fall.
    void winGameReleaseSkill();

    // Bonus shots launched and not yet landed; the bonus phase goes on when the last lands.
    int bonusShotsInFlight = 0;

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
    MoveTipLayer* moveTipLayer = nullptr;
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
    // Pieces and whether any moves or waits for elimination, for the turn cycle.
    bool anyPieceScheduledForElimination() const;
    bool anyPieceMoving() const;
    // The chain branch of the touch handlers.
    bool beginChain(engine::Vec2 location);
    void moveChain(engine::Vec2 location);
    void endChain();
    void playChain();
    void undoChain();
    void cutChainBackTo(std::size_t keep);
    void extendChain(Monster* candidate);
    bool isTakingTouches() const;
    void previewChainSkill();
    // A preview marker on the cell, unless it holds a placeholder or has one already.
    void markCell(RowCol cell);
    // The skill branch of the touch handlers.
    bool beginSkillDrag(engine::Vec2 location);
    void moveSkillDrag(engine::Vec2 location);
    void endSkillDrag(engine::Vec2 location);
    void releaseBomb(RowCol cell);
    void releaseLightning(RowCol cell);
    void releaseHammer(RowCol cell);
    void strikeHammer(RowCol cell);
    // The bonus sequence's parts.
    void showBonusBanner();
    void launchBonusShots();
    // Fires the special monster in the cell at once, after the preview that gives the specials
    // its lines reach their temp skills.
    void fireBonusSpecial(RowCol cell);

    engine::TouchListener* touchListener = nullptr;
    // The board that sized the grid last. A restart builds the next board before the old one
    // leaves the stage, so only this board may release the grid when it leaves.
    static const BaseGame* gridOwner;
};
