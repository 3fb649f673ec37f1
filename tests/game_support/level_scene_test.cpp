/*
 * Puts game boards on the test engine, from letter maps or from a real level, and drives them by
 * touch. After SetUp has loaded the asset pack, a test calls buildBoard, buildGame or startLevel;
 * the first two share layOutBoard, which fixes the colour set, creates the grid and runs the
 * scene. These calls fill layer, boardNode and baseGame for the helpers and the test. Pieces and
 * touches both take their positions from getDefaultPos, so a touch aimed at a cell meets its
 * piece.
 */
#include "tests/game_support/level_scene_test.h"

#include <algorithm>
#include <filesystem>

#include "engine/render/renderer.h"
#include "engine/resources/armature_data_manager.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/scene_runner.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/layout_lookup.h"
#include "game/board/base_game.h"
#include "game/board/board_grid.h"
#include "game/board/board_vocabulary.h"
#include "game/board/monster.h"
#include "game/core/asset_folders.h"
#include "game/core/loading_scene.h"
#include "game/core/manager.h"
#include "game/core/message_dialog_layer.h"
#include "game/hud/function_layer.h"
#include "game/levels/cell_geometry.h"

namespace game_testing {
namespace {

constexpr const char* kBackground = "game_water_bg.jpg";

struct CellLetter {
    char letter;
    QXBlockType type;
};

// '#' still asks for a piece, of type none, while a character missing here, such as '.', creates
// none. '?' is also missing, as layOutBoard handles it before looking here.
constexpr CellLetter kLetters[] = {
    {'R', QXBlockType::red},     {'B', QXBlockType::blue},  {'G', QXBlockType::green},
    {'P', QXBlockType::purple},  {'K', QXBlockType::pink},  {'Y', QXBlockType::yellow},
    {'N', QXBlockType::neutral}, {'S', QXBlockType::stone}, {'D', QXBlockType::diamond},
    {'#', QXBlockType::none},
};

bool typeOfLetter(char letter, QXBlockType& type) {
    for (const CellLetter& entry : kLetters) {
        if (entry.letter == letter) {
            type = entry.type;
            return true;
        }
    }
    return false;
}

// The pictures the loading scene loads, registered at once instead of through its workers.
void loadPackAsTheLoadingSceneDoes() {
    engine::TextureCache& textures = engine::TextureCache::instance();
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    for (const char* base : LoadingScene::materialNames) {
        const std::string name(base);
        ASSERT_NE(textures.addImage(name + "png"), nullptr) << name << "png";
        ASSERT_TRUE(frames.addSpriteFramesWithFile(name + "plist")) << name << "plist";
    }
    for (const char* file : LoadingScene::armatureFileNames) {
        ASSERT_TRUE(engine::ArmatureDataManager::instance().addArmatureFileInfo(file)) << file;
    }
    for (const char* file : LoadingScene::backgroundFileNames) {
        ASSERT_NE(textures.addImage(file), nullptr) << file;
    }
}

}  // namespace

void GameTest::SetUp() {
    ASSERT_FALSE(platform.folder().path().empty());
    platform.useFiles(ASSET_PACK_DIR, kAssetSearchPaths);
    resetGameState();
}

std::vector<std::string> GameTest::toastTexts() const {
    std::vector<std::string> texts;
    engine::Scene* scene = engine.runningScene();
    if (!scene) return texts;
    for (engine::Node* child : scene->getChildren()) {
        auto* toast = dynamic_cast<MessageDialogLayer*>(child);
        if (!toast) continue;
        auto* background = toast->getChildByName(MessageDialogLayer::kBackgroundName);
        auto* text = background
                         ? background->getChildByName<engine::Label>(MessageDialogLayer::kTextName)
                         : nullptr;
        // A toast whose label cannot be found still counts, as an empty string, so the result has
        // one entry for each toast.
        texts.push_back(text ? text->getString() : "");
    }
    return texts;
}

void GameTest::TearDown() {
    // The scene goes first, so that nothing of it reaches into the state reset below.
    engine::SceneRunner::instance().reset();
    resetGameState();
}

void LevelSceneTest::SetUp() {
    GameTest::SetUp();
    loadPackAsTheLoadingSceneDoes();
}

engine::Node* LevelSceneTest::buildBoard(std::initializer_list<std::string_view> rows,
                                         std::vector<QXBlockType> colours) {
    // This board has no game behind it, so a pointer left by an earlier buildGame must not remain.
    baseGame = nullptr;
    layer = engine::Layer::create();
    boardNode = engine::Node::create();
    layOutBoard(std::vector<std::string_view>(rows), std::move(colours));
    return boardNode;
}

// The board node, current level and function layer are in place before layOutBoard, because that
// call ends by running the scene.
BaseGame* LevelSceneTest::buildGame(const std::vector<std::string_view>& rows,
                                    const LevelDetail& level, std::vector<QXBlockType> colours) {
    BaseGame* game = BaseGame::create();
    baseGame = game;
    layer = game;
    boardNode = engine::Node::create();
    game->boardNode = boardNode;
    Manager::setCurrentRunLevel(level.levelNumber);
    // Held across the scene's start, whose frame drains the autoreleased objects.
    engine::RefPtr<FunctionLayer> display(FunctionLayer::create());
    game->functionLayer = display.get();
    game->functionLayer->setNeedGoods(level);
    layOutBoard(rows, std::move(colours));
    // Added after boardNode, so that it is drawn above, as the level set-up adds it.
    game->addChild(game->functionLayer, kBoardNodeZOrder);
    return game;
}

LevelDetail LevelSceneTest::testLevel(int steps, std::vector<TaskDetail> tasks) {
    LevelDetail level;
    level.stepNumber = steps;
    level.setScore(1000, 2000, 3000, 4000);
    // With no task given, the level asks for a score of 1000000, far above the 4000 set as the
    // last score mark, so that it stays unfinished during a test's moves.
    if (tasks.empty()) {
        TaskDetail unreachable;
        unreachable.isScore = true;
        unreachable.number = 1000000;
        tasks.push_back(unreachable);
    }
    level.tasks = std::move(tasks);
    return level;
}

// Expects layer and boardNode to be set. The grid is as wide as the longest row, and shorter rows
// leave their remaining cells empty: "RRB" and "G" make 2 by 3 cells with 4 pieces. In the
// centring, 9 rows put map row 4 on the centre row, and 8 rows put row (8 - 1) / 2 = 3 there.
void LevelSceneTest::layOutBoard(const std::vector<std::string_view>& rows,
                                 std::vector<QXBlockType> colours) {
    const int rowCount = static_cast<int>(rows.size());
    int colCount = 0;
    for (std::string_view row : rows) colCount = std::max(colCount, static_cast<int>(row.size()));

    // Colours not given are gathered from the map, each once, then sorted, so the list does not
    // depend on where the letters stand. A map of only '?' finds none and gets the full set below.
    if (colours.empty()) {
        for (std::string_view row : rows) {
            for (char letter : row) {
                QXBlockType type{};
                if (typeOfLetter(letter, type) && IsColourBlockType(type) &&
                    std::find(colours.begin(), colours.end(), type) == colours.end()) {
                    colours.push_back(type);
                }
            }
        }
        std::sort(colours.begin(), colours.end());
    }
    if (colours.empty()) {
        // The colour types must be numbered from 0 without gaps for this cast to reach them all.
        for (int c = 0; c < kColourCount; ++c) colours.push_back(static_cast<QXBlockType>(c));
    }
    Monster::setContainsMonsterType(colours);

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    layer->addChild(boardNode, kBoardNodeZOrder);
    // The first level's background behind the pieces, as the level scene lays it.
    if (engine::Texture* picture = engine::TextureCache::instance().addImage(kBackground)) {
        engine::Sprite* background = engine::Sprite::createWithTexture(picture);
        const engine::Size window = engine::SceneRunner::instance().getWinSize();
        background->setPosition(window.width / 2, window.height / 2);
        boardNode->addChild(background, kBoardBackgroundZOrder);
    }
    // The map's middle cell lands on the window's centre cell.
    createBoardGrid({rowCount, colCount}, kCentreMapRow - (rowCount - 1) / 2,
                    kCentreMapCol - (colCount - 1) / 2);
    int r = 0;
    for (std::string_view row : rows) {
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            const RowCol cell{r, c};
            QXBlockType type{};
            Monster* monster = nullptr;
            if (row[static_cast<std::size_t>(c)] == '?') {
                monster = Monster::create(cell);
            } else if (typeOfLetter(row[static_cast<std::size_t>(c)], type)) {
                monster = Monster::create(cell, type);
            }
            if (!monster) continue;
            monster->setPosition(getDefaultPos(cell));
            boardNode->addChild(monster, kMonsterZOrder);
            // The piece goes into both the node tree, which draws it, and the grid, which at()
            // reads; the two must agree.
            setBlock(cell, monster);
        }
        ++r;
    }
    engine.runScene(scene);
}

