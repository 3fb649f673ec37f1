#pragma once
// Sprites made from picture files and sheet frames through the resource caches. The core sprite
// knows textures and frames only; these helpers find them by name and log what is missing.

#include <string>

#include "engine/scene/sprite.h"

namespace engine {

// A sprite showing the picture file (through the search paths); nullptr when it is missing.
Sprite* createSpriteFromFile(const std::string& fileName);
// A sprite showing the registered frame; nullptr when there is no such frame.
Sprite* createSpriteFromFrameName(const std::string& frameName);
// Shows another frame or picture file; false (the sprite unchanged) when it is missing.
bool setSpriteFrameByName(Sprite* sprite, const std::string& frameName);
bool setSpriteTextureFromFile(Sprite* sprite, const std::string& fileName);

}  // namespace engine
