// The 120 level maps of the pack, read as the level scene reads them, hold to the rules that
// make every level playable and winnable against the level catalogue.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>

#include "engine/base/object.h"
#include "engine/resources/tile_map.h"
#include "game/levels/analyze_tile_map.h"
#include "game/levels/lt_reservoir.h"
#include "level_brief_from_catalogue.h"
#include "map_design.h"
#include "pack_fixture.h"
#include "tmx_writer.h"

namespace assets_test {
namespace {

std::string mapName(int level) {
    return "level" + std::to_string(level) + ".tmx";
}

// Sums number over the tasks whose given flag is set; the flag comes as a member pointer, so the
// frozen and the ice cube goals share this loop. Tasks of 10 and 5 with the flag give 15, no such
// task gives 0.
int goalTotal(const LevelDetail& detail, bool TaskDetail::*flag) {
    int total = 0;
    for (const TaskDetail& task : detail.tasks)
        if (task.*flag) total += task.number;
    return total;
}

// A task with the ice, frozen or score flag is left out even when its blockType is neutral;
// blockType decides only for the rest.
int neutralGoal(const LevelDetail& detail) {
    int total = 0;
    for (const TaskDetail& task : detail.tasks)
        if (!task.isIceCube && !task.isFrozen && !task.isScore &&
            task.blockType == QXBlockType::neutral)
            total += task.number;
    return total;
}

// Whether three connectable monsters of one colour touch through the eight neighbours.
bool holdsMove(const std::vector<BlockModel>& models, int rows, int cols) {
    // A frozen monster has a colour but cannot take part in a move. Cells are stored row by row:
    // with 7 columns, row 2, column 3 is index 17.
    auto connectable = [&](int r, int c) {
        const BlockModel& m = models[static_cast<std::size_t>(r * cols + c)];
        return IsColourBlockType(m.blockType) && !m.isFrozen;
    };
    // Shared by all the flood fills below, so a cell joins at most one group and the search stays
    // linear in the number of cells.
    std::vector<bool> seen(models.size(), false);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (seen[static_cast<std::size_t>(r * cols + c)] || !connectable(r, c)) continue;
            const QXBlockType colour = models[static_cast<std::size_t>(r * cols + c)].blockType;
            std::vector<std::array<int, 2>> stack{{r, c}};
            seen[static_cast<std::size_t>(r * cols + c)] = true;
            int size = 0;
            while (!stack.empty()) {
                const auto [cr, cc] = stack.back();
                stack.pop_back();
                ++size;
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc) {
                        const int nr = cr + dr, nc = cc + dc;
                        if (nr < 0 || nc < 0 || nr >= rows || nc >= cols) continue;
                        const auto index = static_cast<std::size_t>(nr * cols + nc);
                        if (seen[index] || !connectable(nr, nc) ||
                            models[index].blockType != colour)
                            continue;
                        // Marked when pushed, not when popped; otherwise two neighbours could push
                        // the same cell and size would count it twice.
                        seen[index] = true;
                        stack.push_back({nr, nc});
                    }
            }
            // A connected group of three or more holds a path over three different cells, so the
            // size alone settles it.
            if (size >= 3) return true;
        }
    return false;
}

// One level's catalogue entry, its map and the board read from that map. The RefPtr keeps the map
// alive after SetUpTestSuite drains the release pool.
struct LoadedLevel {
    LevelDetail detail;
    engine::RefPtr<engine::TileMap> map;
    AnalyzeTileMap layout;
};

// Loads the 120 levels once for the whole suite, since the tests only read them. Level n stands at
// index n - 1, which the tests that pick single levels rely on.
class LevelMaps : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        usePack();
        engine::Log::clear();
        levels_ = new std::vector<LoadedLevel>();
        for (int level = 1; level <= 120; ++level) {
            LoadedLevel loaded;
            loaded.detail = LTReservoir::getInstance()->getLevelDetail(level);
            loaded.map = engine::TileMap::create(mapName(level));
            loaded.layout = AnalyzeTileMap(loaded.map.get());
            levels_->push_back(std::move(loaded));
        }
        drainReleasePool();
    }
    static void TearDownTestSuite() {
        delete levels_;
        levels_ = nullptr;
    }

    static std::vector<LoadedLevel>* levels_;
};

std::vector<LoadedLevel>* LevelMaps::levels_ = nullptr;

