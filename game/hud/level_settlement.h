#pragma once
// What winning a level settles in the player's state, in this order: the heart spent to start
// it comes back (up to 5), the highest passed level rises to it (with the just-finished flag
// for the level map), a better score is stored with its stars (a lower or equal one stores
// nothing, so stars only change together with a better score), the scores are published to the
// social network, the star total of levels 1 to 120 goes to the host, and the level end counts
// towards the end-of-game advertisement.

struct LevelSettlement {
    int bestScoreBefore = 0;      // the stored best before this play; 0 for a first win
    bool isNewRecord = false;     // the score was stored
    bool isRecordBroken = false;  // a stored best (not 0) was beaten
    int starTotal = 0;            // reported to the host
    bool showedAdvertisement = false;
};

// Settles the 1-based level won with the score and stars (0 to 3).
LevelSettlement settleWonLevel(int level, int score, int stars);

// The stored stars of levels 1 to 120.
int storedStarTotal();
