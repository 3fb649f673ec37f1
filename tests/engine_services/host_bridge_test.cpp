/*
 * Tests the traffic between game and host in both directions. Outgoing calls go through HostBridge
 * to the instance that is set, a RecordingHost or a HostMethodTable, and come back with a status
 * and a bool value. Incoming reports wait in MainQueue and reach their handlers when it is
 * drained. The instance, handlers, queue and log are shared by the whole process, so the fixture
 * resets them around each case.
 */
#include "engine/services/host_bridge.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/main_queue.h"

namespace engine {
namespace {

class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainQueue::instance().clear();
        Log::setEcho(false);
        Log::clear();
    }
    void TearDown() override {
        // The hosts set by the cases are locals, and their handlers capture locals by reference.
        // These are gone by now, so the bridge has to let go of them before the next case.
        HostBridge::setInstance(nullptr);
        HostBridge::setPurchaseHandler({});
        HostBridge::setVideoWatchedHandler({});
        MainQueue::instance().clear();
        Log::setEcho(true);
    }
};

TEST_F(HostBridgeTest, NoInstanceIsReportedForEveryShape) {
    EXPECT_EQ(HostBridge::callVoid("showList").status, HostCallStatus::NoInstance);
    EXPECT_EQ(HostBridge::callVoid("buy", 2).status, HostCallStatus::NoInstance);
    HostCallResult result = HostBridge::callBool("isOnline");
    EXPECT_EQ(result.status, HostCallStatus::NoInstance);
    EXPECT_FALSE(result.value);
}

// One call and its expected outcome. Signatures use the JNI form, parameters in parentheses and
// then the return type: (I)V takes an int and returns nothing, ()Z returns a boolean.
struct CallCase {
    const char* method;
    const char* signature;
    int argument;
    HostCallStatus status;
    bool value;
    bool recorded;
};

TEST_F(HostBridgeTest, RecordingHostAnswersByNameAndSignature) {
    RecordingHost host;
    host.onlyMethods(
        {{"showList", "()V"}, {"buy", "(I)V"}, {"isOnline", "()Z"}, {"isBusy", "()Z"}});
    host.setBoolResult("isOnline", true);
    HostBridge::setInstance(&host);
    ASSERT_EQ(HostBridge::getInstance(), &host);

    const CallCase cases[] = {
        {"showList", "()V", 0, HostCallStatus::Called, false, true},
        {"buy", "(I)V", 2, HostCallStatus::Called, false, true},
        {"isOnline", "()Z", 0, HostCallStatus::Called, true, true},
        {"isBusy", "()Z", 0, HostCallStatus::Called, false, true},
        {"showList", "(I)V", 1, HostCallStatus::NoMethod, false, false},  // wrong signature
        {"absent", "()V", 0, HostCallStatus::NoMethod, false, false},
        {"isOnline", "()I", 0, HostCallStatus::NoMethod, false, false},
    };
    for (const auto& c : cases) {
        // Emptied for each row, so the list compared below holds one call or none.
        host.clearCalls();
        HostCallResult result = HostBridge::call(c.method, c.signature, c.argument);
        EXPECT_EQ(result.status, c.status) << c.method << c.signature;
        // isBusy has no result set and answers false with status Called, so only the status tells
        // a false answer from a call that failed.
        EXPECT_EQ(result.value, c.value) << c.method << c.signature;
        std::vector<RecordingHost::Call> expected;
        if (c.recorded) expected.push_back({c.method, c.signature, c.argument});
        EXPECT_EQ(host.calls(), expected) << c.method << c.signature;
    }
}

TEST_F(HostBridgeTest, UnrestrictedRecordingHostTakesAnyMethodOfTheThreeShapes) {
    RecordingHost host;
    HostBridge::setInstance(&host);
    EXPECT_TRUE(HostBridge::callVoid("anything").called());
    EXPECT_TRUE(HostBridge::callVoid("withInt", 7).called());
    // A string parameter is outside the three shapes, so even a host without a method list turns
    // it down.
    EXPECT_EQ(HostBridge::call("bad", "(Ljava/lang/String;)V").status, HostCallStatus::NoMethod);
    EXPECT_EQ(host.callCount("withInt"), 1);
    // The last recorded call is still withInt, as the rejected one left no entry.
    EXPECT_EQ(host.calls().back().argument, 7);
}

TEST_F(HostBridgeTest, MethodTableRunsRegisteredClosures) {
    HostMethodTable table;
    int calls = 0, lastArgument = 0;
    table.addMethod("ping", [&] { ++calls; });
    table.addMethod("give", [&](int n) { lastArgument = n; });
    table.addBoolMethod("ready", [] { return true; });
    HostBridge::setInstance(&table);

    EXPECT_TRUE(HostBridge::callVoid("ping").called());
    EXPECT_TRUE(HostBridge::callVoid("give", 240).called());
    EXPECT_TRUE(HostBridge::callBool("ready").value);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastArgument, 240);
    // Without an argument the call asks for ()V, while give was registered with an int, so the
    // name alone does not match.
    EXPECT_EQ(HostBridge::callVoid("give").status, HostCallStatus::NoMethod);

    // Removal needs the signature too, because name and signature together identify a method.
    table.removeMethod("ready", "()Z");
    EXPECT_EQ(HostBridge::callBool("ready").status, HostCallStatus::NoMethod);
}

TEST_F(HostBridgeTest, EntryPointsArriveOnTheMainThreadInOrder) {
    const auto mainThread = std::this_thread::get_id();
    // Both handlers append to one list, marked p or v, so the order across the two kinds of report
    // can be checked as well.
    std::vector<std::pair<char, int>> received;
    bool allOnMain = true;
    HostBridge::setPurchaseHandler([&](int purchase) {
        // Once false it stays false, so a single call on another thread is enough to fail the
        // check.
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
        received.emplace_back('p', purchase);
    });
    HostBridge::setVideoWatchedHandler([&](int kind) {
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
        received.emplace_back('v', kind);
    });

    std::thread host([] {
        HostBridge::reportPurchase(1);
        HostBridge::reportVideoWatched(2);
        HostBridge::reportPurchase(3);
    });
    // After the join all three reports have been made, so an empty list shows that they are
    // waiting and not merely late.
    host.join();
    EXPECT_TRUE(received.empty());  // nothing runs before the main thread drains
    MainQueue::instance().drain();
    EXPECT_TRUE(allOnMain);
    EXPECT_EQ(received, (std::vector<std::pair<char, int>>{{'p', 1}, {'v', 2}, {'p', 3}}));
}

TEST_F(HostBridgeTest, ReportWithoutHandlerIsLoggedAndDropped) {
    HostBridge::reportPurchase(2);
    HostBridge::reportVideoWatched(1);
    MainQueue::instance().drain();
    EXPECT_TRUE(Log::contains("purchase 2 reported with no handler"));
    EXPECT_TRUE(Log::contains("watched video 1 reported with no handler"));
}

}  // namespace
}  // namespace engine
