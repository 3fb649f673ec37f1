#pragma once
// Packs painted frames into one sheet picture and writes it with its property list in the
// texture-packer format 2 that the sprite-frame cache reads. Each frame is stored trimmed to the
// part of it that shows (frame_trim.h), with the offset and original size that draw it exactly as
// the whole picture; pictures that are alike are stored once.

#include <string>
#include <vector>

#include "frame_trim.h"
#include "image.h"

namespace assetgen {

struct PaintedFrame {
    std::string name;
    Image image;
    // Kept whole: for a frame whose rectangle is read as the whole picture (a tile cut to
    // length from its rectangle's origin).
    bool keepWhole = false;
};

struct PackedFrame {
    std::string name;
    int x = 0;  // of the stored part in the sheet
    int y = 0;
    TexelRect shown;  // the stored part inside the whole picture
    int sourceWidth = 0;
    int sourceHeight = 0;
};

struct PackedSheet {
    std::vector<PackedFrame> frames;  // in the order of the painted frames
    Image picture;
};

// Trims, merges the alike and places the frames in a sheet at most `maxWidth` wide.
PackedSheet packFrames(const std::vector<PaintedFrame>& frames, int maxWidth);
std::string sheetPlist(const std::vector<PackedFrame>& packed, const std::string& textureName,
                       int sheetWidth, int sheetHeight);
// Writes <directory>/<base>.png and <plistDirectory>/<base>.plist.
bool writeSheet(const std::vector<PaintedFrame>& frames, const std::string& base,
                const std::string& pngDirectory, const std::string& plistDirectory,
                std::string& error);

}  // namespace assetgen
