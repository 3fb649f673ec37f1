#pragma once
// The picture of the level maps' tile set: the board tiles are what the level scene shows under
// the pieces; the monster and ice tiles only label the hidden layers for anyone editing a map.

#include "image.h"
#include "text.h"

namespace assetgen {

Image paintTileSet(const Font& font);

}  // namespace assetgen
