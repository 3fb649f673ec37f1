#include "engine/base/main_queue.h"

namespace engine {

MainQueue& MainQueue::instance() {
    static MainQueue queue;
    return queue;
}

void MainQueue::post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

int MainQueue::drain() {
    // A task that drains again (a nested loop) finds nothing to do: the outer drain owns the batch.
    if (draining_) return 0;
    draining_ = true;
    {
        std::lock_guard lock(mutex_);
        running_.swap(tasks_);
    }
    int ran = 0;
    for (auto& task : running_) {
        if (task) task();
        ++ran;
    }
    running_.clear();
    draining_ = false;
    return ran;
}

bool MainQueue::empty() const {
    std::lock_guard lock(mutex_);
    return tasks_.empty();
}

void MainQueue::clear() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(tasks_);
    }
}

}  // namespace engine
