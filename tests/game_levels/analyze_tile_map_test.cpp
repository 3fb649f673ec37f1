#include "game/levels/analyze_tile_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/resources/tile_map.h"
#include "tmx_text.h"

namespace {

using tmx_text::Layer;

class AnalyzeTileMapTest : public ::testing::Test {
protected:
    // The test maps name a tile-set picture that does not exist and some lack layers; the
    // missing-asset lines that gives are expected, so they are kept out of the test output.
    void SetUp() override { engine::Log::setEcho(false); }
    void TearDown() override {
        engine::ReleasePool::current().drain();
        engine::Log::clear();
        engine::Log::setEcho(true);
    }

    // Loads the map text and reads it; the map stays alive for the test.
    AnalyzeTileMap read(int width, int height, const std::vector<Layer>& layers) {
        map_ = engine::TileMap::createWithXml(tmx_text::map(width, height, layers));
        EXPECT_TRUE(map_) << "the test map did not load";
        return AnalyzeTileMap(map_.get());
    }

    engine::RefPtr<engine::TileMap> map_;
};

BlockModel model(QXBlockType type, QXBlockSkillType skill = QXBlockSkillType::none,
                 bool frozen = false, bool random = false, bool unset = false) {
    return {type, skill, frozen, random, unset};
}

void expectEmptyLayout(const AnalyzeTileMap& reader) {
    EXPECT_EQ(reader.getRowCol(), (RowCol{0, 0}));
    EXPECT_EQ(reader.getStartRow(), 0);
    EXPECT_EQ(reader.getStartCol(), 0);
    EXPECT_TRUE(reader.getBlockModels().empty());
    EXPECT_TRUE(reader.getIceCubeArray().empty());
    EXPECT_TRUE(reader.getContainsBlockType().empty());
}

TEST_F(AnalyzeTileMapTest, OffsetBoardBoxWithHoles) {
    // Board cells span columns 1 to 7 and rows 2 to 10 of a 9 x 13 map. Inside the box, map cell
    // (row 3, col 3) is marked false, (4, 4) has no tile and (5, 5) a tile without properties:
    // holes, even though the other layers hold a monster and an ice cube there.
    const AnalyzeTileMap reader =
        read(9, 13,
             {{"mainLayer",
               {".........", ".........", ".#######.", ".##-####.", ".###.###.", ".####?##.",
                ".#######.", ".#######.", ".#######.", ".#######.", ".#######.", ".........",
                "........."}},
              {"monsterLayer",
               {"r........", ".........", ".g......b", ".##r#####", ".###y####", ".####k###",
                ".........", ".........", ".........", ".........", ".......y.", "........."}},
              {"iceCubeLayer",
               {"2........", ".........", ".1.......", "...2.....", "....2....", ".....2...",
                ".........", ".........", ".........", ".........", ".......2."}}});
    EXPECT_EQ(reader.getStartRow(), 2);
    EXPECT_EQ(reader.getStartCol(), 1);
    EXPECT_EQ(reader.getRowCol(), (RowCol{9, 7}));

    const std::vector<BlockModel> models = reader.getBlockModels();
    const std::vector<int>& ice = reader.getIceCubeArray();
    ASSERT_EQ(models.size(), 63u);
    ASSERT_EQ(ice.size(), 63u);
    auto at = [](int row, int col) { return static_cast<std::size_t>(row * 7 + col); };

    EXPECT_EQ(models[at(0, 0)], model(QXBlockType::green));
    EXPECT_EQ(ice[at(0, 0)], 1);
    for (auto [row, col] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 4}}) {
        EXPECT_EQ(models[at(row, col)], BlockModel{}) << row << ", " << col;
        EXPECT_EQ(ice[at(row, col)], 0) << row << ", " << col;
    }
    // Board cells whose monster tile carries only the board property read as no piece.
    EXPECT_EQ(models[at(1, 0)], BlockModel{});
    EXPECT_EQ(models[at(8, 6)], model(QXBlockType::yellow));
    EXPECT_EQ(ice[at(8, 6)], 2);
    // Outside the box nothing is read: blue at map column 8 lies right of the box.
    EXPECT_EQ(reader.getContainsBlockType(),
              (std::vector<QXBlockType>{QXBlockType::green, QXBlockType::yellow}));
}

TEST_F(AnalyzeTileMapTest, MonsterTileTexts) {
    struct Case {
        char symbol;
        BlockModel expected;
    };
    const Case cases[] = {
        {'.', BlockModel{}},
        {'?', BlockModel{}},
        {'R', model(QXBlockType::none, QXBlockSkillType::none, false, true, true)},
        {'o', model(QXBlockType::none, QXBlockSkillType::none, false, false, true)},
        {'Q', model(QXBlockType::none, QXBlockSkillType::none, false, false, true)},
        {'P', model(QXBlockType::purple, QXBlockSkillType::horVer, true)},
        {'v', model(QXBlockType::red, QXBlockSkillType::ver)},
        {'h', model(QXBlockType::blue, QXBlockSkillType::hor)},
        {'u', model(QXBlockType::yellow)},
        {'f', model(QXBlockType::green)},
        {'k', model(QXBlockType::pink)},
        {'p', model(QXBlockType::purple)},
        {'n', model(QXBlockType::neutral)},
        {'s', model(QXBlockType::stone)},
        {'d', model(QXBlockType::diamond)},
        {'S', model(QXBlockType::none, QXBlockSkillType::ver)},
        {'F', model(QXBlockType::none, QXBlockSkillType::none, true)},
    };
    for (const Case& c : cases) {
        const AnalyzeTileMap reader =
            read(1, 1, {{"mainLayer", {"#"}}, {"monsterLayer", {std::string(1, c.symbol)}}});
        const std::vector<BlockModel> models = reader.getBlockModels();
        ASSERT_EQ(models.size(), 1u) << c.symbol;
        EXPECT_EQ(models[0], c.expected) << "tile '" << c.symbol << "'";
    }
}

