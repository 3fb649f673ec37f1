#include "engine/resources/loader_thread.h"

#include "engine/base/main_queue.h"

namespace engine {

LoaderThread& LoaderThread::instance() {
    static LoaderThread loader;
    return loader;
}

LoaderThread::LoaderThread() {
    // The queue must outlive the worker that posts to it.
    MainQueue::instance();
}

LoaderThread::~LoaderThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void LoaderThread::run(Job job) {
    {
        std::lock_guard lock(mutex_);
        ++inFlight_;
        jobs_.push_back(std::move(job));
        if (!worker_.joinable()) worker_ = std::thread([this] { loop(); });
    }
    wake_.notify_one();
}

void LoaderThread::loop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Completion completion = job ? job() : Completion();
        MainQueue::instance().post(std::move(completion));
        {
            std::lock_guard lock(mutex_);
            --inFlight_;
        }
        idle_.notify_all();
    }
}

void LoaderThread::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return inFlight_ == 0; });
}

int LoaderThread::pendingJobs() const {
    std::lock_guard lock(mutex_);
    return inFlight_;
}

}  // namespace engine
