#pragma once
// The lucky dial's rules, without a scene: the eight prize slots of the wheel, the draw, the
// grant, the angle the wheel comes to rest at, and which of its three states the dial shows.

#include <array>

#include "game/core/qx_types.h"

enum class DialPrizeKind { diamonds, heart, skill };

struct DialPrize {
    DialPrizeKind kind;
    int amount;             // added to the stock and shown on the prize display
    QXFunctionSkill skill;  // the skill of a skill prize; none otherwise
    const char* picture;    // sprite-sheet frame shown on the prize display
    float scale;            // the picture's scale on the prize display
};

inline constexpr int kDialSlotCount = 8;
inline constexpr int kDialSlotDegrees = 360 / kDialSlotCount;
// Every spin makes ten whole turns before it reaches its slot.
inline constexpr int kDialSpinDegrees = 3600;
// How long the dial stays locked after a spin.
inline constexpr double kDialLockSeconds = 900.0;

// Slot k is under the pointer when the wheel has turned clockwise by k x 45 degrees.
const std::array<DialPrize, kDialSlotCount>& dialPrizes();

// A slot 0..7, each with the same chance, from the engine's seeded uniform source.
int drawDialSlot();
// The absolute angle, in degrees, the wheel comes to rest at for the slot.
int dialRestAngle(int slot);
// Writes the prize to the persisted stocks.
void grantDialPrize(const DialPrize& prize);

enum class DialState {
    locked,   // the wait runs: the locked panel with its countdown
    ready,    // the pointer may be pressed
    playing,  // a video was asked for or the wheel turns
};
// A spin in progress shows as playing even though its wait has already been stored.
DialState dialStateOf(double dialWait, bool isPlaying);
