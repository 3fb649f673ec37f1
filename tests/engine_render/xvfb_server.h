#pragma once
// A private virtual X server for window tests: started on a free display number that the server
// picks itself and reports once it accepts connections, so nothing waits on a timer. Stopped (by
// its process id) when the object goes.

#include <sys/types.h>

#include <string>

namespace engine::testing_render {

class XvfbServer {
public:
    // True when an Xvfb program is on the PATH.
    static bool installed();

    XvfbServer() = default;
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Starts the server; false (with `error` set) when it does not come up.
    bool start(std::string& error);
    // ":<n>", for DISPLAY.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace engine::testing_render