TEST_F(AnalyzeTileMapTest, ColoursInTheOrderFirstMetRowByRow) {
    // Row by row the colours are blue, red, blue, yellow, purple; column by column they would
    // be blue, yellow, ...
    const AnalyzeTileMap reader =
        read(3, 2, {{"mainLayer", {"###", "###"}}, {"monsterLayer", {"bnr", "ybP"}}});
    EXPECT_EQ(reader.getContainsBlockType(),
              (std::vector<QXBlockType>{QXBlockType::blue, QXBlockType::red, QXBlockType::yellow,
                                        QXBlockType::purple}));
}

TEST_F(AnalyzeTileMapTest, NeutralStoneAndDiamondAreNoColours) {
    const AnalyzeTileMap reader = read(4, 1, {{"mainLayer", {"####"}}, {"monsterLayer", {"nsdR"}}});
    EXPECT_TRUE(reader.getContainsBlockType().empty());
    EXPECT_EQ(reader.getBlockModels().size(), 4u);
}

TEST_F(AnalyzeTileMapTest, IceCubesOnBoardCellsOnly) {
    const AnalyzeTileMap reader = read(
        6, 1,
        {{"mainLayer", {"####-#"}}, {"monsterLayer", {"rrrrrr"}}, {"iceCubeLayer", {"210?2x"}}});
    EXPECT_EQ(reader.getIceCubeArray(), (std::vector<int>{2, 1, 0, 0, 0, 0}));
}

TEST_F(AnalyzeTileMapTest, MissingLayersReadAsLayersWithoutTiles) {
    const AnalyzeTileMap noIce =
        read(2, 2, {{"mainLayer", {"##", "#."}}, {"monsterLayer", {"rP", "b."}}});
    EXPECT_EQ(noIce.getIceCubeArray(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(noIce.getBlockModels()[1],
              model(QXBlockType::purple, QXBlockSkillType::horVer, true));

    const AnalyzeTileMap onlyBoard = read(2, 2, {{"mainLayer", {"##", "#."}}});
    EXPECT_EQ(onlyBoard.getRowCol(), (RowCol{2, 2}));
    EXPECT_EQ(onlyBoard.getBlockModels(), std::vector<BlockModel>(4));
    EXPECT_EQ(onlyBoard.getIceCubeArray(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(onlyBoard.getContainsBlockType().empty());

    expectEmptyLayout(read(2, 2, {{"monsterLayer", {"rr", "rr"}}, {"iceCubeLayer", {"22"}}}));
}

TEST_F(AnalyzeTileMapTest, MapWithoutBoardCellsIsRefused) {
    expectEmptyLayout(read(3, 2,
                           {{"mainLayer", {"--?", "..-"}},
                            {"monsterLayer", {"rgb", "ykp"}},
                            {"iceCubeLayer", {"222", "222"}}}));
    expectEmptyLayout(AnalyzeTileMap(nullptr));
    expectEmptyLayout(AnalyzeTileMap());
}

TEST_F(AnalyzeTileMapTest, IceArrayStaysWithTheReader) {
    const AnalyzeTileMap reader = read(2, 1, {{"mainLayer", {"##"}}, {"iceCubeLayer", {"12"}}});
    const std::vector<int>& ice = reader.getIceCubeArray();
    map_.reset();
    engine::ReleasePool::current().drain();
    // The map is gone; what the reader handed out is its own.
    EXPECT_EQ(ice, (std::vector<int>{1, 2}));
}

}  // namespace

namespace {

// Maps whose header and layers disagree: whatever the loader makes of them, the reader gives a
// layout whose lists match its size, and never reads past a layer.
TEST_F(AnalyzeTileMapTest, MalformedMapsGiveConsistentLayouts) {
    const std::string board = tmx_text::map(2, 2, {{"mainLayer", {"##", "##"}}});
    auto replaced = [&board](const std::string& from, const std::string& to) {
        std::string text = board;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string texts[] = {
        replaced("<map version=\"1.0\" orientation=\"orthogonal\" width=\"2\" height=\"2\"",
                 "<map version=\"1.0\" orientation=\"orthogonal\" width=\"2000000\" "
                 "height=\"2000000\""),
        replaced("<map version=\"1.0\" orientation=\"orthogonal\" width=\"2\" height=\"2\"",
                 "<map version=\"1.0\" orientation=\"orthogonal\" width=\"-5\" height=\"2\""),
        replaced("name=\"mainLayer\" width=\"2\"", "name=\"mainLayer\" width=\"1\""),
        replaced("1,1,\n1,1\n", "1,1,\n"),
        replaced("1,1,\n1,1\n", "1,1,\n1,x\n"),
        board.substr(0, board.size() / 2),
        "",
    };
    for (const std::string& text : texts) {
        engine::RefPtr<engine::TileMap> map = engine::TileMap::createWithXml(text);
        const AnalyzeTileMap reader(map.get());
        const RowCol size = reader.getRowCol();
        EXPECT_GE(size.row, 0);
        EXPECT_GE(size.col, 0);
        const std::size_t cells = static_cast<std::size_t>(size.row) * size.col;
        EXPECT_EQ(reader.getBlockModels().size(), cells);
        EXPECT_EQ(reader.getIceCubeArray().size(), cells);
        EXPECT_LE(size.row, 2);
        EXPECT_LE(size.col, 2);
    }
}

}  // namespace
