#pragma once
// A small pool of worker threads for loads that read and parse files off the main thread. A job
// runs on a worker and returns the completion, which is posted to the main-thread queue, so it
// runs on the main thread in a later frame. Jobs run side by side, but their completions are
// posted in the order the jobs were started, as with one worker. Jobs touch no engine objects
// (nor anything another job touches); completions may.

#include <condition_variable>
#include <cstdint>
#include <deque>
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
    static constexpr unsigned kMostWorkers = 4;

    static LoaderThread& instance();
    ~LoaderThread();
    LoaderThread(const LoaderThread&) = delete;
    LoaderThread& operator=(const LoaderThread&) = delete;

    void run(Job job);
    // Blocks until every job started so far has run and posted its completion. For tests and
    // shutdown; the frame never waits.
    void waitUntilIdle();
    int pendingJobs() const;
    // The workers of the pool (at least two, so that one long job does not hold up the rest).
    static unsigned workerCount();

private:
    LoaderThread();
    void loop();
    // Posts the finished completions that are next in order. Called with the mutex held.
    void postInOrder();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::pair<std::uint64_t, Job>> jobs_;  // with the number each was started under
    std::map<std::uint64_t, Completion> finished_;    // done, waiting for an earlier one
    std::uint64_t nextNumber_ = 0;                    // for the next job started
    std::uint64_t nextToPost_ = 0;
    int inFlight_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
