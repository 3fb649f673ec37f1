#pragma once
// The heart shop's purchase as a plain rule: from the stored hearts and diamonds and the number
// of hearts chosen, what the shop answers and what it stores. The checks run in a fixed order
// and the first that holds decides: the hearts are already full, the purchase would pass five
// hearts, the diamonds do not cover the price; otherwise the hearts are bought.

#include "game/core/heart_limit.h"

enum class HeartPurchaseResult { lifeIsMax, exceedsMax, diamondsNotEnough, bought };

struct HeartPurchase {
    HeartPurchaseResult result = HeartPurchaseResult::bought;
    int hearts = 0;    // the hearts to store afterwards
    int diamonds = 0;  // the diamonds to store afterwards

    bool operator==(const HeartPurchase&) const = default;
};

constexpr int kHeartPriceInDiamonds = 20;
// The shop offers one to five hearts at a time.
constexpr int kFewestHeartsOffered = 1;
constexpr int kMostHeartsOffered = 5;

// `heartCount` is the shop's choice, 1 to 5.
HeartPurchase purchaseHearts(int storedHearts, int storedDiamonds, int heartCount);
// The toast that tells the result: "Life Is MAX!", "Exceed The Max!", "Diamonds Not Enough!",
// "Buy Success!".
const char* heartPurchaseMessage(HeartPurchaseResult result);
