#pragma once
// A small pool of worker threads for loads that read and parse files off the main thread. A job
// runs on a worker and returns the completion, which is posted to the main-thread queue, so it
// runs on the main thread in a later frame. Jobs run side by side, but their completions are
// posted in the order the jobs were started, as with one worker. Jobs touch no engine object that
// another thread can reach (nor anything another job touches): one a job makes is its own until
// its completion takes it over on the main thread. Completions may touch anything.
//
// Of the jobs waiting for a worker, the one of the largest expected cost goes first (ties in the
// order they were started): a batch of loads takes as long as its longest decode started last,
// so the long ones start while the short ones fill the other workers.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class LoaderThread {
public:
    using Completion = std::function<void()>;
    using Job = std::function<Completion()>;

    // Enough to decode a screen's pictures side by side; more would only wait for the disk.
    static constexpr unsigned kMostWorkers = 8;

    static LoaderThread& instance();
    ~LoaderThread();
    LoaderThread(const LoaderThread&) = delete;
    LoaderThread& operator=(const LoaderThread&) = delete;

    // `expectedCost` is any measure of the work that grows with it (the loads give the file's
    // size); jobs without one go after those with one.
    void run(Job job, std::uint64_t expectedCost = 0);
    // Blocks until every job started so far has run and posted its completion. For tests and
    // shutdown; the frame never waits.
    void waitUntilIdle();
    int pendingJobs() const;
    // The workers of the pool: one fewer than the cores this process may run on, leaving one to
    // the main thread, within two (so that one long job does not hold up the rest) and
    // kMostWorkers.
    static unsigned workerCount();

private:
    LoaderThread();
    void loop();
    // Posts the finished completions that are next in order. Called with the mutex held.
    void postInOrder();

    struct Waiting {
        std::uint64_t cost;
        std::uint64_t number;  // the order it was started in
        Job job;
    };
    // Whether `a` goes after `b`: the order of the heap of waiting jobs.
    static bool goesAfter(const Waiting& a, const Waiting& b);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Waiting> jobs_;                     // a heap, the next job to run on top
    std::map<std::uint64_t, Completion> finished_;  // done, waiting for an earlier one
    std::uint64_t nextNumber_ = 0;                  // for the next job started
    std::uint64_t nextToPost_ = 0;
    int inFlight_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
