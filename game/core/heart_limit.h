#pragma once
// The most hearts the player holds: regeneration stops there, and a won level's refund, a
// purchase and a reward never raise the count past it.

inline constexpr int kMaxHearts = 5;
