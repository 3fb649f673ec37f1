#pragma once
// The level scene's shared vocabulary: the board's state in its turn cycle, where each picture
// sits in the scene's node tree, and the tags by which the board's parts recognise one another's
// nodes and actions. Every part of the level scene (set-up, turn cycle, touch input, elimination,
// skills, effects, end of level) names these instead of writing the numbers.
//
// The level layer holds boardNode and the heads-up display; boardNode holds every picture of
// the board itself.

#include <cstdint>

// --- The board's state -----------------------------------------------------------------------

enum class BoardState : std::int32_t {
    ready = 0,        // at rest, taking touches; the loss, win and hint checks run
    falling = 1,      // a gravity step every 0.15 s until the board is stable
    eliminating = 2,  // waiting until no piece is scheduled for elimination
};

// --- Children of boardNode, from the bottom up -------------------------------------------------

// The background picture, then the tile map above it.
inline constexpr int kBoardBackgroundZOrder = 0;
inline constexpr int kIceCubeZOrder = 1;
// The area markers of a skill or sweep preview.
inline constexpr int kSkillBgZOrder = 2;
// Monsters left outside the tutorial's chain, dimmed behind its overlay.
inline constexpr int kDimmedMonsterZOrder = 3;
// The link lines of the chain being drawn, and the tutorial overlay.
inline constexpr int kLinkLineZOrder = 4;
inline constexpr int kMonsterZOrder = 5;
// A monster with a skill is drawn above the plain ones.
inline constexpr int kSkillMonsterZOrder = 6;
// The touch light, exit arrows, tutorial hand, score popups, break effects, beams and new-skill
// arrows.
inline constexpr int kBoardEffectZOrder = 7;
inline constexpr int kBombEffectZOrder = 8;

// --- Children of the level layer -------------------------------------------------------------

// boardNode, and the display added after it so that it is drawn above.
inline constexpr int kBoardNodeZOrder = 0;
// The pause dialog, the hammer's darkening, substitutes flying to the display, the
// broken-by-skill effect and the bonus-shot arrows.
inline constexpr int kLayerEffectZOrder = 7;
// The player skill being dragged.
inline constexpr int kDraggedSkillIconZOrder = 8;
// The goals intro, the diamond shop, the few-steps banner and the end-of-level dialogs.
inline constexpr int kLevelDialogZOrder = 9;

// --- Tags ------------------------------------------------------------------------------------

// Node tag of a monster scheduled for elimination; the turn cycle waits while one is left.
inline constexpr int kEliminatingMonsterTag = 1001;
// Action tag of the running bonus banner on boardNode.
inline constexpr int kBonusBannerActionTag = 1002;
