// The level set-up: background and map, colour set, the first pieces, ice cubes, the display
// and its callbacks, the goals intro.

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/resources/sprite_loader.h"
#include "engine/resources/tile_map.h"
#include "engine/scene/scene_runner.h"
#include "game/board/base_game.h"
#include "game/board/board_grid.h"
#include "game/core/jni_manager.h"
#include "game/core/manager.h"
#include "game/hud/function_layer.h"
#include "game/hud/target_dialog_layer.h"
#include "game/levels/analyze_tile_map.h"
#include "game/levels/cell_geometry.h"

namespace {

// Builds a level's board in a fixed order: the map is read first, its size and the level's colours
// go into process-wide state, and the grid, pieces, ice cubes, display and goals intro are then
// made from them. initObject takes a snapshot of that state beforehand, so a step that returns
// false ends the set-up and brings the earlier board's grid, colours and level number back. Cells
// arrive as flat row-major lists, where index i means row i / mMaxCol and column i % mMaxCol.
constexpr float kGameMusicVolume = 0.7f;
constexpr const char* kMonsterLayerName = "monsterLayer";
constexpr const char* kIceCubeLayerName = "iceCubeLayer";
// A board taller than this moves the display's level number up.
constexpr int kTallBoardRows = 9;

// The exit arrows under the bottom cells of a level with a neutral goal: a pulse every 3 s.
constexpr const char* kDownArrowFrame = "function_layer_down_arrow.png";
constexpr engine::Vec2 kDownArrowAnchor{0.5f, 0.84f};
constexpr float kDownArrowWaitSeconds = 3.0f;

// After the wait the arrow narrows, widens and settles at scale 1 in 0.3 + 0.25 + 0.2 = 0.75 s, so
// a full round lasts 3.75 s.
engine::Action* downArrowPulse() {
    return engine::RepeatForever::create(engine::Sequence::create({
        engine::Delay::create(kDownArrowWaitSeconds),
        engine::ScaleTo::create(0.3f, 0.7f, 1.3f),
        engine::ScaleTo::create(0.25f, 1.2f, 0.8f),
        engine::ScaleTo::create(0.2f, 1.0f),
    }));
}

bool isNeutralCollectGoal(const TaskDetail& task) {
    return task.blockType == QXBlockType::neutral && !task.isIceCube && !task.isFrozen;
}

}  // namespace

namespace {

// What a level set-up changes of the process-wide board state. A set-up that fails puts it back,
// so that the board still running (the scene stays when the next one cannot be built) keeps its
// grid, its colours and its level.
class BoardStateSnapshot {
public:
    // The owner is bound by reference because restore writes the old pointer back through it, so
    // that variable must outlive the snapshot. The rest is copied; the grid copy holds raw
    // pointers and keeps no piece alive.
    explicit BoardStateSnapshot(const BaseGame*& owner)
        : owner_(owner),
          ownerBefore_(owner),
          blocks_(mBlocks),
          maxRow_(mMaxRow),
          maxCol_(mMaxCol),
          startRow_(mStartRow),
          startCol_(mStartCol),
          colours_(Monster::getContainsMonsterType()),
          runLevel_(Manager::getCurrentRunLevel()) {}

    void restore() const {
        mBlocks = blocks_;
        mMaxRow = maxRow_;
        mMaxCol = maxCol_;
        mStartRow = startRow_;
        mStartCol = startCol_;
        Monster::setContainsMonsterType(colours_);
        Manager::setCurrentRunLevel(runLevel_);
        owner_ = ownerBefore_;
    }

private:
    const BaseGame*& owner_;
    const BaseGame* ownerBefore_;
    std::vector<Monster*> blocks_;
    int maxRow_, maxCol_, startRow_, startCol_;
    std::vector<QXBlockType> colours_;
    int runLevel_;
};

}  // namespace

bool BaseGame::initObject(LevelDetail level) {
    // Must be taken before setUpLevel, which overwrites the start cell, level number and colours
    // while later steps can still fail.
    BoardStateSnapshot before(gridOwner);
    if (setUpLevel(level)) return true;
    // The pieces this set-up made leave with the failed layer; the grid goes back to the board
    // that had it.
    before.restore();
    return false;
}

