#pragma once
// Frame animations built from registered sprite-frame names.

#include <string>
#include <vector>

#include "engine/actions/frame_animation.h"

namespace engine {

// The animation of the named frames in order, `delayPerFrame` seconds each; a missing frame is
// logged and left out. nullptr when no frame is found.
FrameAnimation* createFrameAnimation(const std::vector<std::string>& frameNames,
                                     float delayPerFrame, unsigned loops = 1);

}  // namespace engine
