#pragma once
// The end-of-game advertisement, shared by the level-won and level-failed dialogs: every level
// end adds one to the run's counter (Manager::getEndGameTimes); when it passes 2 the counter
// starts again at 0 and the host shows its end-of-game advertisement. So every third end of a
// level, won or lost, shows it.

inline constexpr int kLevelEndsPerAdvertisement = 3;

// Counts one level end; true when it asked the host for the advertisement.
bool countLevelEnd();