TEST_F(LevelMaps, EveryMapLoadsWithTheThreeLayersAtNineByThirteenTilesOf154) {
    for (const LoadedLevel& level : *levels_) {
        const int n = level.detail.levelNumber;
        ASSERT_NE(level.map.get(), nullptr) << mapName(n);
        EXPECT_EQ(level.map->mapSize().width, 9.0f) << n;
        EXPECT_EQ(level.map->mapSize().height, 13.0f) << n;
        EXPECT_EQ(level.map->tileSize().width, 154.0f) << n;
        EXPECT_EQ(level.map->tileSize().height, 154.0f) << n;
        for (const char* layer : {"mainLayer", "monsterLayer", "iceCubeLayer"})
            EXPECT_NE(level.map->layerNamed(layer), nullptr) << n << " " << layer;
    }
    EXPECT_EQ(missingAssetLines(), std::vector<std::string>{});
}

TEST_F(LevelMaps, BoardBoxesFitTheWindowBetweenTheDisplayAndTheSkillBar) {
    for (const LoadedLevel& level : *levels_) {
        const int n = level.detail.levelNumber;
        const RowCol size = level.layout.getRowCol();
        EXPECT_GE(size.row, 5) << n;
        EXPECT_GE(size.col, 5) << n;
        EXPECT_GE(level.layout.getStartCol(), levelmaps::kFirstBoardColumn) << n;
        // The - 1 turns a count into the last index: a board of 5 columns starting at column 2
        // ends at column 6.
        EXPECT_LE(level.layout.getStartCol() + size.col - 1, levelmaps::kLastBoardColumn) << n;
        EXPECT_GE(level.layout.getStartRow(), levelmaps::kFirstBoardRow) << n;
        EXPECT_LE(level.layout.getStartRow() + size.row - 1, levelmaps::kLastBoardRow) << n;
    }
}

TEST_F(LevelMaps, EveryBoardCellNamesAPieceOrRandomOrEmptyByFillMode) {
    for (const LoadedLevel& level : *levels_) {
        const int n = level.detail.levelNumber;
        const RowCol size = level.layout.getRowCol();
        const engine::TileLayer* main = level.map->layerNamed("mainLayer");
        const engine::TileLayer* monsters = level.map->layerNamed("monsterLayer");
        const auto models = level.layout.getBlockModels();
        for (int r = 0; r < size.row; ++r)
            for (int c = 0; c < size.col; ++c) {
                // r and c count from the corner of the board's box, x and y from the map's: with
                // start column 2, board column 3 is map column 5.
                const int x = level.layout.getStartCol() + c;
                const int y = level.layout.getStartRow() + r;
                // The box may include tiles that are no board cells: without properties, without
                // the flag, or with the flag false. count is asked first because at needs the key
                // to be there.
                const engine::ValueMap* cell = level.map->propertiesOfTile(main->tileIdAt(x, y));
                if (cell == nullptr || !cell->count("mainLayer") || !cell->at("mainLayer").asBool())
                    continue;
                const engine::ValueMap* piece =
                    level.map->propertiesOfTile(monsters->tileIdAt(x, y));
                ASSERT_TRUE(piece != nullptr && piece->count("monsterType"))
                    << n << " cell " << r << "," << c;
                const BlockModel& model = models[static_cast<std::size_t>(r * size.col + c)];
                if (level.detail.isRandomFill) {
                    // In random fill an unnamed piece is random anyway; only "random" says so
                    // plainly.
                    EXPECT_TRUE(model.isRandom || !model.isTypeUnset)
                        << n << " cell " << r << "," << c;
                } else if (model.isTypeUnset && !model.isRandom) {
                    // In fixed fill a cell may stay without a type only if the map says "empty"
                    // outright, so another word that left the type unset is caught here.
                    EXPECT_EQ(piece->at("monsterType").asString(), "empty") << n;
                }
            }
    }
}

TEST_F(LevelMaps, MapAndGoalColoursNeverExceedTheLevelsColourCount) {
    for (const LoadedLevel& level : *levels_) {
        // Map and goals go into one set, so a colour used by both counts once, and a goal colour
        // missing from the map still counts: two on the map and a third in a goal make 3.
        std::set<QXBlockType> colours;
        for (QXBlockType type : level.layout.getContainsBlockType()) colours.insert(type);
        for (const TaskDetail& task : level.detail.tasks)
            if (IsColourBlockType(task.blockType)) colours.insert(task.blockType);
        EXPECT_LE(static_cast<int>(colours.size()), level.detail.monsterTypeNumber)
            << "level " << level.detail.levelNumber;
    }
}

