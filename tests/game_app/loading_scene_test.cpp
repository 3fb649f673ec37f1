// The loading scene: its 36 loads, the wait for every completion, the frame that registers the
// sheets and preloads the audio, and the switch to the home screen 40 frames later with the
// host asked for the home advertisement right before it.

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/base/main_queue.h"
#include "engine/resources/loader_thread.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/scene_runner.h"
#include "engine/scene/sprite.h"
#include "engine/services/host_bridge.h"
#include "game/core/loading_scene.h"
#include "game/core/resource_names.h"
#include "game/menus/home.h"
#include "startup_fixture.h"

namespace startup_test {
namespace {

// Holds the scene's load requests until the test delivers their completions.
struct PendingLoad {
    std::string file;
    // Calls the scene's own completion callback with a made-up result, so it can be posted like
    // any other main-thread task.
    std::function<void()> complete;
};

// Puts collecting functions in place of the two loaders, so no file is read and the test alone
// decides when, in what order and whether a load completes.
class LoadingSceneTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        addPackSearchPaths();
        LoadingScene::AsyncLoads loads;
        loads.texture = [this](const std::string& file,
                               std::function<void(engine::Texture*)> done) {
            // The callback is captured by value because it is called long after the request has
            // returned. The texture it delivers is null: the scene counts completions and does not
            // depend on the texture.
            pending.push_back({file, [done] { done(nullptr); }});
        };
        loads.armature = [this](const std::string& file, std::function<void(float)> done) {
            pending.push_back({file, [done] { done(1.0f); }});
        };
        // The loads are set on the class and not on a scene, so this has to come before a test
        // creates its scene.
        LoadingScene::setAsyncLoads(loads);
    }

    LoadingScene* start() {
        engine.runScene(LoadingScene::createScene());
        return runningLayer<LoadingScene>();
    }

    // Posts the completions of these requests to the main-thread queue, as the loaders do; they
    // arrive in the next frame.
    void deliver(const std::vector<std::size_t>& indices) {
        // The indices are positions in the order of the requests. The entry stays in pending after
        // it is posted, so the indices of the others do not shift.
        for (std::size_t i : indices) engine::MainQueue::instance().post(pending[i].complete);
    }

    bool sheetsRegistered() const {
        // One sheet of the table stands for all of them here; the test of the sheets themselves
        // goes through the whole table.
        return engine::SpriteFrameCache::instance().isSheetLoaded("award_material.plist");
    }

    std::vector<PendingLoad> pending;
};

// Gives 0 to kLoadCount - 1, that is 0 to 35: every request once and in table order.
std::vector<std::size_t> allIndices() {
    std::vector<std::size_t> indices(LoadingScene::kLoadCount);
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = i;
    return indices;
}

TEST_F(LoadingSceneTest, StartsTheThirtySixLoadsInTableOrderAndTurnsTheIcon) {
    start();
    std::vector<std::string> expected;
    for (const char* base : LoadingScene::materialNames)
        expected.push_back(std::string(base) + "png");
    for (const char* file : LoadingScene::armatureFileNames) expected.push_back(file);
    for (const char* file : LoadingScene::backgroundFileNames) expected.push_back(file);
    std::vector<std::string> requested;
    for (const PendingLoad& load : pending) requested.push_back(load.file);
    EXPECT_EQ(requested, expected);
    // Three fixed names back up the comparison, which is itself built from the scene's tables and
    // would follow a mistake made there.
    EXPECT_EQ(requested.front(), "award_material.png");
    EXPECT_EQ(requested[18], "gameEffect.ExportJson");
    EXPECT_EQ(requested.back(), "level_select_snowfield_bg_3.jpg");

    auto* icon = engine.find<engine::Sprite>("bg/loadingSp", engine::PathStart::anywhere);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getNumberOfRunningActions(), 1);
    EXPECT_TRUE(engine::HeadlessEngine::missingAssets().empty());
}

TEST_F(LoadingSceneTest, IconStepsThroughItsFiveFramesEveryHalfSecond) {
    start();
    auto* icon = engine.find<engine::Sprite>("bg/loadingSp", engine::PathStart::anywhere);
    ASSERT_NE(icon, nullptr);
    // Checked in the middle of each half second, through one whole cycle and into the next.
    const int expectedFrames[] = {0, 1, 2, 3, 4, 0, 1};
    // Starting a quarter of a second in keeps each sample away from the moment of a change. The
    // samples fall at 0.25, 0.75 and so on. The sixth, at 2.75 s, is in the sixth half second and
    // so shows frame 0 again.
    engine.stepSeconds(0.25);
    for (int frame : expectedFrames) {
        const std::string name = "loading_icon0" + std::to_string(frame) + ".png";
        const engine::SpriteFrame* shown =
            engine::SpriteFrameCache::instance().findSpriteFrame(name);
        ASSERT_NE(shown, nullptr) << name;
        EXPECT_TRUE(icon->isFrameDisplayed(shown)) << name;
        engine.stepSeconds(0.5);
    }
}

