#pragma once
// Pictures the game loads as files rather than sheet frames: the empty piece, the toast
// background, the two number atlases and the particle textures.

#include <string>
#include <utility>
#include <vector>

#include "image.h"
#include "text.h"

namespace assetgen {

struct NamedPicture {
    std::string folder;  // pack folder, e.g. "res"
    std::string name;
    Image image;
};

// A number atlas: one row of cells, `count` characters from `first` on, each drawn centred.
Image paintNumberAtlas(const Font& font, int cellWidth, int cellHeight, char first, int count,
                       Rgba fill, Rgba outline);

std::vector<NamedPicture> paintPlainPictures(const Font& font);

}  // namespace assetgen
