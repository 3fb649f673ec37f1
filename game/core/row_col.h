#pragma once
// A board cell {row, col} with row 0 at the top; the same record carries a board's size
// {rows, cols}.

struct RowCol {
    int row = 0;
    int col = 0;

    constexpr bool operator==(const RowCol&) const = default;
};
