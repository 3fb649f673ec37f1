#pragma once
// An ice cube under a board cell. It has one or two hit points: two show the full picture, one
// the broken picture. Eliminations in its cell wear it down; at its last hit it fades out and
// removes itself, and the board counts it for the ice-cube goal.

#include "engine/scene/sprite.h"
#include "game/core/row_col.h"

class IceCube : public engine::Sprite {
public:
    static constexpr float kFadeOutSeconds = 0.5f;

    static IceCube* create(int hitPoints, RowCol cell);

    using engine::Sprite::init;
    virtual bool init(int hitPoints, RowCol cell);
    virtual int getXp() const { return Xp; }
    virtual void setXp(int hitPoints) { Xp = hitPoints; }
    virtual RowCol getRowCol() const { return rowCol; }
    virtual void setRowCol(RowCol cell) { rowCol = cell; }

    // One hit: true when the cube is destroyed (also for a cube that was destroyed already).
    bool reduceXp();

private:
    int Xp = 0;
    RowCol rowCol;
};