TEST_F(LevelMaps, MapsHoldMoreFrozenMonstersAndIceCubesThanTheirGoalsAsk) {
    for (const LoadedLevel& level : *levels_) {
        const int n = level.detail.levelNumber;
        const auto models = level.layout.getBlockModels();
        const int frozen = static_cast<int>(std::count_if(
            models.begin(), models.end(), [](const BlockModel& m) { return m.isFrozen; }));
        const auto& ice = level.layout.getIceCubeArray();
        // Counts cubes, not hit points: a cube with 2 left is still one cube.
        const int cubes =
            static_cast<int>(std::count_if(ice.begin(), ice.end(), [](int hp) { return hp > 0; }));
        const int frozenGoal = goalTotal(level.detail, &TaskDetail::isFrozen);
        const int iceGoal = goalTotal(level.detail, &TaskDetail::isIceCube);
        // The comparison is strict, so a goal of 10 needs at least 11 on the map. Without the
        // guard, a level with neither a frozen goal nor frozen monsters would fail on 0 > 0.
        if (frozenGoal > 0) {
            EXPECT_GT(frozen, frozenGoal) << "level " << n;
        }
        if (iceGoal > 0) {
            EXPECT_GT(cubes, iceGoal) << "level " << n;
        }
        for (int hp : ice) EXPECT_TRUE(hp >= 0 && hp <= 2) << "level " << n;
    }
    // The catalogue's largest asks.
    EXPECT_GT(goalTotal((*levels_)[33].detail, &TaskDetail::isFrozen), 33);
    // Index 105 is level 106, whose ice goals must add up to at least 54.
    EXPECT_GT(goalTotal((*levels_)[105].detail, &TaskDetail::isIceCube), 53);
}

TEST_F(LevelMaps, NeutralGoalsHaveBoardCellsInTheBottomRowToLeaveThrough) {
    // Counted so that the test cannot pass by finding no neutral goals; the total is pinned at the
    // end.
    int neutralLevels = 0;
    for (const LoadedLevel& level : *levels_) {
        if (neutralGoal(level.detail) == 0) continue;
        ++neutralLevels;
        const RowCol size = level.layout.getRowCol();
        const auto models = level.layout.getBlockModels();
        int exits = 0;
        for (int c = 0; c < size.col; ++c) {
            // The bottom row: with 8 rows of 7 columns the indices run from 49 to 55.
            const BlockModel& m = models[static_cast<std::size_t>((size.row - 1) * size.col + c)];
            // Counts a cell that holds a piece, a random one or one whose type is still unset;
            // left out is a cell of type none that is neither random nor unset.
            if (m.isRandom || m.blockType != QXBlockType::none || m.isTypeUnset) ++exits;
            EXPECT_NE(m.blockType, QXBlockType::stone) << "level " << level.detail.levelNumber;
        }
        EXPECT_GE(exits, 3) << "level " << level.detail.levelNumber;
    }
    EXPECT_EQ(neutralLevels, 28);
}

TEST_F(LevelMaps, FixedMapsWithoutRandomOrEmptyCellsAlreadyHoldAMove) {
    for (const LoadedLevel& level : *levels_) {
        if (level.detail.isRandomFill) continue;
        const auto models = level.layout.getBlockModels();
        // One random or unset cell is enough to leave the map out, because the map alone then does
        // not settle the opening board.
        const bool refills = std::any_of(models.begin(), models.end(), [](const BlockModel& m) {
            return m.isRandom || m.isTypeUnset;
        });
        if (!refills) {
            EXPECT_TRUE(
                holdsMove(models, level.layout.getRowCol().row, level.layout.getRowCol().col))
                << "level " << level.detail.levelNumber;
        }
    }
}

TEST_F(LevelMaps, TheFirstFourLevelsHoldTheirTutorialChainInOneColour) {
    for (int n = 1; n <= 4; ++n) {
        const LoadedLevel& level = (*levels_)[static_cast<std::size_t>(n - 1)];
        const auto models = level.layout.getBlockModels();
        const int cols = level.layout.getRowCol().col;
        const auto path = levelmaps::tutorialPath(n);
        ASSERT_FALSE(path.empty());
        const QXBlockType colour =
            models[static_cast<std::size_t>(path[0][0] * cols + path[0][1])].blockType;
        EXPECT_TRUE(IsColourBlockType(colour)) << "level " << n;
        for (std::size_t i = 0; i < path.size(); ++i) {
            const BlockModel& m = models[static_cast<std::size_t>(path[i][0] * cols + path[i][1])];
            EXPECT_EQ(m.blockType, colour) << "level " << n << " step " << i;
            EXPECT_FALSE(m.isFrozen || m.isRandom) << "level " << n << " step " << i;
            EXPECT_EQ(m.skillType, QXBlockSkillType::none) << "level " << n << " step " << i;
            // Each step moves at most one row and one column, diagonals included, the same
            // neighbourhood as in holdsMove; the first cell has no predecessor to compare with.
            if (i > 0) {
                EXPECT_LE(std::abs(path[i][0] - path[i - 1][0]), 1);
                EXPECT_LE(std::abs(path[i][1] - path[i - 1][1]), 1);
            }
        }
    }
}