// Completions in table order, reversed, shuffled, spread over frames: the count is all that
// matters, and the switch follows 40 frames after the frame that saw the last one.
struct DeliveryCase {
    const char* name;
    // A fixed seed, so a failing order comes back on the next run.
    unsigned shuffleSeed;  // 0: keep the order
    bool reversed;
    int perFrame;  // completions delivered each frame
    friend void PrintTo(const DeliveryCase& c, std::ostream* out) { *out << c.name; }
};

class LoadingSceneDeliveryTest : public LoadingSceneTest,
                                 public ::testing::WithParamInterface<DeliveryCase> {};

TEST_P(LoadingSceneDeliveryTest, SwitchesToHomeFortyFramesAfterTheLastCompletion) {
    const DeliveryCase& delivery = GetParam();
    LoadingScene* loading = start();
    ASSERT_NE(loading, nullptr);
    std::vector<std::size_t> order = allIndices();
    if (delivery.reversed) std::reverse(order.begin(), order.end());
    if (delivery.shuffleSeed != 0) {
        std::shuffle(order.begin(), order.end(), std::mt19937(delivery.shuffleSeed));
    }

    // Hands out the completions in batches, one batch a frame. With 5 a frame, 36 loads take 8
    // frames: seven full batches and a last one of a single load, which min cuts to size.
    for (std::size_t next = 0; next < order.size();) {
        std::size_t end =
            std::min(order.size(), next + static_cast<std::size_t>(delivery.perFrame));
        deliver({order.begin() + static_cast<long>(next), order.begin() + static_cast<long>(end)});
        next = end;
        engine.stepFrames(1);
        // Checked after each batch but the last: until every load is in, nothing is registered and
        // the frame count stays at 0.
        if (next < order.size()) {
            EXPECT_FALSE(sheetsRegistered()) << "registered with only " << next << " loads done";
            EXPECT_EQ(loading->getFrameCount(), 0);
        }
    }
    // The frame that delivered the last completion registered the sheets and the audio.
    EXPECT_EQ(loading->getLoadedCount(), LoadingScene::kLoadCount);
    EXPECT_TRUE(sheetsRegistered());
    // The frame that sees the last completion already counts as the first.
    EXPECT_EQ(loading->getFrameCount(), 1);

    // These 39 steps bring the count to 40, and the loading scene still runs. The next step asks
    // for the advertisement and switches, 40 frames after the one with the last completion.
    engine.stepFrames(LoadingScene::kSwitchFrame - 1);
    EXPECT_EQ(host.callCount("showAdsInHome"), 0);
    EXPECT_EQ(runningLayer<LoadingScene>(), loading);

    engine.stepFrames(1);
    EXPECT_EQ(host.callCount("showAdsInHome"), 1);
    EXPECT_NE(runningLayer<Home>(), nullptr);

    // Another 120 frames would bring out a request that is repeated after the switch.
    engine.stepFrames(120);
    EXPECT_EQ(host.callCount("showAdsInHome"), 1) << "asked for once per run";
    // Then the home screen asks for its advertisement bar.
    EXPECT_EQ(host.calls(), (std::vector<engine::RecordingHost::Call>{{"showAdsInHome", "()V"},
                                                                      {"showAdsBar", "()V"}}));
}

// The first two cases deliver all 36 at once, where the order within a frame is the one
// difference. The other two spread the loads over 36 and 8 frames.
INSTANTIATE_TEST_SUITE_P(Orders, LoadingSceneDeliveryTest,
                         ::testing::Values(DeliveryCase{"AllInOneFrame", 0, false, 36},
                                           DeliveryCase{"ReversedInOneFrame", 0, true, 36},
                                           DeliveryCase{"ShuffledOnePerFrame", 7, false, 1},
                                           DeliveryCase{"ShuffledFivePerFrame", 99, false, 5}),
                         [](const ::testing::TestParamInfo<DeliveryCase>& testInfo) {
                             return testInfo.param.name;
                         });

TEST_F(LoadingSceneTest, RegistersEverySheetAndPreloadsTheAudioInTableOrder) {
    start();
    deliver(allIndices());
    engine.stepFrames(1);

    for (const char* base : LoadingScene::materialNames) {
        EXPECT_TRUE(engine::SpriteFrameCache::instance().isSheetLoaded(std::string(base) + "plist"))
            << base;
    }
    // Music comes first and the sound effects after it. Comparing vectors checks the order and
    // would also show a file preloaded twice.
    std::vector<std::string> expected(musicFileNames.begin(), musicFileNames.end());
    expected.insert(expected.end(), soundEffectFileNames.begin(), soundEffectFileNames.end());
    EXPECT_EQ(audioBackend().preloaded(), expected);
    EXPECT_TRUE(engine::HeadlessEngine::missingAssets().empty());
}

