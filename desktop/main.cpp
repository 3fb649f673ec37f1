// The desktop program: the game, in a window when a display is there, otherwise headless.
// `monster_link --help` lists the options.

#include "desktop/game_runner.h"

int main(int argc, char** argv) {
    return desktop::runGame(argc, argv);
}
