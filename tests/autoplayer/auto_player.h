#pragma once
// An automated player for tests and for proving the level maps: it plays a running level scene
// through the game's real touch path, frame by frame on the engine's clock, until the level is
// won or lost, and checks the board's invariants after every move.
//
//     autoplayer::AutoPlayer player(engine);              // a HeadlessEngine with the game
//     Manager::goScene(12);                               // or through the level map
//     autoplayer::LevelResult result = player.playRunningLevel({.buyFiveSteps = true});
//
// It reads the board only through what the game exposes to tests: the grid and the pieces, the
// display's steps, score and missing goals, and which dialog is open.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/testing/headless_engine.h"
#include "game/core/row_col.h"

class BaseGame;

namespace autoplayer {

struct PlayOptions {
    // Buy five more steps (ten diamonds) when the out-of-steps dialog offers them and the
    // diamonds allow; otherwise quit it.
    bool buyFiveSteps = false;
    // The most frames a level may take before the player gives up (a hang).
    std::uint64_t frameLimit = 60ull * 60 * 30;
};

struct LevelResult {
    int level = 0;
    bool won = false;
    int stepsUsed = 0;
    int score = 0;
    int stars = 0;
    int boughtSteps = 0;
    std::uint64_t frames = 0;
    // What the goals still missed at the end, e.g. "ice 3, red 5" (empty when all were met).
    std::string missing;
    // Empty when the level ended normally; otherwise what went wrong (a broken invariant, a
    // hang, a missing dialog).
    std::string fault;
};

class AutoPlayer {
public:
    explicit AutoPlayer(engine::HeadlessEngine& engine) : engine_(engine) {}

    // Plays the level scene that is running (or about to run) to its won or failed dialog.
    LevelResult playRunningLevel(const PlayOptions& options = {});

private:
    BaseGame* runningBoard() const;
    // Steps frames until the board takes a move, or the level has ended; false on a hang.
    bool waitForTurn(BaseGame* board, std::uint64_t limit);
    // Press on the first point, move to each next one in `movesPerLeg` straight steps, release
    // on the last; each touch is followed by one more frame.
    void dragThrough(const std::vector<engine::Vec2>& points, int movesPerLeg);
    void drag(const std::vector<RowCol>& cells);
    // The board's invariants once it is at rest; the first one broken, or "".
    std::string brokenInvariant(BaseGame* board, int lastScore) const;
    bool answerOutOfSteps(const PlayOptions& options, LevelResult& result);
    bool closeDiamondShop(BaseGame* board);
    bool fireSkill(BaseGame* board);

    engine::HeadlessEngine& engine_;
};

}  // namespace autoplayer
