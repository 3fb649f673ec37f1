#pragma once
// The content of a sprite-sheet property list: frame rectangles in the sheet's picture, their
// rotation, trim offsets and original sizes, and the picture's file name.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

struct SpriteSheetFrame {
    std::string name;
    Rect rect;  // in texture pixels from the top-left; the size as shown, before rotation
    bool rotated = false;  // stored turned 90 degrees clockwise in the sheet
    Vec2 offset;           // of the trimmed centre from the original centre, y up
    Size sourceSize;       // the untrimmed picture's size
};

struct SpriteSheet {
    std::string textureFileName;  // "" when the file names none
    std::vector<SpriteSheetFrame> frames;
};

// Reads "{x,y}" and "{{x,y},{w,h}}" as the sheets write them; nothing when malformed.
std::optional<Vec2> parseBracedPoint(std::string_view text);
std::optional<Rect> parseBracedRect(std::string_view text);

// The sheet described by the property-list text, or nothing with the fault in `error`.
std::optional<SpriteSheet> parseSpriteSheet(std::string_view xml, std::string* error = nullptr);

}  // namespace engine