bool BaseGame::setUpLevel(const LevelDetail& level) {
    Manager::setBackgroundMusicVolume(kGameMusicVolume);
    boardNode = engine::Node::create();
    boardNode->setPosition({0.0f, 0.0f});
    addChild(boardNode, kBoardNodeZOrder);

    // Stays empty until placeBackgroundAndMap assigns the real reader to it, so nothing may be
    // read from it before that call succeeds.
    AnalyzeTileMap reader;
    if (!placeBackgroundAndMap(level, reader)) return false;
    mStartRow = reader.getStartRow();
    mStartCol = reader.getStartCol();
    Manager::setCurrentRunLevel(level.levelNumber);
    monsterTypeCount = level.monsterTypeNumber;
    // Has to precede initBlocks, which takes its fallback colours from this set.
    Monster::setContainsMonsterType(
        levelColourSet(reader.getContainsBlockType(), level.tasks, monsterTypeCount));

    RowCol size = reader.getRowCol();
    // Refused before any grid is made: the cell arithmetic further on divides by mMaxCol.
    if (size.row <= 0 || size.col <= 0) {
        engine::log("level %d: its map \"%s\" marks no board cell", level.levelNumber,
                    level.tileMapFileName.c_str());
        return false;
    }
    createBoardGrid(size, mStartRow, mStartCol);
    // From here the shared grid belongs to this board; if a later step fails, the snapshot names
    // the former owner again.
    gridOwner = this;
    if (!initBlocks(reader.getBlockModels(), level.isRandomFill)) {
        engine::log("level %d: no starting board with a move can be made", level.levelNumber);
        return false;
    }
    initIceCubes(reader.getIceCubeArray());

    functionLayer = FunctionLayer::create();
    if (!functionLayer) return false;
    // Comes after initBlocks because the exit arrows depend on which pieces stand in the bottom
    // row, and after the display exists because the goals are handed to it.
    if (!setNeedGoods(level)) return false;
    installDisplayCallbacks();
    addChild(functionLayer, kBoardNodeZOrder);

    showStartGameTip(level.tasks);
    Manager::playMusic(QXMusic::gameMusic);
    JniManager::hideAdsBar();
    return true;
}

bool BaseGame::placeBackgroundAndMap(const LevelDetail& level, AnalyzeTileMap& reader) {
    engine::Size window = engine::SceneRunner::instance().getWinSize();
    engine::Vec2 centre{window.width / 2, window.height / 2};

    engine::Sprite* background = engine::createSpriteFromFile(level.viewFileName);
    if (!background) {
        engine::log("level %d: no background \"%s\"", level.levelNumber,
                    level.viewFileName.c_str());
        return false;
    }
    background->setAnchorPoint({0.5f, 0.5f});
    background->setPosition(centre);
    boardNode->addChild(background, kBoardBackgroundZOrder);

    engine::TileMap* map = engine::TileMap::create(level.tileMapFileName);
    engine::TileLayer* monsterLayer = map ? map->layerNamed(kMonsterLayerName) : nullptr;
    engine::TileLayer* iceCubeLayer = map ? map->layerNamed(kIceCubeLayerName) : nullptr;
    // A map that failed to load leaves both layer pointers null, so this one test covers a missing
    // map and either missing layer.
    if (!monsterLayer || !iceCubeLayer) {
        engine::log("level %d: no usable map \"%s\"", level.levelNumber,
                    level.tileMapFileName.c_str());
        return false;
    }
    map->setScale(boardPictureScale);
    map->setAnchorPoint({0.5f, 0.5f});
    map->setPosition(centre);
    // The two layers serve only as data for the reader; the pieces and cubes are drawn as nodes of
    // their own.
    monsterLayer->setVisible(false);
    iceCubeLayer->setVisible(false);
    boardNode->addChild(map, kBoardBackgroundZOrder);
    reader = AnalyzeTileMap(map);
    return true;
}

