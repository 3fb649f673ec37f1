/*
 * Makes a sprite from one fixed frame and records its cell without positioning it; a failed sprite
 * set-up returns before the cell is stored.
 */
#include "game/board/skill_bg.h"

#include "engine/resources/sprite_frame_cache.h"

namespace {
constexpr const char* kSkillTipFrame = "skill_tip.png";
}  // namespace

SkillBg* SkillBg::create(RowCol cell) {
    return engine::createObject<SkillBg>(cell);
}

bool SkillBg::init(RowCol cell) {
    if (!Sprite::init(engine::SpriteFrameCache::instance().getSpriteFrameByName(kSkillTipFrame))) {
        return false;
    }
    rowCol = cell;
    return true;
}
