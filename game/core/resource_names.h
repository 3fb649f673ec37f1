#pragma once
// File and sprite-frame names found by enumeration value. One definition, shared by every
// source file.

#include <array>

#include "engine/base/geometry.h"
#include "game/core/qx_types.h"

// Piece pictures by QXBlockType 0 to 8; none has no picture of its own.
extern const std::array<const char*, 9> blockImageNames;
// Linked and hinted pictures by colour 0 to 5.
extern const std::array<const char*, kColourCount> blockSelectedImageNames;
extern const std::array<const char*, kColourCount> blockTipImageNames;
// Ice cube pictures: 0 full, 1 broken.
extern const std::array<const char*, 2> iceCubeImageNames;
// Music files by QXMusic.
extern const std::array<const char*, 2> musicFileNames;
// Sound files by QXSoundEffect.
extern const std::array<const char*, kSoundEffectCount> soundEffectFileNames;

// Offset from the finger at which a dragged skill icon is drawn and aims, in design units.
inline constexpr engine::Vec2 functionSkillDragOffset{-50.0f, 50.0f};
