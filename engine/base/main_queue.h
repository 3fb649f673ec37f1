#pragma once
// The main-thread queue: the only way work done on another thread reaches the game. Worker
// threads post closures; the frame drains them first, in the order they were posted.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainQueue {
public:
    static MainQueue& instance();
    // Thread-safe.
    void post(std::function<void()> task);
    // Runs every task posted before the call; tasks posted while draining wait for the next drain,
    // and a drain from inside a task returns 0 at once. Returns how many ran. Main thread only.
    int drain();
    bool empty() const;
    // Drops every waiting task without running it (used when tearing an engine down).
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
    std::vector<std::function<void()>> running_;
    bool draining_ = false;
};

}  // namespace engine
