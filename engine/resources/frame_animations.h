#pragma once
// Frame animations built from registered sprite-frame names.

#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/frame_animation.h"

namespace engine {

// The frame names of a numbered series, first to last inclusive: `format` with its "%d" written
// as each number in decimal ("loading_icon0%d.png", 0, 4 gives "loading_icon00.png" to
// "loading_icon04.png"). A format without "%d" gives itself for each number; last < first gives
// no name.
std::vector<std::string> numberedFrameNames(std::string_view format, int first, int last);

// The animation of the named frames in order, `delayPerFrame` seconds each; a missing frame is
// logged and left out. nullptr when no frame is found.
FrameAnimation* createFrameAnimation(const std::vector<std::string>& frameNames,
                                     float delayPerFrame, unsigned loops = 1);

}  // namespace engine
