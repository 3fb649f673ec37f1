#pragma once
// Hooks through which the core finds files and pictures without depending on the resource layer.
//
// The core's node kinds that name a file (a text label's font, a number label's character atlas)
// ask these hooks. By default a name resolves to itself and no picture can be loaded; the file
// system and the texture cache of engine/resources install themselves here at start-up, and
// tests may install their own.

#include <functional>
#include <string>

namespace engine {

class Texture;

// The full path of a named file, "" when there is none. nullptr restores the identity.
void setPathResolver(std::function<std::string(const std::string& name)> resolver);
std::string resolvePath(const std::string& name);

// The picture of that name (the loader finds it itself, as the texture cache does), or nullptr;
// the loader logs what it cannot load. nullptr removes the loader.
void setTextureLoader(std::function<Texture*(const std::string& name)> loader);
// The picture through the installed loader. Without a loader it logs the name as a missing
// texture and returns nullptr.
Texture* loadTexture(const std::string& name);

}  // namespace engine
