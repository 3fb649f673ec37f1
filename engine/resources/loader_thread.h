#pragma once
// One worker thread for loads that read and parse files off the main thread. A job runs on the
// worker and returns the completion, which is posted to the main-thread queue, so it runs on the
// main thread in a later frame. Jobs touch no engine objects; completions may.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class LoaderThread {
public:
    using Completion = std::function<void()>;
    using Job = std::function<Completion()>;

    static LoaderThread& instance();
    ~LoaderThread();
    LoaderThread(const LoaderThread&) = delete;
    LoaderThread& operator=(const LoaderThread&) = delete;

    void run(Job job);
    // Blocks until every job started so far has run and posted its completion. For tests and
    // shutdown; the frame never waits.
    void waitUntilIdle();
    int pendingJobs() const;

private:
    LoaderThread();
    void loop();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    int inFlight_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
