#pragma once
// The desktop's stand-in for the host application: it offers the fourteen methods the game
// calls (advertisements, store, rating, more games, ranking list, achievements, back key, star
// reporting, network state) and logs each call as "host: <method>" or "host: <method>(<int>)".
//
// Purchases and rewarded videos are answered on request: reportPurchase / reportVideoWatched go
// through the host bridge's native entry points, so the game hears them on the main thread in
// the next frame. With answerRequests on, the host answers the game's own requests at once, as
// if every purchase went through and every video was watched.

#include "engine/services/host_activity.h"

namespace desktop {

class DesktopHost : public engine::HostMethodTable {
public:
    DesktopHost();

    // What "getIsNetworking" answers (true by default).
    void setNetworking(bool online) { online_ = online; }
    // Whether buyDiamond and showVideoAd are answered at once (off by default).
    void setAnswerRequests(bool answer) { answerRequests_ = answer; }

    // The host's native entry points, as the host calls them.
    static void reportPurchase(int pack);
    static void reportVideoWatched(int kind);

private:
    bool online_ = true;
    bool answerRequests_ = false;
};

}  // namespace desktop
