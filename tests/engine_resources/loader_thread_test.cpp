// The loader's workers run jobs side by side, the largest waiting one first, yet completions
// reach the main thread once each, in a later drain, in the order the jobs were started.

#include "engine/resources/loader_thread.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/main_queue.h"

namespace engine {
namespace {

// A one-way latch a job can wait on for another job.
class Latch {
public:
    void open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    void wait() {
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

TEST(LoaderThread, CompletionsArriveInTheOrderTheJobsStartedEvenWhenLaterOnesFinishFirst) {
    ASSERT_GE(LoaderThread::workerCount(), 2u);
    MainQueue::instance().drain();
    auto& loader = LoaderThread::instance();
    Latch secondRan;
    std::vector<std::string> completed;
    // The first job cannot finish before the second has run, so the second finishes first.
    loader.run([&]() -> LoaderThread::Completion {
        secondRan.wait();
        return [&] { completed.push_back("first"); };
    });
    loader.run([&]() -> LoaderThread::Completion {
        secondRan.open();
        return [&] { completed.push_back("second"); };
    });
    loader.run([]() -> LoaderThread::Completion { return nullptr; });  // no completion at all
    loader.run(
        [&]() -> LoaderThread::Completion { return [&] { completed.push_back("fourth"); }; });
    loader.waitUntilIdle();
    EXPECT_EQ(loader.pendingJobs(), 0);
    EXPECT_TRUE(completed.empty()) << "completions run on the main thread, in a drain";
    MainQueue::instance().drain();
    EXPECT_EQ(completed, (std::vector<std::string>{"first", "second", "fourth"}));
    MainQueue::instance().drain();
    EXPECT_EQ(completed.size(), 3u) << "each completion runs once";
}

TEST(LoaderThread, WaitingJobsStartLargestFirstYetCompleteInTheOrderTheyWereStarted) {
    MainQueue::instance().drain();
    auto& loader = LoaderThread::instance();
    const unsigned workers = LoaderThread::workerCount();
    // Every worker is held by a job of its own, so the jobs below all wait; then one worker is
    // let go and runs them one after another in the order the loader picks.
    std::vector<Latch> release(workers);
    std::mutex mutex;
    std::condition_variable changed;
    unsigned held = 0;
    std::vector<std::string> ran;
    std::vector<std::string> completed;
    for (unsigned i = 0; i < workers; ++i) {
        loader.run([&, i]() -> LoaderThread::Completion {
            {
                std::lock_guard lock(mutex);
                ++held;
            }
            changed.notify_all();
            release[i].wait();
            return [&] { completed.push_back("held"); };
        });
    }
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return held == workers; });
    }
    auto job = [&](std::string name) {
        return [&, name]() -> LoaderThread::Completion {
            {
                std::lock_guard lock(mutex);
                ran.push_back(name);
            }
            changed.notify_all();
            return [&, name] { completed.push_back(name); };
        };
    };
    loader.run(job("small"), 10);
    loader.run(job("large"), 5000);
    loader.run(job("no cost"));
    loader.run(job("middle"), 300);
    loader.run(job("large too"), 5000);
    release[0].open();
    // The released worker takes every waiting job before the others are let go.
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return ran.size() == 5; });
    }
    for (unsigned i = 1; i < workers; ++i) release[i].open();
    loader.waitUntilIdle();
    EXPECT_EQ(ran, (std::vector<std::string>{"large", "large too", "middle", "small", "no cost"}));
    MainQueue::instance().drain();
    std::vector<std::string> expected(workers, "held");
    for (const char* name : {"small", "large", "no cost", "middle", "large too"}) {
        expected.push_back(name);
    }
    EXPECT_EQ(completed, expected);
}

}  // namespace
}  // namespace engine
