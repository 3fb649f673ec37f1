#pragma once
// The marker an area preview lays on each cell that a skill or a special monster's sweep would
// hit.

#include "engine/scene/sprite.h"
#include "game/core/row_col.h"

class SkillBg : public engine::Sprite {
public:
    // Null when the marker's picture is missing.
    static SkillBg* create(RowCol cell);

    using engine::Sprite::init;
    virtual bool init(RowCol cell);
    virtual RowCol getRowCol() const { return rowCol; }
    virtual void setRowCol(RowCol cell) { rowCol = cell; }

private:
    RowCol rowCol;
};
