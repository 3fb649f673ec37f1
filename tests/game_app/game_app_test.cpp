// The application object: the launch sequence, and the background and foreground switches with
// the stored music and sound switches.

#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/resources/file_system.h"
#include "engine/scene/scene_runner.h"
#include "engine/scene/view.h"
#include "game/app/game_app.h"
#include "game/core/loading_scene.h"
#include "game/core/manager.h"
#include "game/core/persisted_keys.h"
#include "startup_fixture.h"

namespace startup_test {
namespace {

// Holds a GameApp for each test without launching it, so a test can prepare the view, the window
// or the search paths first and then call the launch itself.
class GameAppTest : public StartupTest {
protected:
    void TearDown() override {
        // The attributes belong to the View class and not to one view, so they would carry over
        // into the next test if they were not put back to their defaults.
        engine::View::setContextAttributes({});
        StartupTest::TearDown();
    }

    GameApp app;
};

TEST_F(GameAppTest, LaunchConfiguresTheRunnerAndRunsTheLoadingScene) {
    engine::SceneRunner& runner = engine::SceneRunner::instance();
    // These values differ from what the launch has to set, so the checks below show that the
    // launch changed them and did not just find them right. The window size is the exception and
    // must survive.
    runner.setDisplayStats(true);
    runner.setAnimationInterval(0.5);
    runner.setWindowSize({360, 640});

    ASSERT_TRUE(app.application().applicationDidFinishLaunching());

    EXPECT_TRUE(runner.isProjection2D());
    ASSERT_NE(runner.getView(), nullptr);
    EXPECT_EQ(runner.getView()->getTitle(), "My Game");
    EXPECT_EQ(runner.getWindowSize(), engine::Size(360, 640)) << "the window keeps its size";
    // The window is half the design size each way, so the two sizes cannot be mistaken for each
    // other.
    EXPECT_EQ(runner.getDesignResolutionSize(), engine::Size(720, 1280));
    EXPECT_FALSE(runner.isDisplayStats());
    EXPECT_EQ(runner.getAnimationInterval(), 1.0 / 60);
    EXPECT_NE(runningLayer<LoadingScene>(), nullptr);
    // The month is counted from 0 and the year from 1900, as in the C library's calendar time:
    // January gives 0 and 2027 - 1900 gives 127.
    EXPECT_TRUE(engine::Log::contains("日期 0,127")) << "1 January 2027";
}

TEST_F(GameAppTest, LaunchKeepsTheViewThePlatformMade) {
    engine::View* view = engine::View::create("platform", {1080, 1920});
    // Set before the launch, which must create a view of its own just when there is none. The
    // check compares pointers, so an equal copy would not pass.
    engine::SceneRunner::instance().setView(view);
    app.application().applicationDidFinishLaunching();
    EXPECT_EQ(engine::SceneRunner::instance().getView(), view);
}

TEST_F(GameAppTest, SearchPathsAreAppendedInOrderAfterTheEnginesOwn) {
    // A folder the engine already searches holds its own copy of a pack file.
    const std::string own = folder.path() + "own";
    // The file has the same name as one in the pack, so both places can answer and the order of
    // the search paths decides.
    folder.write("own/home_bg.jpg", "not a picture");
    engine::FileSystem& files = engine::FileSystem::instance();
    files.addSearchPath(own);

    app.application().applicationDidFinishLaunching();

    // The engine's folder must stay in front. Each entry ends in a slash, including the one that
    // was added without it.
    std::vector<std::string> expected{own + "/"};
    for (const char* path : kSearchPaths) {
        expected.push_back(std::string(ASSET_PACK_DIR) + "/" + path + "/");
    }
    EXPECT_EQ(files.searchPaths(), expected);
    EXPECT_EQ(files.fullPathFor("home_bg.jpg"), own + "/home_bg.jpg") << "found there first";
    // A name that is not in the engine's folder falls through to the pack and is found under csb.
    EXPECT_EQ(files.fullPathFor("LoadingScene.csb"),
              std::string(ASSET_PACK_DIR) + "/csb/LoadingScene.csb");
}

TEST_F(GameAppTest, ContextAttributesGoToTheViewClass) {
    // Called without a launch: the hook works alone and leaves its values on the View class, where
    // a view created later can take them from.
    app.application().initContextAttributes();
    EXPECT_EQ(engine::View::getContextAttributes(), (engine::ContextAttributes{8, 8, 8, 8, 24, 8}));
}

TEST_F(GameAppTest, BackgroundStopsTheMainLoopUntilTheForeground) {
    app.application().applicationDidFinishLaunching();
    engine::Node* probe = engine::Node::create();
    engine.runningScene()->addChild(probe);
    // The probe lives in the loading scene that the launch made current, and its one-second move
    // is still unfinished at each check of this test.
    probe->runAction(engine::MoveBy::create(1.0f, {60, 0}));
    engine.stepFrames(1);
    const float before = probe->getPositionX();
    const std::uint64_t frames = engine::SceneRunner::instance().getFrameCount();

    app.application().applicationDidEnterBackground();
    EXPECT_FALSE(engine::SceneRunner::instance().isAnimating());
    // Thirty steps are asked for, but neither the frame counter nor the probe may advance while
    // the runner is stopped.
    engine.stepFrames(30);
    EXPECT_EQ(engine::SceneRunner::instance().getFrameCount(), frames);
    EXPECT_EQ(probe->getPositionX(), before) << "no action runs in the background";

    app.application().applicationWillEnterForeground();
    EXPECT_TRUE(engine::SceneRunner::instance().isAnimating());
    engine.stepFrames(1);
    // The move goes on from where it stood, so its state was kept and not dropped when the loop
    // stopped.
    EXPECT_GT(probe->getPositionX(), before);
}

// Going to the background pauses both; coming back plays what the stored switches allow. The
// switches themselves are never written by either hook.
struct SwitchCase {
    const char* name;
    bool musicOn;
    bool soundOn;
    friend void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }
};

class GameAppSwitchTest : public GameAppTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(GameAppSwitchTest, ForegroundRestoresWhatTheSwitchesAllow) {
    using State = engine::RecordingAudioBackend::State;
    const SwitchCase& c = GetParam();
    app.application().applicationDidFinishLaunching();
    // Music and effect are started before the switches are stored, so each case has a track and a
    // sound to pause, also the ones that end with a switch off.
    Manager::playMusic(QXMusic::homeMusic);
    // The effect loops, so it cannot run out before the checks, and the returned id is how its
    // state is found again.
    const unsigned loop = Manager::playSoundEffect(QXSoundEffect::scoreAppear, true);
    store().setBool(persisted_keys::kOpenMusic, c.musicOn);
    store().setBool(persisted_keys::kOpenSoundEffect, c.soundOn);
    const int startsBefore = audioBackend().music().starts;

