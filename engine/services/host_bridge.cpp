/*
 * Carries calls from the game to the host at once, and reports from the host to the game through
 * the main queue. One shared state holds the host pointer and both handlers.
 */
#include "engine/services/host_bridge.h"

#include "engine/base/log.h"
#include "engine/base/main_queue.h"

namespace engine {
namespace {

struct BridgeState {
    HostActivity* host = nullptr;
    std::function<void(int)> purchaseHandler;
    std::function<void(int)> videoHandler;
};

// Touched on the main thread only: the entry points post before they read anything.
BridgeState& state() {
    static BridgeState s;
    return s;
}

}  // namespace

void HostBridge::setInstance(HostActivity* host) {
    state().host = host;
}

HostActivity* HostBridge::getInstance() {
    return state().host;
}

HostCallResult HostBridge::call(std::string_view method, std::string_view signature, int argument) {
    HostActivity* host = getInstance();
    if (!host) return {HostCallStatus::NoInstance, false};
    if (!host->hasMethod(method, signature)) return {HostCallStatus::NoMethod, false};
    // Only "(I)V" passes the argument on: "()Z" called with 5 reaches the host with 0. The result
    // is masked in the same way, so a host that returns true for a void method still yields false.
    bool value = host->invoke(method, signature, signature == "(I)V" ? argument : 0);
    return {HostCallStatus::Called, signature == "()Z" && value};
}

void HostBridge::setPurchaseHandler(std::function<void(int)> handler) {
    state().purchaseHandler = std::move(handler);
}

void HostBridge::setVideoWatchedHandler(std::function<void(int)> handler) {
    state().videoHandler = std::move(handler);
}

void HostBridge::reportPurchase(int purchase) {
    // Only the number is captured. The handler is looked up when the task runs, so one set or
    // cleared after the report but before that moment is the one that counts.
    MainQueue::instance().post([purchase] {
        // A copy: the handler may replace itself.
        auto handler = state().purchaseHandler;
        if (handler) {
            handler(purchase);
        } else {
            log("host: purchase %d reported with no handler set", purchase);
        }
    });
}

void HostBridge::reportVideoWatched(int kind) {
    MainQueue::instance().post([kind] {
        auto handler = state().videoHandler;
        if (handler) {
            handler(kind);
        } else {
            log("host: watched video %d reported with no handler set", kind);
        }
    });
}

}  // namespace engine
