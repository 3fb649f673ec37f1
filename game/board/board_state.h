#pragma once
// The board's state in its turn cycle: at rest and taking touches, letting pieces fall and
// refill, or eliminating a chain.

#include <cstdint>

enum class BoardState : std::int32_t {
    ready = 0,
    falling = 1,
    eliminating = 2,
};
