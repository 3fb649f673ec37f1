// The calls into the host and the host's two answers, purchases and watched videos.

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/label.h"
#include "engine/scene/scene.h"
#include "engine/services/host_bridge.h"
#include "game/core/jni_manager.h"
#include "game/core/manager.h"
#include "game/core/message_dialog_layer.h"
#include "game/core/native_callbacks.h"
#include "manager_fixture.h"

namespace game_core_test {
namespace {

// The pair is expected around every JniManager call in these tests, even when no host method runs.
// The text is compared exactly.
const std::vector<std::string> kCallLogLines{"正确获取到 jobj", "jni-java函数执行完毕"};

class HostBridgeTest : public ManagerTest {
protected:
    // The base set-up comes first because it prepares the platform. Toasts need a running scene,
    // and registering the callbacks connects the host's reports to the game. The log is cleared
    // last so that lines written during set-up are not counted.
    void SetUp() override {
        ManagerTest::SetUp();
        scene = runEmptyScene();
        registerNativeCallbacks();
        engine::Log::clear();
    }

    // Collects the texts of the toasts on the current scene, in child order. The label sits two
    // levels down: layer, background, text. Children of other types are passed over.
    std::vector<std::string> toastTexts() const {
        std::vector<std::string> texts;
        for (engine::Node* child : scene->getChildren()) {
            if (!dynamic_cast<MessageDialogLayer*>(child)) continue;
            auto* text = child->getChildByName(MessageDialogLayer::kBackgroundName)
                             ->getChildByName<engine::Label>(MessageDialogLayer::kTextName);
            texts.push_back(text->getString());
        }
        return texts;
    }