TEST_F(LevelMaps, SkillsSitOnlyOnColourPieces) {
    // A skill on a piece that no deletion takes (a neutral monster) or on one that never fires
    // (a stone, a diamond, a placeholder) would stay on the board through the bonus sequence.
    for (const LoadedLevel& level : *levels_) {
        const auto models = level.layout.getBlockModels();
        for (std::size_t i = 0; i < models.size(); ++i) {
            const BlockModel& m = models[i];
            if (m.skillType == QXBlockSkillType::none) continue;
            // A random cell passes whatever its blockType, since the map does not name its piece.
            EXPECT_TRUE(m.isRandom || IsColourBlockType(m.blockType))
                << "level " << level.detail.levelNumber << " cell " << i;
        }
    }
}

TEST_F(LevelMaps, ObstaclesAppearAndGrowAsTheLevelsGoOn) {
    struct Tally {
        int stones = 0, holes = 0, specials = 0, diamonds = 0;
    };
    // Both ends are inclusive and are level numbers, which start at 1.
    auto tally = [&](int first, int last) {
        Tally t;
        for (int n = first; n <= last; ++n)
            for (const BlockModel& m :
                 (*levels_)[static_cast<std::size_t>(n - 1)].layout.getBlockModels()) {
                t.stones += m.blockType == QXBlockType::stone;
                t.diamonds += m.blockType == QXBlockType::diamond;
                t.specials += m.skillType != QXBlockSkillType::none;
                // A hole is a cell whose model equals a default-constructed one.
                t.holes += m == BlockModel{};
            }
        return t;
    };
    const Tally early = tally(1, 9);
    const Tally first = tally(10, 65);
    const Tally second = tally(66, 120);
    // No count can be negative, so a sum of 0 means that each of the four is 0.
    EXPECT_EQ(early.stones + early.holes + early.specials + early.diamonds, 0);
    EXPECT_GT(first.stones, 0);
    EXPECT_GT(first.holes, 0);
    EXPECT_GT(first.specials, 0);
    EXPECT_GT(first.diamonds, 0);
    // Levels 10 to 65 are 56 levels and 66 to 120 are 55, so a larger total in the second range is
    // also a larger average per level.
    EXPECT_GT(second.stones, first.stones);
    EXPECT_GT(second.specials, first.specials);
}

// Compares whole files as text, so the designer has to give identical output for the same brief on
// every run; a change in the catalogue or the designer that alters a map shows up here until the
// maps are written again.
TEST_F(LevelMaps, CommittedMapsAreWhatTheDesignerWritesForTheCurrentCatalogue) {
    for (int n = 1; n <= 120; ++n) {
        std::string error;
        const auto map = levelmaps::designMap(levelmaps::levelBriefOf(n), error);
        ASSERT_TRUE(map) << error;
        // A map that cannot be read becomes the empty string and so fails the comparison instead
        // of throwing.
        EXPECT_EQ(engine::FileSystem::instance().readText(mapName(n)).value_or(""),
                  levelmaps::tmxText(*map))
            << mapName(n) << " is stale: rebuild it with level_map_tool";
    }
}

// Uses hand-made briefs and no fixture, so it does not depend on the loaded levels. The first
// refusal must also name the level in its error text.
TEST(LevelMapDesign, RefusesGoalsThatCannotFitOnABoard) {
    std::string error;
    levelmaps::LevelBrief brief;
    brief.level = 50;
    brief.colours = 5;
    brief.goals = {{levelmaps::GoalKind::frozen, -1, 70}};
    EXPECT_FALSE(levelmaps::designMap(brief, error));
    EXPECT_NE(error.find("level 50"), std::string::npos);
    brief.goals = {{levelmaps::GoalKind::iceCube, -1, 80}};
    EXPECT_FALSE(levelmaps::designMap(brief, error));
}

// The frozen goal competes with the obstacles for the same cells; a map must still come out, and
// it must hold at least the 40 frozen monsters asked for.
TEST(LevelMapDesign, DropsObstaclesBeforeGivingUpRoomThatTheGoalsNeed) {
    std::string error;
    levelmaps::LevelBrief brief;
    brief.level = 119;  // holes, stones, diamonds and specials would all apply
    brief.colours = 5;
    brief.goals = {{levelmaps::GoalKind::frozen, -1, 40}};
    const auto map = levelmaps::designMap(brief, error);
    ASSERT_TRUE(map) << error;
    int frozen = 0;
    for (const levelmaps::MapCell& cell : map->cells) frozen += cell.frozen;
    EXPECT_GE(frozen, 40);
}

}  // namespace
}  // namespace assets_test
