#pragma once
// The game on the desktop: parses the command line (the game's options, desktop/game_options.h,
// and the runner's, desktop/runner_options.h), sets up the platform services, creates the one
// GameApp and runs it in a window or headless.
//
// Headless runs are made repeatable: after each frame the run waits until the loader threads
// have handed their finished loads to the main thread, so a load started in one frame always
// completes in the next, whatever the machine's speed.

namespace desktop {

int runGame(int argc, const char* const* argv);

}  // namespace desktop
