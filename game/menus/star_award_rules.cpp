/*
 * Works out the next star threshold and its diamonds from the last threshold paid.
 */
#include "game/menus/star_award_rules.h"

namespace {
constexpr int kDiamondsPerStep = 2;
}  // namespace

int starAwardNeed(int lastThresholdPaid) {
    return lastThresholdPaid + kStarAwardStep;
}

int starAwardDiamonds(int need) {
    // The division comes first, in whole steps: a need of 30 gives 3 steps and 6 diamonds, 60
    // gives 12, cut to 10.
    const int diamonds = need / kStarAwardStep * kDiamondsPerStep;
    return diamonds > kMaxStarAwardDiamonds ? kMaxStarAwardDiamonds : diamonds;
}