// Fills the board up to kStartBoardRebuildLimit times, emptying it before each retry, and keeps
// the first filling that has a move. A piece that cannot be created ends the attempts at once with
// false.
bool BaseGame::initBlocks(const std::vector<BlockModel>& models, bool fill) {
    for (int attempt = 0; attempt < kStartBoardRebuildLimit; ++attempt) {
        if (attempt > 0) removeEveryPiece();
        if (!fillStartingBoard(models, fill)) return false;
        if (checkCanRemove(false)) return true;
    }
    // Past the bound, the cells the map leaves to chance take the colour set's first colour one by
    // one until a move exists; a map that leaves nothing to chance and has no move cannot start.
    std::vector<RowCol> chanceCells;
    for (std::size_t i = 0; i < models.size(); ++i) {
        const BlockModel& model = models[i];
        // The same test as in fillStartingBoard, so a cell whose type the map fixes is never
        // recoloured.
        if (model.isRandom || (fill && model.isTypeUnset)) {
            int index = static_cast<int>(i);
            // With 7 columns, index 17 becomes row 2, column 3.
            chanceCells.push_back({index / mMaxCol, index % mMaxCol});
        }
    }
    recolourUntilMove(chanceCells, Monster::getContainsMonsterType(),
                      [](RowCol cell, QXBlockType colour) { getBlock(cell)->setType(colour); });
    return checkCanRemove(false);
}

bool BaseGame::fillStartingBoard(const std::vector<BlockModel>& models, bool fill) {
    std::vector<const Monster*> created;
    std::size_t cells = static_cast<std::size_t>(mMaxRow * mMaxCol);
    for (std::size_t i = 0; i < cells && i < models.size(); ++i) {
        const BlockModel& model = models[i];
        RowCol cell{static_cast<int>(i) / mMaxCol, static_cast<int>(i) % mMaxCol};
        Monster* monster = nullptr;
        // An unset cell that is not marked random gets a chance piece when fill is true; when fill
        // is false it reaches the continue below and stays empty.
        if (model.isRandom || (fill && model.isTypeUnset)) {
            monster = Monster::create(cell);
        } else if (!model.isTypeUnset) {
            monster = Monster::create(cell, model.blockType);
        } else {
            continue;  // drop mode: the cell starts empty and fills by falling
        }
        if (!monster) return false;
        if (model.isFrozen) monster->setIsFrozen();
        int z = kMonsterZOrder;
        if (model.skillType != QXBlockSkillType::none) {
            monster->setSkill(model.skillType);
            z = kSkillMonsterZOrder;
        }
        boardNode->addChild(monster, z);
        monster->setPosition(getDefaultPos(cell));
        setBlock(cell, monster);
        created.push_back(monster);
    }
    if (!fill) {
        // Drop mode settles within the set-up, so that checkCanRemove in initBlocks judges the
        // board after the falling. Each loop repeats its call until it returns true, first with
        // the pieces placed above, then with an empty list.
        while (!completionImmediately(created)) {
        }
        while (!completionImmediately({})) {
        }
    }
    return true;
}

void BaseGame::removeEveryPiece() {
    for (int row = 0; row < mMaxRow; ++row) {
        for (int col = 0; col < mMaxCol; ++col) {
            Monster* monster = getBlock({row, col});
            if (!monster) continue;
            // The grid holds raw pointers, so the entry is cleared before the removal, which may
            // free the monster.
            setBlock({row, col}, nullptr);
            monster->removeFromParent();
        }
    }
}

void BaseGame::initIceCubes(const std::vector<int>& hitPoints) {
    for (std::size_t i = 0; i < hitPoints.size(); ++i) {
        if (hitPoints[i] <= 0) continue;
        RowCol cell{static_cast<int>(i) / mMaxCol, static_cast<int>(i) % mMaxCol};
        IceCube* cube = IceCube::create(hitPoints[i], cell);
        // A cube that cannot be created is skipped and the level still starts, whereas a missing
        // piece in fillStartingBoard fails the set-up.
        if (!cube) continue;
        cube->setPosition(getDefaultPos(cell));
        boardNode->addChild(cube, kIceCubeZOrder);
        iceCubes.pushBack(cube);
    }
}

