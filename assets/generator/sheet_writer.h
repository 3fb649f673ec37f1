#pragma once
// Packs painted frames into one sheet picture and writes it with its property list in the
// texture-packer format 2 that the sprite-frame cache reads.

#include <string>
#include <vector>

#include "image.h"

namespace assetgen {

struct PaintedFrame {
    std::string name;
    Image image;
};

struct PackedFrame {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Places the frames on shelves in a sheet at most `maxWidth` wide; fills `sheetWidth/Height`.
std::vector<PackedFrame> packFrames(const std::vector<PaintedFrame>& frames, int maxWidth,
                                    int& sheetWidth, int& sheetHeight);
std::string sheetPlist(const std::vector<PackedFrame>& packed, const std::string& textureName,
                       int sheetWidth, int sheetHeight);
// Writes <directory>/<base>.png and <plistDirectory>/<base>.plist.
bool writeSheet(const std::vector<PaintedFrame>& frames, const std::string& base,
                const std::string& pngDirectory, const std::string& plistDirectory,
                std::string& error);

}  // namespace assetgen
