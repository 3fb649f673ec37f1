/*
 * Fills the host's method table with handlers that log each call, and passes purchase and video
 * results back through the host bridge. The two requests that can be answered use the same report
 * functions that outside callers use, so both ways take the same path.
 */
#include "desktop/desktop_host.h"

#include "engine/base/log.h"
#include "engine/services/host_bridge.h"

namespace desktop {

DesktopHost::DesktopHost() {
    for (const char* name :
         {"showList", "showAdsInHome", "showAdsInPause", "showAdsInEndGame", "showAdsBar",
          "hideAdsBar", "openSelfComment", "moreGame", "backClick", "showAchievement"}) {
        addMethod(name, std::function<void()>([name] { engine::log("host: %s", name); }));
    }
    addMethod("commitStarNum", std::function<void(int)>([](int stars) {
                  engine::log("host: commitStarNum(%d)", stars);
              }));
    // The handler reads the flag at each call, so switching answers on after construction takes
    // effect. It captures this object's address, so the host must outlive its use through the
    // table.
    addMethod("buyDiamond", std::function<void(int)>([this](int pack) {
                  engine::log("host: buyDiamond(%d)", pack);
                  if (answerRequests_) reportPurchase(pack);
              }));
    addMethod("showVideoAd", std::function<void(int)>([this](int kind) {
                  engine::log("host: showVideoAd(%d)", kind);
                  if (answerRequests_) reportVideoWatched(kind);
              }));
    addBoolMethod("getIsNetworking", [this] {
        engine::log("host: getIsNetworking -> %s", online_ ? "true" : "false");
        return online_;
    });
}

void DesktopHost::reportPurchase(int pack) {
    engine::log("host: reports purchase %d", pack);
    engine::HostBridge::reportPurchase(pack);
}

void DesktopHost::reportVideoWatched(int kind) {
    engine::log("host: reports video %d watched", kind);
    engine::HostBridge::reportVideoWatched(kind);
}

}  // namespace desktop
