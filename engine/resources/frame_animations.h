#pragma once
// Frame animations built from registered sprite-frame names.

#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/frame_animation.h"

namespace engine {

// The frame name of one member of a numbered series: `format` with its "%d" written as the number
// in decimal ("loading_icon0%d.png", 3 gives "loading_icon03.png"). A format without "%d" gives
// itself.
std::string numberedFrameName(std::string_view format, int number);
// The names of the members first to last inclusive (none when last < first), or of the numbers
// listed, in order.
std::vector<std::string> numberedFrameNames(std::string_view format, int first, int last);
std::vector<std::string> numberedFrameNames(std::string_view format,
                                            const std::vector<int>& numbers);

// The animation of the named frames in order, `delayPerFrame` seconds each; a missing frame is
// logged and left out. nullptr when no frame is found.
FrameAnimation* createFrameAnimation(const std::vector<std::string>& frameNames,
                                     float delayPerFrame, unsigned loops = 1);

}  // namespace engine
