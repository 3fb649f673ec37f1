#pragma once
// One goal of the level being played, as the heads-up display tracks it: what it collects, how
// far it has come and the three widgets of its goal panel. The rules in hud_rules.h read and
// write the counts; the widgets are null until the display lays the panel out (and stay null in
// tests of the rules).

#include "game/core/qx_types.h"

namespace engine {
class Sprite;
class TextAtlas;
}  // namespace engine

struct NeedGoods {
    engine::TextAtlas* needLabel = nullptr;     // the count still missing, "needLabel"
    engine::Sprite* needSp = nullptr;           // the goal's icon, "needSp"
    engine::Sprite* finishSprite = nullptr;     // the check mark of a met goal, "finishSprite"
    QXBlockType blockType = QXBlockType::none;  // none for ice, frozen and score goals
    bool isIceCube = false;
    bool isFrozen = false;
    bool isScore = false;
    int collectNumber = 0;  // items counted so far; a score goal never counts up
    int needNumber = 0;     // how many to collect, or the score to reach
    bool isFinish = false;  // met: the check mark shows
};
