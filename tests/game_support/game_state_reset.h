#pragma once
// The one reset of the game's process-wide state between tests: the board grid, the pieces'
// colour set, Manager's run state (and with it the current music and the overlay handle), the
// loading scene's load hooks, the social manager's hook, friends and refresh, and the table of
// screens and catalogue that the launch installs (installed again, as a launched game has it).
// The engine's own state (scene, actions, caches, log, random seed) is the harness's:
// HeadlessEngine and TestPlatform reset it. A new process-wide value of the game gets its reset
// here, so that every suite standing on GameTest starts clean.

namespace game_testing {

void resetGameState();

}  // namespace game_testing
