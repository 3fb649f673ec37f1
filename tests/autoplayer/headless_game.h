#pragma once
// The game set up headless on the asset pack as a launched process has it once the loading
// scene is done, for programs that play levels without a launch: the pack behind the file
// system with the launch's search paths, the sprite sheets, skeletal animations and backgrounds
// registered at once, and the screens installed.

#include "engine/testing/test_platform.h"

namespace autoplayer {

void setUpGameOnPack(engine::TestPlatform& platform, const char* packDirectory);

}  // namespace autoplayer
