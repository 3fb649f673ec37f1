#pragma once
// One cell of a level's layout as its tile map describes it: the piece it starts with.

#include "game/core/qx_types.h"

struct BlockModel {
    QXBlockType blockType = QXBlockType::none;
    QXBlockSkillType skillType = QXBlockSkillType::none;
    bool isFrozen = false;
    bool isRandom = false;     // the map asks for a random colour
    bool isTypeUnset = false;  // the map names a monster type, but no piece (random included)

    bool operator==(const BlockModel&) const = default;
};