TEST_F(LoadingSceneTest, OneLoadThatNeverArrivesKeepsTheSceneWaiting) {
    LoadingScene* loading = start();
    std::vector<std::size_t> order = allIndices();
    const std::size_t withheld = 20;  // an armature file
    // Erased from the order to deliver and not from pending, so index 20 can still be delivered
    // later on.
    order.erase(order.begin() + static_cast<long>(withheld));
    deliver(order);
    // Ten seconds are far more than the 40 frames of the switch, so a scene that went by time and
    // not by the count would have moved on.
    engine.stepSeconds(10);

    EXPECT_EQ(loading->getLoadedCount(), LoadingScene::kLoadCount - 1);
    EXPECT_EQ(runningLayer<LoadingScene>(), loading);
    EXPECT_FALSE(sheetsRegistered());
    EXPECT_TRUE(host.calls().empty());
    EXPECT_EQ(engine.find("bg/loadingSp", engine::PathStart::anywhere)->getNumberOfRunningActions(),
              1)
        << "still turning";

    deliver({withheld});
    // One step to deliver the last completion, which is counted as frame 1, and 40 more to reach
    // the switch.
    engine.stepFrames(LoadingScene::kSwitchFrame + 1);
    EXPECT_NE(runningLayer<Home>(), nullptr);
    EXPECT_EQ(host.callCount("showAdsInHome"), 1);
}

TEST_F(LoadingSceneTest, AsksForTheAdvertisementBeforeTheSwitchIsRequested) {
    engine::HostMethodTable table;
    bool askedWhileLoading = false;
    // The method looks at the runner at the moment it is called. No next scene may be set yet and
    // the loading scene must still be running; once the switch has been made, that order could no
    // longer be seen.
    table.addMethod("showAdsInHome", std::function<void()>([&] {
                        engine::SceneRunner& runner = engine::SceneRunner::instance();
                        askedWhileLoading = runner.getNextScene() == nullptr &&
                                            runningLayer<LoadingScene>() != nullptr;
                    }));
    // Takes the place of the fixture's recording host before the scene starts, so the request
    // arrives at the table.
    engine::HostBridge::setInstance(&table);
    start();
    deliver(allIndices());
    engine.stepFrames(LoadingScene::kSwitchFrame + 1);
    EXPECT_TRUE(askedWhileLoading);
    EXPECT_NE(runningLayer<Home>(), nullptr);
}

TEST_F(LoadingSceneTest, CompletionsAfterTheSceneHasGoneAreDropped) {
    start();
    // The scene is replaced while all 36 completions are outstanding. Their callbacks still run
    // when they are delivered, and must do nothing for a scene that has gone.
    engine.runScene(engine::Scene::create());
    deliver(allIndices());
    // One step more than the 41 that a living scene needs to reach the home screen.
    engine.stepFrames(LoadingScene::kSwitchFrame + 2);
    EXPECT_EQ(runningLayer<Home>(), nullptr);
    EXPECT_TRUE(host.calls().empty());
}

// The real loaders against the asset pack: every file is there and the scene reaches the home
// screen.
TEST_F(StartupTest, LoadingSceneLoadsThePackAndReachesHome) {
    addPackSearchPaths();
    engine.runScene(LoadingScene::createScene());
    // The limit of 600 frames, ten seconds of game time, lets the test fail instead of running on
    // when the home screen is never reached.
    for (int frame = 0; frame < 600 && !runningLayer<Home>(); ++frame) {
        engine.stepFrames(1);
        // Both waits hold the test until the loader threads are done, so the result does not hang
        // on the speed of the disk. The completions then arrive in a following frame.
        engine::TextureCache::instance().waitForPendingLoads();
        engine::LoaderThread::instance().waitUntilIdle();
    }
    EXPECT_NE(runningLayer<Home>(), nullptr);
    // One log line for each load: 29 textures and 7 armatures make the 36.
    EXPECT_EQ(engine::HeadlessEngine::logCount("png"), 29);
    EXPECT_EQ(engine::HeadlessEngine::logCount("armture"), 7);
    EXPECT_TRUE(engine::SpriteFrameCache::instance().findSpriteFrame("loading_icon04.png"));
    EXPECT_EQ(engine::HeadlessEngine::missingAssets(), std::vector<std::string>{});
}

}  // namespace
}  // namespace startup_test
