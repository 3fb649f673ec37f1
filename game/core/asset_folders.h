#pragma once
// The nine folders of the asset pack, in the order the launch appends them to the file system's
// search paths (a name is looked up in each in turn). The pack generator writes the same folders,
// and the suites that load the pack search them in the same order.

#include <array>

inline constexpr std::array<const char*, 9> kAssetSearchPaths{
    "particle", "fonts", "tilemap", "plist", "res", "animate", "csb", "texture", "music"};
