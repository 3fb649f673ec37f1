/*
 * Shows a cube's picture for its hit points and wears it down hit by hit. Xp drives both: init
 * picks the picture from it, and reduceXp lowers it, swaps the picture and starts the fade.
 */
#include "game/board/ice_cube.h"

#include "engine/resources/sprite_loader.h"
#include "game/board/monster_actions.h"
#include "game/core/resource_names.h"

namespace {

constexpr float kIceCubeScale = 2.0f / 3.0f;
constexpr int kFullHitPoints = 2;
constexpr int kBrokenHitPoints = 1;
constexpr std::size_t kFullPicture = 0;
constexpr std::size_t kBrokenPicture = 1;

}  // namespace

IceCube* IceCube::create(int hitPoints, RowCol cell) {
    return engine::createObject<IceCube>(hitPoints, cell);
}

bool IceCube::init(int hitPoints, RowCol cell) {
    if (!Sprite::init()) return false;
    rowCol = cell;
    Xp = hitPoints;
    // A value other than 1 or 2 sets no picture frame.
    if (Xp == kBrokenHitPoints) {
        engine::setSpriteFrameByName(this, iceCubeImageNames[kBrokenPicture]);
    } else if (Xp == kFullHitPoints) {
        engine::setSpriteFrameByName(this, iceCubeImageNames[kFullPicture]);
    }
    setScale(kIceCubeScale);
    return true;
}

bool IceCube::reduceXp() {
    // Xp keeps falling below zero, so the old value tells the destroying hit (1 to 0) from a later
    // one (0 to -1).
    int before = Xp;
    --Xp;
    if (before == kFullHitPoints)
        engine::setSpriteFrameByName(this, iceCubeImageNames[kBrokenPicture]);
    if (Xp > 0) return false;
    // Only the hit that destroys the cube starts its fade; later hits just report it gone.
    if (before > 0) runAction(makeFadeOutAndRemoveAction(kFadeOutSeconds));
    return true;
}
