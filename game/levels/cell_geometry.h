#pragma once
// Where a level's board cells lie on the screen: the pitch of the tile map's cells as drawn and
// the centre of each cell. The board lays its pieces out with it and the tutorial overlay cuts
// its holes and moves its hand with it, so it sits below both.

#include "engine/base/geometry.h"
#include "game/core/row_col.h"

// Distance between neighbouring cell centres: level tiles are 154 points, drawn at 2/3.
inline constexpr float boardPictureScale = 2.0f / 3.0f;
inline constexpr float cellPitch = 102.666664f;
inline constexpr float cellHalfPitch = 51.333332f;
// The inner square of a cell that a touch must hit to reach its piece.
inline constexpr float monsterHitSize = 92.4f;
inline constexpr float monsterHitHalfSize = 46.2f;
// The tile-map cell whose centre is drawn at the window centre.
inline constexpr int kCentreMapRow = 6;
inline constexpr int kCentreMapCol = 4;

// The centre of a cell in a window of winSize for a board whose top-left cell is map cell
// (startRow, startCol). Higher rows lie lower on the screen.
engine::Vec2 cellCentre(RowCol cell, int startRow, int startCol, engine::Size winSize);
