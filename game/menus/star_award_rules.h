#pragma once
// The star awards, without a scene: one award for every further 10 stars, claimed in order.
// The stored value is the threshold of the last award paid (0, 10, 20, ...).

inline constexpr int kStarAwardStep = 10;
inline constexpr int kMaxStarAwardDiamonds = 10;

// The star total the next award needs.
int starAwardNeed(int lastThresholdPaid);
// The diamonds of the award with that need: 2 for every 10 stars, at most 10.
int starAwardDiamonds(int need);
