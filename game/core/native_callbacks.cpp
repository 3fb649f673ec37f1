/*
 * Turns the host's reports of purchases and watched videos into changes of the game state, all
 * made through Manager. Registration hands the two handlers to the host bridge; after that each
 * report selects its reward by a pack or kind number. Unknown numbers fall through to no reward.
 */
#include "game/core/native_callbacks.h"

#include "engine/base/log.h"
#include "engine/services/host_bridge.h"
#include "game/core/jni_manager.h"
#include "game/core/manager.h"
#include "game/core/saturating_add.h"

namespace {

constexpr int kSmallPackDiamonds = 60;
constexpr int kLargePackDiamonds = 240;
// The toast text in finishWatchAD spells this number out, so change both together.
constexpr int kFreeVideoDiamonds = 2;
constexpr double kFreeDiamondWaitSeconds = 600.0;

// Diamonds of a purchase pack; 0 for a pack the game does not sell.
int diamondsOfPack(int pack) {
    // 0 doubles as the mark of an unknown pack, so a sold pack must never be worth 0.
    switch (pack) {
        case JniManager::kPackSmall:
            return kSmallPackDiamonds;
        case JniManager::kPackLarge:
            return kLargePackDiamonds;
        default:
            return 0;
    }
}

}  // namespace

void buySuccess(int pack) {
    engine::log("buySuccess %d", pack);
    const int diamonds = diamondsOfPack(pack);
    // A pack the game does not sell is no purchase: no sound and no success message either.
    if (diamonds == 0) return;
    Manager::playSoundEffect(QXSoundEffect::purchaseSuccess);
    Manager::displayMessage("Buy Success!");
    // A balance of 10 and the small pack give 70; near the int limit the sum stops there instead
    // of overflowing.
    Manager::setDiamondNumber(SaturatingAdd(Manager::getDiamondNumber(), diamonds));
}

void finishWatchAD(int kind) {
    switch (kind) {
        case JniManager::kVideoFreeDiamonds:
            Manager::displayMessage("You've got 2 diamonds.");
            Manager::setDiamondNumber(
                SaturatingAdd(Manager::getDiamondNumber(), kFreeVideoDiamonds));
            // Replaces whatever wait was left with the full 600 seconds, which calculateTime then
            // counts down.
            Manager::setLastFreeDiamondNeedTime(kFreeDiamondWaitSeconds);
            return;
        case JniManager::kVideoLuckyDial:
            // Grants nothing itself; it just sets the flag in Manager.
            Manager::setIsFinishWatchingAds(true);
            return;
        default:
            return;
    }
}

void registerNativeCallbacks() {
    engine::HostBridge::setPurchaseHandler(buySuccess);
    engine::HostBridge::setVideoWatchedHandler(finishWatchAD);
}