    app.application().applicationDidEnterBackground();
    EXPECT_EQ(audioBackend().music().state, State::Paused);
    EXPECT_EQ(audioBackend().effect(loop)->state, State::Paused);

    app.application().applicationWillEnterForeground();
    const auto& music = audioBackend().music();
    EXPECT_EQ(music.state, c.musicOn ? State::Playing : State::Paused);
    // The track is started anew and not resumed: with the switch on, the number of starts goes up
    // by one. With it off the music stays paused and the number stays the same. The effect keeps
    // its id and is resumed.
    EXPECT_EQ(music.starts, startsBefore + (c.musicOn ? 1 : 0)) << "the track restarts";
    if (c.musicOn) {
        EXPECT_EQ(music.name, "home_music.mp3");
        EXPECT_TRUE(music.loop);
    }
    EXPECT_EQ(audioBackend().effect(loop)->state, c.soundOn ? State::Playing : State::Paused);
    // Reads the switches back after both hooks, so a hook that used them to remember the pause
    // would fail here.
    EXPECT_EQ(Manager::getIsOpenMusic(), c.musicOn);
    EXPECT_EQ(Manager::getIsOpenSoundEffect(), c.soundOn);
}

// All four combinations, since each switch must act on its own: with the music off, the effect
// still has to come back.
INSTANTIATE_TEST_SUITE_P(Switches, GameAppSwitchTest,
                         ::testing::Values(SwitchCase{"BothOn", true, true},
                                           SwitchCase{"MusicOff", false, true},
                                           SwitchCase{"SoundOff", true, false},
                                           SwitchCase{"BothOff", false, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace startup_test
