#pragma once
// Drives the main-thread queue from a test while a worker thread does real work: drains it
// until a condition holds, with a generous deadline instead of any fixed wait.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/base/main_queue.h"

namespace engine::testing {

inline bool pumpUntil(const std::function<bool()>& done,
                      std::chrono::seconds limit = std::chrono::seconds(20)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        MainQueue::instance().drain();
        std::this_thread::yield();
    }
    return true;
}

// Waits, without running anything, until something is queued for the main thread.
inline bool waitForQueuedTask(std::chrono::seconds limit = std::chrono::seconds(20)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (MainQueue::instance().empty()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace engine::testing
