// The loader's workers run jobs side by side, yet completions reach the main thread once each,
// in a later drain, in the order the jobs were started.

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

}  // namespace
}  // namespace engine
