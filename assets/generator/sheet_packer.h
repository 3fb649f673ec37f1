#pragma once
// Places rectangles without overlap in as small a sheet as it finds: maximal free rectangles
// ("max rects"), tried at several sheet widths and with two placement rules, keeping the layout of
// least area. Boxes touch: the renderer clamps every read to a frame's own rectangle, so no gap
// between frames is needed.

#include <vector>

namespace assetgen {

struct BoxSize {
    int width = 0;
    int height = 0;
};

struct BoxPlace {
    int x = 0;
    int y = 0;
};

struct SheetLayout {
    int width = 0;
    int height = 0;
    std::vector<BoxPlace> places;  // in the order of the boxes
};

// A layout at most `maxWidth` wide (or the widest box's width, when wider). The result depends
// only on the boxes, so two runs give the same sheet.
SheetLayout packBoxes(const std::vector<BoxSize>& boxes, int maxWidth);

}  // namespace assetgen
