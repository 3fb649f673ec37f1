// The cells a special monster's sweep schedules.

#include <cstdlib>

#include "game/board/board_rules.h"
#include "game/board/monster.h"

// Cells come in index order, not by distance, and empty ones are skipped.
std::vector<ScheduledCell> lineSweep(RowCol firing, bool isRow) {
    std::vector<ScheduledCell> cells;
    int length = isRow ? mMaxCol : mMaxRow;
    for (int i = 0; i < length; ++i) {
        RowCol cell = isRow ? RowCol{firing.row, i} : RowCol{i, firing.col};
        if (!IsNoEmpty(cell)) continue;
        int distance = isRow ? i - firing.col : i - firing.row;
        // The firing cell gets 1: fired from column 3, column 0 gets 4.
        cells.push_back({cell, std::abs(distance) + 1});
    }
    return cells;
}