    // Must be assigned again whenever a test runs another scene, since toastTexts reads the
    // children of this one.
    engine::Scene* scene = nullptr;
};

// The signature is in JNI notation: the argument types stand in the brackets and the return type
// follows, so "(I)V" takes an int and returns nothing, and "()Z" returns a boolean. The argument
// is 0 for methods that take none.
struct HostCallCase {
    const char* method;
    const char* signature;
    int argument;
    std::function<void()> call;
};

TEST_F(HostBridgeTest, EachOperationCallsItsHostMethodBetweenTheTwoLogLines) {
    // Functions without arguments are stored directly, while lambdas bind the value for those that
    // take one. That value must match the argument column, for example 187 for commitStarNum.
    const std::vector<HostCallCase> cases{
        {"showList", "()V", 0, JniManager::showList},
        {"showAdsInHome", "()V", 0, JniManager::showAdsInHome},
        {"showAdsInPause", "()V", 0, JniManager::showAdsInPause},
        {"showAdsInEndGame", "()V", 0, JniManager::showAdsInEndGame},
        {"showAdsBar", "()V", 0, JniManager::showAdsBar},
        {"hideAdsBar", "()V", 0, JniManager::hideAdsBar},
        {"openSelfComment", "()V", 0, JniManager::openSelfComment},
        {"moreGame", "()V", 0, JniManager::moreGame},
        {"backClick", "()V", 0, JniManager::backClick},
        {"showAchievement", "()V", 0, JniManager::showAchievement},
        {"buyDiamond", "(I)V", 2, [] { JniManager::buyDiamond(2); }},
        {"commitStarNum", "(I)V", 187, [] { JniManager::commitStarNum(187); }},
        {"showVideoAd", "(I)V", 1, [] { JniManager().showVideoAd(1); }},
        {"getIsNetworking", "()Z", 0, [] { JniManager::getIsNetworking(); }},
    };
    for (const HostCallCase& c : cases) {
        SCOPED_TRACE(c.method);
        // Both recordings are emptied for each row, so exactly one call and exactly two log lines
        // can be required of each operation.
        host.clearCalls();
        engine::Log::clear();
        c.call();
        ASSERT_EQ(host.calls().size(), 1u);
        EXPECT_EQ(host.calls()[0],
                  (engine::RecordingHost::Call{c.method, c.signature, c.argument}));
        EXPECT_EQ(engine::Log::lines(), kCallLogLines);
    }
}

TEST_F(HostBridgeTest, HostMethodRunsAfterTheFirstLineAndBeforeTheSecond) {
    // Replaces the recorder with a table that runs real functions. The host method writes to the
    // same log, so its line shows when it ran relative to the other two.
    engine::HostMethodTable table;
    table.addMethod("moreGame", std::function<void()>([] { engine::log("host: more games"); }));
    table.addBoolMethod("getIsNetworking", [] { return true; });
    engine::HostBridge::setInstance(&table);

    JniManager::moreGame();
    EXPECT_EQ(engine::Log::lines(), (std::vector<std::string>{"正确获取到 jobj", "host: more games",
                                                              "jni-java函数执行完毕"}));
    EXPECT_TRUE(JniManager::getIsNetworking());
}

// The recorder answers false until a result is set, so both answers are seen to come through
// unchanged.
TEST_F(HostBridgeTest, NetworkStateIsTheHostAnswer) {
    EXPECT_FALSE(JniManager::getIsNetworking());
    host.setBoolResult("getIsNetworking", true);
    EXPECT_TRUE(JniManager::getIsNetworking());
}

TEST_F(HostBridgeTest, NoHostInstanceCallsNothingAndStillLogsBothLines) {
    // With no host to ask, the network query falls back to false. The recorder is no longer
    // installed, so its call list must stay empty.
    engine::HostBridge::setInstance(nullptr);
    JniManager::showAdsBar();
    EXPECT_EQ(engine::Log::lines(), kCallLogLines);
    engine::Log::clear();
    EXPECT_FALSE(JniManager::getIsNetworking());
    EXPECT_EQ(engine::Log::lines(), kCallLogLines);
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(HostBridgeTest, MissingMethodOrSignatureCallsNothingAndStillLogsBothLines) {
    // A method is found only when name and signature both match. getIsNetworking is wanted as
    // "()Z" and buyDiamond as "(I)V", so neither "()V" entry serves, and the prepared answer of
    // true is never returned.
    host.onlyMethods({{"showList", "()V"}, {"getIsNetworking", "()V"}, {"buyDiamond", "()V"}});
    host.setBoolResult("getIsNetworking", true);
    EXPECT_FALSE(JniManager::getIsNetworking());  // only a "()V" form exists
    JniManager::buyDiamond(1);                    // only a "()V" form exists
    JniManager::backClick();                      // absent
    EXPECT_TRUE(host.calls().empty());
    // Three calls were made and none reached the host, yet each wrote both lines.
    EXPECT_EQ(engine::Log::count("正确获取到 jobj"), 3);
    EXPECT_EQ(engine::Log::count("jni-java函数执行完毕"), 3);
}

// What one pack number should bring. Packs 1 and 2 grant 60 and 240 diamonds; 0, 3 and -1 stand
// for numbers that are no pack and must leave the count alone.
struct PurchaseCase {
    int pack;
    int diamondsGained;
    bool granted;  // sound and toast
};

TEST_F(HostBridgeTest, PurchasesArriveOnTheMainThreadAndGrantTheirPack) {
    const std::vector<PurchaseCase> cases{
        {1, 60, true}, {2, 240, true}, {3, 0, false}, {0, 0, false}, {-1, 0, false}};
    for (const PurchaseCase& c : cases) {
        SCOPED_TRACE("pack " + std::to_string(c.pack));
        // A new scene drops the toast of the row before, and the audio record, diamond count and
        // log are reset too, so each row is judged alone.
        scene = runEmptyScene();
        audioBackend().clear();
        Manager::setDiamondNumber(10);
        engine::Log::clear();

        // The report only queues the purchase. The count is still 10 right after it and changes
        // when the next frame runs the queued work.
        engine::HostBridge::reportPurchase(c.pack);
        EXPECT_EQ(Manager::getDiamondNumber(), 10) << "nothing before the main thread runs it";
        engine.stepFrames(1);

        EXPECT_EQ(Manager::getDiamondNumber(), 10 + c.diamondsGained);
        EXPECT_EQ(audioBackend().effectCount("purchase_success.mp3"), c.granted ? 1 : 0);
        EXPECT_EQ(toastTexts(), c.granted ? std::vector<std::string>{"Buy Success!"}
                                          : std::vector<std::string>{});
        // An unknown pack leaves its log line and nothing else. For a granted pack only that one
        // line is counted, so other lines are allowed beside it.
        if (!c.granted) {
            EXPECT_EQ(engine::Log::lines(),
                      std::vector<std::string>{"buySuccess " + std::to_string(c.pack)});
        } else {
            EXPECT_EQ(engine::Log::count("buySuccess " + std::to_string(c.pack)), 1);
        }
    }
}

TEST_F(HostBridgeTest, PurchaseWithSoundsOffGrantsSilently) {
    Manager::setOpenSoundEffect(false);
    // Called directly, so no frame step is needed. Pack 1 takes the default 10 diamonds to 70, and
    // the toast appears although the sound is off.
    buySuccess(1);
    EXPECT_EQ(Manager::getDiamondNumber(), 70);
    EXPECT_TRUE(audioBackend().effects().empty());
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"Buy Success!"});
}

// Kind 1 pays 2 diamonds each time, 10 to 12 to 14. The wait is set to 600 and not added to: 250
// becomes 600, not 850. Both toasts are still on the scene because only a frame or two has passed.
TEST_F(HostBridgeTest, FreeDiamondVideoTwiceGrantsFourAndRestartsTheWait) {
    engine::HostBridge::reportVideoWatched(1);
    engine.stepFrames(1);
    EXPECT_EQ(Manager::getDiamondNumber(), 12);
    EXPECT_EQ(Manager::getLastFreeDiamondNeedTime(), 600.0);

    Manager::setLastFreeDiamondNeedTime(250.0);  // counting down meanwhile
    engine::HostBridge::reportVideoWatched(1);
    engine.stepFrames(1);
    EXPECT_EQ(Manager::getDiamondNumber(), 14);
    EXPECT_EQ(Manager::getLastFreeDiamondNeedTime(), 600.0);
    EXPECT_EQ(toastTexts(),
              (std::vector<std::string>{"You've got 2 diamonds.", "You've got 2 diamonds."}));
    EXPECT_FALSE(Manager::getIsFinishWatchingAds());
}

// A stored count near the int maximum stops there instead of overflowing into a negative one.
TEST_F(HostBridgeTest, GrantsOnTopOfAHugeDiamondCountStopAtTheMaximum) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // Pack 2 adds 240 where only 100 fits, pack 1 then meets a count already full, and the video
    // reward of 2 meets room for 1. All three end at the maximum.
    Manager::setDiamondNumber(kMax - 100);
    buySuccess(2);
    EXPECT_EQ(Manager::getDiamondNumber(), kMax);
    buySuccess(1);
    EXPECT_EQ(Manager::getDiamondNumber(), kMax);
    Manager::setDiamondNumber(kMax - 1);
    finishWatchAD(1);
    EXPECT_EQ(Manager::getDiamondNumber(), kMax);
}

// Kind 2 only raises the flag: no diamonds, no toast and no change to the free-diamond wait. Kinds
// outside 1 and 2 must change none of these.
TEST_F(HostBridgeTest, DialVideoSetsTheFlagOtherKindsDoNothing) {
    for (int kind : {0, 3, -2}) {
        finishWatchAD(kind);
    }
    EXPECT_FALSE(Manager::getIsFinishWatchingAds());
    EXPECT_EQ(Manager::getDiamondNumber(), 10);
    EXPECT_EQ(Manager::getLastFreeDiamondNeedTime(), 0.0);
    EXPECT_TRUE(toastTexts().empty());

    engine::HostBridge::reportVideoWatched(2);
    engine.stepFrames(1);
    EXPECT_TRUE(Manager::getIsFinishWatchingAds());
    EXPECT_EQ(Manager::getDiamondNumber(), 10);
    EXPECT_TRUE(toastTexts().empty());
    engine.stepFrames(60);  // stays set until the dial clears it
    EXPECT_TRUE(Manager::getIsFinishWatchingAds());
}

}  // namespace
}  // namespace game_core_test
