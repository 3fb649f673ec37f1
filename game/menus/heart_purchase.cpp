#include "game/menus/heart_purchase.h"

HeartPurchase purchaseHearts(int storedHearts, int storedDiamonds, int heartCount) {
    const int price = heartCount * kHeartPriceInDiamonds;
    // A count above the cap (which play never leaves) is brought back to it.
    if (storedHearts >= kMaxHearts)
        return {HeartPurchaseResult::lifeIsMax, kMaxHearts, storedDiamonds};
    // Below the cap both sums stay small, whatever was stored.
    if (storedHearts + heartCount > kMaxHearts)
        return {HeartPurchaseResult::exceedsMax, storedHearts, storedDiamonds};
    if (storedDiamonds < price)
        return {HeartPurchaseResult::diamondsNotEnough, storedHearts, storedDiamonds};
    return {HeartPurchaseResult::bought, storedHearts + heartCount, storedDiamonds - price};
}

const char* heartPurchaseMessage(HeartPurchaseResult result) {
    switch (result) {
        case HeartPurchaseResult::lifeIsMax:
            return "Life Is MAX!";
        case HeartPurchaseResult::exceedsMax:
            return "Exceed The Max!";
        case HeartPurchaseResult::diamondsNotEnough:
            return "Diamonds Not Enough!";
        case HeartPurchaseResult::bought:
            return "Buy Success!";
    }
    return "";
}
