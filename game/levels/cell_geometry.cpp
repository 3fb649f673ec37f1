#include "game/levels/cell_geometry.h"

engine::Vec2 cellCentre(RowCol cell, int startRow, int startCol, engine::Size winSize) {
    // Evaluated in this order, in single precision, so that positions match the tile map exactly.
    float x = winSize.width / 2 - static_cast<float>(kCentreMapCol - startCol) * cellPitch +
              static_cast<float>(cell.col) * cellPitch;
    float y = winSize.height / 2 + static_cast<float>(kCentreMapRow - startRow) * cellPitch -
              static_cast<float>(cell.row) * cellPitch;
    return {x, y};
}