// Starts a level by Manager's own route, then steps a frame before looking at the running scene.
// The level is taken to be the scene's first child. The result is null if there is no scene or
// that child is not a layer, and baseGame and boardNode are null unless it is a BaseGame.
engine::Node* LevelSceneTest::startLevel(int level) {
    Manager::goScene(level);
    engine.stepFrames(1);
    engine::Scene* scene = engine.runningScene();
    layer = scene && !scene->getChildren().empty()
                ? dynamic_cast<engine::Layer*>(scene->getChildren()[0])
                : nullptr;
    baseGame = dynamic_cast<BaseGame*>(layer);
    boardNode = baseGame ? baseGame->boardNode : nullptr;
    return layer;
}

Monster* LevelSceneTest::at(RowCol cell) {
    return getBlock(cell);
}

engine::Vec2 LevelSceneTest::centreOf(RowCol cell) {
    return getDefaultPos(cell);
}

// Presses on the first cell, sends evenly spaced moves towards each next cell and releases on the
// last. With movesPerCell 2, each step touches the halfway point, then the cell's centre. A count
// below 1 is raised to 1, an empty list sends nothing, and a single cell is pressed and released
// in place.
void LevelSceneTest::dragCells(std::initializer_list<RowCol> cells, int movesPerCell) {
    if (cells.size() == 0) return;
    const int moves = std::max(movesPerCell, 1);
    engine::Vec2 from = centreOf(*cells.begin());
    engine.touchDown(from);
    for (auto it = cells.begin() + 1; it != cells.end(); ++it) {
        const engine::Vec2 to = centreOf(*it);
        for (int i = 1; i <= moves; ++i) {
            // The cast keeps the fraction: in whole numbers, 1 / 2 would be 0 and the move would
            // stay at from.
            engine.touchMove(from + (to - from) * (static_cast<float>(i) / moves));
        }
        from = to;
    }
    engine.touchUp(from);
}

std::string LevelSceneTest::screenshot(const std::string& name) {
    engine::Scene* scene = engine.runningScene();
    if (!scene) return "";
    // Taking an error code keeps a failure here from throwing; the returned path depends on
    // renderToPng alone.
    std::error_code ignored;
    std::filesystem::create_directories(SCREENSHOT_DIR, ignored);
    const std::string path = std::string(SCREENSHOT_DIR) + "/" + name + ".png";
    return engine::renderToPng(*scene, path) ? path : "";
}

// False means that no button was found and no tap was sent; true says only that it was tapped, not
// what the tap did.
bool LevelSceneTest::tapDialogButton(const engine::Node* dialog, const std::string& name) {
    engine::Node* button =
        engine::findByPath<engine::Node>(dialog, "bg/" + name, engine::PathStart::anywhere);
    if (!button) return false;
    engine.tap(button);
    return true;
}

}  // namespace game_testing
