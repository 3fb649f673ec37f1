#pragma once
// The game's way to the host application, standing in for the host activity's class.
//
// Outgoing: a call names a method and its signature ("()V", "(I)V", "()Z"). The bridge first
// asks the class's static instance accessor, getInstance(), for the host; with no host the
// call reports NoInstance, with a host that lacks the method NoMethod, and otherwise Called
// (with the method's bool for "()Z"). Nothing is thrown; the caller decides what to log.
//
// Incoming: the host's two native entry points, reportPurchase (a purchase index) and
// reportVideoWatched (a video kind), may be called from any thread. Each posts its handler to
// the main-thread queue, so the game sees it on the main thread in the next frame. With no
// handler set the report is logged and dropped.

#include <functional>
#include <string_view>

#include "engine/services/host_activity.h"

namespace engine {

enum class HostCallStatus { Called, NoInstance, NoMethod };

struct HostCallResult {
    HostCallStatus status = HostCallStatus::NoInstance;
    bool value = false;  // the result of a "()Z" method; false for the others and on failure
    bool called() const { return status == HostCallStatus::Called; }
};

class HostBridge {
public:
    // Sets the host instance (not owned); nullptr means there is none. Main thread only.
    static void setInstance(HostActivity* host);
    // The static instance accessor: the host, or nullptr.
    static HostActivity* getInstance();

    static HostCallResult call(std::string_view method, std::string_view signature,
                               int argument = 0);
    static HostCallResult callVoid(std::string_view method) { return call(method, "()V"); }
    static HostCallResult callVoid(std::string_view method, int argument) {
        return call(method, "(I)V", argument);
    }
    static HostCallResult callBool(std::string_view method) { return call(method, "()Z"); }

    // The game's handlers for the native entry points (main thread only). Empty clears.
    static void setPurchaseHandler(std::function<void(int purchase)> handler);
    static void setVideoWatchedHandler(std::function<void(int kind)> handler);

    // The native entry points; thread-safe.
    static void reportPurchase(int purchase);
    static void reportVideoWatched(int kind);
};

}  // namespace engine