// Puts the piece on the board node and in the grid but sets no position here, unlike
// fillStartingBoard; a caller that needs one must place it.
Monster* BaseGame::createBlock(RowCol cell) {
    Monster* monster = Monster::create(cell);
    if (!monster) return nullptr;
    boardNode->addChild(monster, kMonsterZOrder);
    setBlock(cell, monster);
    return monster;
}

// The piece is already in the grid with its first type when setType replaces it.
Monster* BaseGame::createBlock(RowCol cell, QXBlockType type) {
    Monster* monster = createBlock(cell);
    if (monster) monster->setType(type);
    return monster;
}

// Only a goal for neutral pieces, neither ice cube nor frozen, sets neutralNeeded and draws the
// exit arrows. False means that an arrow sprite could not be made, and it ends the set-up.
bool BaseGame::setNeedGoods(LevelDetail level) {
    functionLayer->setNeedGoods(level);
    for (const TaskDetail& task : level.tasks) {
        if (!isNeutralCollectGoal(task)) continue;
        neutralNeeded = task.number;
        if (!initDownArrow()) return false;
    }
    return true;
}

bool BaseGame::initDownArrow() {
    for (int col = 0; col < mMaxCol; ++col) {
        RowCol bottom{mMaxRow - 1, col};
        const Monster* piece = getBlock(bottom);
        // Columns whose bottom piece has type none get no arrow; an empty bottom cell still gets
        // one.
        if (piece && piece->getType() == QXBlockType::none) continue;
        engine::Sprite* arrow = engine::createSpriteFromFrameName(kDownArrowFrame);
        if (!arrow) return false;
        engine::Vec2 centre = getDefaultPos(bottom);
        arrow->setAnchorPoint(kDownArrowAnchor);
        // Half a pitch under the cell's centre: a centre at y 100 with a half pitch of 30 puts the
        // arrow at y 70.
        arrow->setPosition({centre.x, centre.y - cellHalfPitch});
        boardNode->addChild(arrow, kBoardEffectZOrder);
        arrow->runAction(downArrowPulse());
    }
    return true;
}

// The callbacks hold a bare pointer to this board, so the display must not call them once the
// board is gone.
void BaseGame::installDisplayCallbacks() {
    functionLayer->goodsCompleteCallback = [this](int stepsLeft, engine::Vec2 stepsLabel) {
        // From this moment isTakingTouches refuses new touches, so no further chain can start
        // after the goals are met.
        isWin = true;
        bonusSteps = stepsLeft;
        bonusShotOrigin = stepsLabel;
    };
    functionLayer->pauseCallback = [this] { openPauseDialog(); };
    functionLayer->buyDiamondCallback = [this] { openDiamondShop(); };
    // Strictly more than the limit: 9 rows leave the level number where it is, 10 move it.
    if (mMaxRow > kTallBoardRows) functionLayer->adjustLevelNum();
    functionLayer->fewStepsCallback = [this] { showFewStepsBanner(); };
}

// The tutorial and the shop offer wait until the intro has finished. If the intro cannot be
// created they run at once, so the level does not hang on a missing dialog.
void BaseGame::showStartGameTip(std::vector<TaskDetail> tasks) {
    TargetDialogLayer* intro = TargetDialogLayer::create(std::move(tasks));
    if (!intro) {
        showCourse();
        offerDiamondShop();
        return;
    }
    // A local copy lets the next two callbacks capture the display alone; it must stay alive as
    // long as the intro may call them.
    FunctionLayer* display = functionLayer;
    intro->goalPositionCallback = [display](QXBlockType type, bool isIceCube, bool isFrozen,
                                            bool isScore) {
        return display->isNeedGoods(type, isIceCube, isFrozen, isScore);
    };
    intro->goalArrivedCallback = [display](int goal) { display->showNeedGoods(goal); };
    intro->finishedCallback = [this] {
        showCourse();
        offerDiamondShop();
    };
    addChild(intro, kLevelDialogZOrder);
}
