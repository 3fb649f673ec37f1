#pragma once
// The heart a restart of the level costs, shared by the pause and level-failed dialogs: the
// elapsed wall-clock time is applied first, so a heart that regenerated meanwhile counts.

// Manager::calculateTime, then one heart spent: true. With no heart held, the toast
// kNoHeartMessage instead and nothing spent: false.
bool spendHeartForRestart();

inline constexpr const char* kNoHeartMessage = "Not More Life!";
