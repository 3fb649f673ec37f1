#include "engine/resources/loader_thread.h"

#include <algorithm>

#include "engine/base/main_queue.h"

namespace engine {

LoaderThread& LoaderThread::instance() {
    static LoaderThread loader;
    return loader;
}

LoaderThread::LoaderThread() {
    // The queue must outlive the workers that post to it.
    MainQueue::instance();
}

LoaderThread::~LoaderThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) {
        if (worker.joinable()) worker.join();
    }
}

unsigned LoaderThread::workerCount() {
    return std::clamp(std::thread::hardware_concurrency(), 2u, kMostWorkers);
}

void LoaderThread::run(Job job) {
    {
        std::lock_guard lock(mutex_);
        ++inFlight_;
        jobs_.emplace_back(nextNumber_++, std::move(job));
        // Started on first use, so that a run that loads nothing asynchronously has no workers.
        if (workers_.empty()) {
            for (unsigned i = 0; i < workerCount(); ++i) workers_.emplace_back([this] { loop(); });
        }
    }
    wake_.notify_one();
}

void LoaderThread::loop() {
    for (;;) {
        std::uint64_t number;
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            number = jobs_.front().first;
            job = std::move(jobs_.front().second);
            jobs_.pop_front();
        }
        Completion completion = job ? job() : Completion();
        {
            std::lock_guard lock(mutex_);
            finished_.emplace(number, std::move(completion));
            postInOrder();
        }
        idle_.notify_all();
    }
}

void LoaderThread::postInOrder() {
    for (auto next = finished_.begin(); next != finished_.end() && next->first == nextToPost_;
         next = finished_.begin()) {
        MainQueue::instance().post(std::move(next->second));
        finished_.erase(next);
        ++nextToPost_;
        --inFlight_;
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
