#pragma once
// The eleven full-window background pictures (720 x 1280), written as JPEG.

#include <string>
#include <utility>
#include <vector>

#include "image.h"

namespace assetgen {

// Each background with its file name ("game_water_bg.jpg", "home_bg.jpg", the nine map pictures).
std::vector<std::pair<std::string, Image>> paintBackgrounds();

}  // namespace assetgen
