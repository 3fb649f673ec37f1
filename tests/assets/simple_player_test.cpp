// A greedy player without skills wins the levels on their maps: no map leaves a goal out of
// reach, and the first levels can be won within their steps.

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/resources/tile_map.h"
#include "game/levels/lt_reservoir.h"
#include "pack_fixture.h"
#include "simple_player.h"

namespace assets_test {
namespace {

struct Played {
    int level = 0;
    int steps = 0;
    int bestMoves = -1;  // fewest moves of a won game, -1 when no game was won
    bool stuck = false;
};

std::vector<Played> playAll(int stepFactor, int seeds) {
    usePack();
    std::vector<Played> results;
    for (int n = 1; n <= 120; ++n) {
        const LevelDetail detail = LTReservoir::getInstance()->getLevelDetail(n);
        engine::RefPtr<engine::TileMap> map = engine::TileMap::create(detail.tileMapFileName);
        const AnalyzeTileMap layout(map.get());
        Played played{n, detail.stepNumber, -1, false};
        for (int seed = 1; seed <= seeds; ++seed) {
            const PlayResult result = playLevel(detail, layout, detail.stepNumber * stepFactor,
                                                static_cast<std::uint32_t>(seed));
            played.stuck = played.stuck || result.stuck;
            if (result.won && (played.bestMoves < 0 || result.movesUsed < played.bestMoves))
                played.bestMoves = result.movesUsed;
        }
        results.push_back(played);
    }
    drainReleasePool();
    return results;
}

TEST(SimplePlayer, ReachesEveryGoalOfEveryMapWithoutGettingStuck) {
    const std::vector<Played> results = playAll(6, 2);
    int withinSteps = 0;
    for (const Played& p : results) {
        EXPECT_FALSE(p.stuck) << "level " << p.level << " ran out of moves";
        EXPECT_GE(p.bestMoves, 0) << "level " << p.level << " was not won in 6 x " << p.steps
                                  << " moves";
        withinSteps += p.bestMoves >= 0 && p.bestMoves <= p.steps;
    }
    std::printf("levels won within their steps by the greedy player: %d of 120\n", withinSteps);
}

TEST(SimplePlayer, WinsTheFirstLevelsWithinTheirSteps) {
    const std::vector<Played> results = playAll(1, 3);
    for (int n = 1; n <= 9; ++n) {
        const Played& p = results[static_cast<std::size_t>(n - 1)];
        EXPECT_GE(p.bestMoves, 0) << "level " << n << " in " << p.steps << " steps";
    }
}

}  // namespace
}  // namespace assets_test
