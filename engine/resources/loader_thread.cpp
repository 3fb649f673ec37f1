/*
 * Runs jobs on a pool of workers and hands their completions to the main queue in starting order.
 * run() puts a numbered job on a heap; a worker in loop() pops the top one, runs it unlocked and
 * files its completion under that number for postInOrder(). mutex_ guards the heap, the finished
 * map and the counters.
 */
#include "engine/resources/loader_thread.h"

#ifdef __linux__
#include <sched.h>
#endif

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
        // Setting the flag under the mutex keeps a worker from testing it and then sleeping
        // through the wake-up. Waiting jobs are dropped; running ones finish before the join.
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
    unsigned cores = std::thread::hardware_concurrency();
#ifdef __linux__
    // The cores this process may run on, which a container or a pinned run may hold below all.
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        cores = static_cast<unsigned>(CPU_COUNT(&allowed));
    }
#endif
    // 4 cores give 3 workers, 1 gives 2 and 16 give 8. The test also covers hardware_concurrency
    // returning 0, where subtracting would wrap.
    return std::clamp(cores > 1 ? cores - 1 : 1u, 2u, kMostWorkers);
}

// The heap keeps its greatest element on top, so waiting jobs of cost 5, 9 and 9 run as second,
// third, first.
bool LoaderThread::goesAfter(const Waiting& a, const Waiting& b) {
    return a.cost != b.cost ? a.cost < b.cost : a.number > b.number;
}

void LoaderThread::run(Job job, std::uint64_t expectedCost) {
    {
        std::lock_guard lock(mutex_);
        ++inFlight_;
        jobs_.push_back(Waiting{expectedCost, nextNumber_++, std::move(job)});
        std::push_heap(jobs_.begin(), jobs_.end(), goesAfter);
        // Started on first use, so that a run that loads nothing asynchronously has no workers.
        if (workers_.empty()) {
            const unsigned count = workerCount();  // a system call: asked once, not each turn
            for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { loop(); });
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
            std::pop_heap(jobs_.begin(), jobs_.end(), goesAfter);
            number = jobs_.back().number;
            job = std::move(jobs_.back().job);
            jobs_.pop_back();
        }
        // An empty job still gets an entry, or later numbers would wait for it forever.
        Completion completion = job ? job() : Completion();
        {
            std::lock_guard lock(mutex_);
            finished_.emplace(number, std::move(completion));
            postInOrder();
        }
        idle_.notify_all();
    }
}

// If job 2 ends first it stays in the map; once 0 and then 1 end, the latter call posts both 1 and
// 2.
void LoaderThread::postInOrder() {
    for (auto next = finished_.begin(); next != finished_.end() && next->first == nextToPost_;
         next = finished_.begin()) {
        MainQueue::instance().post(std::move(next->second));
        finished_.erase(next);
        ++nextToPost_;
        --inFlight_;
    }
}

// Must not be called from a job, which is itself counted in inFlight_ and would wait for its own
// end.
void LoaderThread::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return inFlight_ == 0; });
}

int LoaderThread::pendingJobs() const {
    std::lock_guard lock(mutex_);
    return inFlight_;
}

}  // namespace engine
