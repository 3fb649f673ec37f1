#pragma once
// Items that reach the display, as the board describes them: a piece type and the ice-cube and
// frozen flags.

#include "game/core/qx_types.h"

namespace hud_test {

struct Item {
    QXBlockType type;
    bool isIceCube;
    bool isFrozen;
};

inline constexpr Item kRed{QXBlockType::red, false, false};
inline constexpr Item kGreen{QXBlockType::green, false, false};
inline constexpr Item kBlue{QXBlockType::blue, false, false};
inline constexpr Item kDiamond{QXBlockType::diamond, false, false};
inline constexpr Item kIceCube{QXBlockType::none, true, false};
inline constexpr Item kFrozenRed{QXBlockType::red, false, true};
inline constexpr Item kFrozenBlue{QXBlockType::blue, false, true};

}  // namespace hud_test
