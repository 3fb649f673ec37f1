// The home screen: its set-up from the stored switches, the check boxes, the buttons and their
// host calls, the play button's press, the social button in each login state, the automatic
// login once per process, a login answered after the screen has gone, the stored login flag,
// the back key, the idle animations and a picture of the screen.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/input/input_dispatcher.h"
#include "engine/services/http_client.h"
#include "engine/services/http_social_agent.h"
#include "engine/testing/main_queue_pump.h"
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "game/core/manager.h"
#include "game/core/resource_names.h"
#include "game/menus/home.h"
#include "game/menus/level_select_game.h"
#include "game/social/facebook_dialog_layer.h"
#include "game/social/facebook_manager.h"
#include "menus_fixture.h"

namespace menus_test {
namespace {

using Touch = engine::Widget::TouchEventType;

constexpr const char* kUser = "1001";

class HomeTest : public MenusTest {
protected:
    // Switches to the home screen as the loading scene and the map do; one frame applies it.
    Home* goHome() {
        Manager::goScene(QXSceneManage::home);
        engine.stepFrames(1);
        Home* home = runningLayer<Home>();
        EXPECT_NE(home, nullptr);
        return home;
    }
    void goToMap() {
        Manager::goScene(QXSceneManage::levelSelect);
        engine.stepFrames(1);
        EXPECT_NE(runningLayer<LevelSelectGame>(), nullptr);
    }
    // The home layer of the running scene (toasts may lie beside it), or nullptr.
    Home* homeLayer() const {
        for (engine::Node* child : engine.runningScene()->getChildren())
            if (auto* home = dynamic_cast<Home*>(child)) return home;
        return nullptr;
    }
    // The social dialogs on the home layer, of any state, oldest first.
    std::vector<FacebookDialogLayer*> socialDialogs() const {
        std::vector<FacebookDialogLayer*> dialogs;
        if (Home* home = homeLayer()) {
            for (engine::Node* child : home->getChildren())
                if (auto* dialog = dynamic_cast<FacebookDialogLayer*>(child))
                    dialogs.push_back(dialog);
        }
        return dialogs;
    }
    // The states of the dialogs open on the home layer.
    std::vector<facebookState> openDialogs() const {
        std::vector<facebookState> states;
        for (FacebookDialogLayer* dialog : socialDialogs())
            states.push_back(dialog->getDialogState());
        return states;
    }
    // Taps the confirm button of the newest social dialog on the home layer.
    bool tapConfirm() {
        const std::vector<FacebookDialogLayer*> dialogs = socialDialogs();
        if (dialogs.empty() || !dialogs.back()->getConfirmButton()) return false;
        engine.tap(dialogs.back()->getConfirmButton());
        return true;
    }
    bool socialButtonShows(const char* frame) const {
        const engine::Picture& normal =
            find<engine::Button>("bg/facebookButton")->pictureFor(engine::Button::State::normal);
        return normal.ref() == engine::PictureRef::frame(frame);
    }
    int clicks() { return timesPlayed(QXSoundEffect::buttonClick); }
    const engine::RecordingAudioBackend::Music& music() { return platform.audio().music(); }
    engine::ScriptedSocialAgent& agent = platform.social();
    FacebookManager* social = FacebookManager::getInstance();
};

TEST_F(HomeTest, SetsUpFromTheStoredSwitchesAndAsksForTheAdvertisementBar) {
    Manager::setOpenMusic(false);
    goHome();
    EXPECT_TRUE(find<engine::CheckBox>("bg/musicCheckBox")->isSelected());
    EXPECT_FALSE(find<engine::CheckBox>("bg/soundEffectCheckBox")->isSelected());
    EXPECT_EQ(Manager::getCurrentMusicFile(), "home_music.mp3");
    EXPECT_NE(music().state, engine::RecordingAudioBackend::State::Playing);
    EXPECT_FLOAT_EQ(music().volume, Home::kMusicVolume);
    EXPECT_EQ(host.callCount("showAdsBar"), 1);
    EXPECT_TRUE(socialButtonShows(Home::kLoginNormalFrame));
    EXPECT_EQ(clicks(), 0);
    engine.stepSeconds(1.0);
    screenshot("home_music_off.png");

    // Unticking switches the music on: the current track from its start, and the click.
    engine.tap(find("bg/musicCheckBox"));
    EXPECT_TRUE(Manager::getIsOpenMusic());
    EXPECT_EQ(music().name, "home_music.mp3");
    EXPECT_EQ(music().state, engine::RecordingAudioBackend::State::Playing);
    EXPECT_EQ(music().starts, 1);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(HomeTest, TheSoundBoxClicksOnlyWhenSwitchingSoundsBackOn) {
    goHome();
    engine::Node* box = find("bg/soundEffectCheckBox");
    engine.tap(box);
    EXPECT_FALSE(Manager::getIsOpenSoundEffect());
    EXPECT_EQ(clicks(), 0);
    engine.tap(box);
    EXPECT_TRUE(Manager::getIsOpenSoundEffect());
    EXPECT_EQ(clicks(), 1);

    engine.tap(find("bg/musicCheckBox"));  // ticked: music off, silently
    EXPECT_FALSE(Manager::getIsOpenMusic());
    EXPECT_EQ(music().state, engine::RecordingAudioBackend::State::Paused);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(HomeTest, TheHostButtonsClickAndCallTheHost) {
    struct Case {
        const char* button;
        const char* hostMethod;
    };
    goHome();
    int played = 0;
    for (Case c : {Case{"bg/rankingListButton", "showList"}, Case{"bg/rButton", "openSelfComment"},
                   Case{"bg/moveGamesButton", "moreGame"}}) {
        host.clearCalls();
        ASSERT_TRUE(tap(c.button)) << c.button;
        EXPECT_EQ(host.calls(), (std::vector<engine::RecordingHost::Call>{{c.hostMethod, "()V"}}))
            << c.button;
        EXPECT_EQ(clicks(), ++played) << c.button;
    }
    EXPECT_NE(runningLayer<Home>(), nullptr);
}

TEST_F(HomeTest, PlayShrinksWhilePressedPulsesAgainWhenCancelledAndGoesToTheMap) {
    goHome();
    auto* play = find<engine::Button>("bg/playButton");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->getNumberOfRunningActions(), 1u);
    engine.stepSeconds(0.5);
    EXPECT_GT(play->getScale(), 1.0f);

    const engine::Vec2 centre = engine.centreOf(play);
    engine.touchDown(centre);
    engine.stepFrames(1);
    EXPECT_EQ(play->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(play->getScale(), Home::kPlayPressedScale);
    engine.touchMove({centre.x, centre.y + 400});
    engine.touchUp({centre.x, centre.y + 400});  // let go elsewhere: cancelled
    engine.stepFrames(2);
    EXPECT_EQ(play->getNumberOfRunningActions(), 1u);
    EXPECT_NE(runningLayer<Home>(), nullptr);
    EXPECT_EQ(clicks(), 0);

    ASSERT_TRUE(tap("bg/playButton"));
    engine.stepFrames(1);
    EXPECT_NE(runningLayer<LevelSelectGame>(), nullptr);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(HomeTest, TheDecorationsRunTheirIdleAnimations) {
    goHome();
    engine::Node* light = find("bg/lightEffectSp");
    engine::Node* pink = find("bg/pinkMonsterSp");
    engine::Node* blue = find("bg/blueMonsterSp");
    engine::Node* title = find("bg/titleSp");
    const float pinkY = pink->getPositionY();
    const float blueY = blue->getPositionY();
    engine.stepSeconds(1.0);
    EXPECT_NEAR(light->getRotation(), 60, 0.5);  // +30 degrees every 0.5 s
    EXPECT_NEAR(pink->getPositionY() - pinkY, 67.0 / 3, 0.5);
    EXPECT_NEAR(blue->getPositionY() - blueY, 33, 0.5);
    EXPECT_NEAR(title->getScale(), 1.05, 0.01);
    engine.stepSeconds(1.0);
    EXPECT_NEAR(blue->getPositionY(), blueY, 0.5);  // up in 1 s, down in 1 s
}

// What a tap on the social button leads to, in each login state.
struct SocialCase {
    const char* name;
    bool loggedIn;
    bool rewardDue;
    int loginReply;  // scripted for a login the tap starts; -2: none scripted
    int logins;      // login requests the agent saw
    std::vector<facebookState> dialogs;
    bool loggedInAfter;
    const char* buttonFrame;

    friend void PrintTo(const SocialCase& c, std::ostream* out) { *out << c.name; }
};

constexpr int kNoReply = -2;

const SocialCase kSocialCases[] = {
    {"LoggedOutWithTheRewardDueOffersTheConnection",
     false,
     true,
     kNoReply,
     0,
     {facebookState::connect},
     false,
     Home::kLoginNormalFrame},
    {"LoggedOutLogsInDirectlyAndOpensTheConnectedDialog",
     false,
     false,
     engine::kSocialSuccess,
     1,
     {facebookState::connected},
     true,
     Home::kLogoutNormalFrame},
    {"LoggedInAsksWhetherToLogOut",
     true,
     false,
     kNoReply,
     0,
     {facebookState::logout},
     true,
     Home::kLogoutNormalFrame},
    {"AFailedLoginOpensNothing", false, false, 1, 1, {}, false, Home::kLoginNormalFrame},
};

class HomeSocialButton : public HomeTest, public ::testing::WithParamInterface<SocialCase> {};

TEST_P(HomeSocialButton, Tap) {
    const SocialCase& c = GetParam();
    agent.setLoggedIn(c.loggedIn, kUser);
    Manager::setIsFirstTimeLoginFacebook(c.rewardDue);
    if (c.loginReply != kNoReply) agent.scriptLogin(c.loginReply, "reply", kUser);
    goHome();

    ASSERT_TRUE(tap("bg/facebookButton"));
    engine.stepFrames(2);  // the reply, then the button's pictures
    EXPECT_EQ(static_cast<int>(agent.loginPermissions().size()), c.logins);
    EXPECT_EQ(openDialogs(), c.dialogs);
    EXPECT_EQ(social->isLoggedIn(), c.loggedInAfter);
    EXPECT_TRUE(socialButtonShows(c.buttonFrame));
    EXPECT_EQ(clicks(), 1);
    if (c.logins > 0) {
        EXPECT_EQ(Manager::getIsFacebookLoggedInLastTime(), c.loggedInAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(States, HomeSocialButton, ::testing::ValuesIn(kSocialCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A new player's way through the dialogs: the offer, its confirm's login with the reward, the
// connected dialog through the hook, and back out through the logout question.
TEST_F(HomeTest, FromTheOfferThroughTheConnectedDialogToTheLogout) {
    agent.scriptLogin(engine::kSocialSuccess, "ok", kUser);
    goHome();
    ASSERT_TRUE(tap("bg/facebookButton"));
    ASSERT_EQ(openDialogs(), std::vector<facebookState>{facebookState::connect});
    engine.stepSeconds(1.2);  // opened
    ASSERT_TRUE(tapConfirm());
    engine.stepSeconds(0.4);  // the reply, and the offer's close-out
    EXPECT_TRUE(social->isLoggedIn());
    EXPECT_EQ(Manager::getDiamondNumber(), 20);
    EXPECT_EQ(openDialogs(), std::vector<facebookState>{facebookState::connected});
    EXPECT_TRUE(socialButtonShows(Home::kLogoutNormalFrame));
    engine.stepSeconds(1.2);
    ASSERT_TRUE(tapConfirm());
    engine.stepSeconds(0.4);
    EXPECT_TRUE(openDialogs().empty());

    ASSERT_TRUE(tap("bg/facebookButton"));
    ASSERT_EQ(openDialogs(), std::vector<facebookState>{facebookState::logout});
    engine.stepSeconds(1.2);
    ASSERT_TRUE(tapConfirm());
    engine.stepSeconds(0.4);
    EXPECT_FALSE(social->isLoggedIn());
    EXPECT_FALSE(Manager::getIsFacebookLoggedInLastTime());
    EXPECT_TRUE(openDialogs().empty());
    EXPECT_TRUE(socialButtonShows(Home::kLoginNormalFrame));
    EXPECT_EQ(agent.loginPermissions().size(), 1u);
}

// The agent that speaks HTTP, to an address where nothing listens, for the length of a scope.
class OfflineAgent {
public:
    OfflineAgent() { engine::SocialAgent::setCurrent(&agent_); }
    ~OfflineAgent() { engine::SocialAgent::setCurrent(previous_); }
    bool repliesHandled() {
        return engine::testing::pumpUntil([&] { return client_.pendingCount() == 0; });
    }

private:
    engine::SocialAgent* previous_ = &engine::SocialAgent::current();
    engine::HttpClient client_;
    engine::HttpSocialAgent agent_{client_, "http://127.0.0.1:1", "token"};
};

TEST_F(HomeTest, OfflineTheSocialButtonsLoginFailsQuietly) {
    OfflineAgent offline;
    Manager::setIsFirstTimeLoginFacebook(false);
    Manager::setFacebookLoggedInLastTime(true);
    goHome();  // the automatic login goes out and fails
    ASSERT_TRUE(offline.repliesHandled());
    EXPECT_FALSE(Manager::getIsFacebookLoggedInLastTime());

    ASSERT_TRUE(tap("bg/facebookButton"));
    ASSERT_TRUE(offline.repliesHandled());
    engine.stepFrames(1);
    EXPECT_FALSE(social->isLoggedIn());
    EXPECT_TRUE(openDialogs().empty());
    EXPECT_TRUE(socialButtonShows(Home::kLoginNormalFrame));
    EXPECT_EQ(clicks(), 1);
}

TEST_F(HomeTest, TheAutomaticLoginRunsOncePerProcessAndOpensNoDialog) {
    Manager::setFacebookLoggedInLastTime(true);
    agent.scriptLogin(engine::kSocialSuccess, "ok", kUser);
    goHome();
    EXPECT_EQ(agent.loginPermissions().size(), 1u);
    engine.stepFrames(2);
    EXPECT_TRUE(social->isLoggedIn());
    EXPECT_TRUE(openDialogs().empty());
    EXPECT_FALSE(Home::isAutoLoginPending());

    // Logged out behind the game's back; the second visit of the run does not try again.
    agent.setLoggedIn(false);
    goToMap();
    goHome();
    EXPECT_EQ(agent.loginPermissions().size(), 1u);

    // The next run does.
    restartProcess();
    agent.scriptLogin(engine::kSocialSuccess, "ok", kUser);
    goHome();
    EXPECT_EQ(agent.loginPermissions().size(), 2u);
}

TEST_F(HomeTest, WithoutALoginLastTimeNoAutomaticLoginAndThePendingOneStays) {
    goHome();
    EXPECT_TRUE(agent.loginPermissions().empty());
    EXPECT_TRUE(Home::isAutoLoginPending());
}

// The flag the next run's automatic login reads is stored with the login's outcome, not by the
// screen on show: leaving home while the login is on its way keeps it.
TEST_F(HomeTest, AnAutomaticLoginAnsweredAfterLeavingHomeStillStoresTheLogin) {
    Manager::setFacebookLoggedInLastTime(true);
    agent.holdReplies();
    agent.scriptLogin(engine::kSocialSuccess, "ok", kUser);
    goHome();
    engine.stepFrames(10);
    EXPECT_TRUE(Manager::getIsFacebookLoggedInLastTime());
    goToMap();
    ASSERT_TRUE(agent.releaseHeld(0));
    engine.stepFrames(1);
    EXPECT_TRUE(social->isLoggedIn());
    EXPECT_TRUE(Manager::getIsFacebookLoggedInLastTime());

    social->logout();
    EXPECT_FALSE(Manager::getIsFacebookLoggedInLastTime());
}

// The social button's login sets a hook that adds a dialog to the home layer; answered after the
// screen has been replaced and freed, it must not reach it.
TEST_F(HomeTest, ALoginAnsweredAfterHomeHasGoneOpensNoDialog) {
    Manager::setIsFirstTimeLoginFacebook(false);
    agent.holdReplies();
    agent.scriptLogin(engine::kSocialSuccess, "ok", kUser);
    engine::WeakRef<Home> home = goHome();
    ASSERT_TRUE(tap("bg/facebookButton"));
    ASSERT_EQ(agent.heldReplies(), std::vector<std::string>{"login"});
    EXPECT_TRUE(static_cast<bool>(social->loginSuccessCallback));

    goToMap();
    engine.stepFrames(1);
    EXPECT_FALSE(home);
    EXPECT_FALSE(static_cast<bool>(social->loginSuccessCallback));

    ASSERT_TRUE(agent.releaseHeld(0));
    engine.stepFrames(2);
    EXPECT_TRUE(social->isLoggedIn());
    for (engine::Node* child : engine.runningScene()->getChildren())
        EXPECT_EQ(dynamic_cast<FacebookDialogLayer*>(child), nullptr);
}

TEST_F(HomeTest, TheBackKeyGoesToTheHost) {
    goHome();
    engine.releaseKey(engine::KeyCode::other);
    engine.stepFrames(1);
    EXPECT_EQ(host.callCount("backClick"), 0);
    engine.pressBack();
    engine.stepFrames(1);
    EXPECT_EQ(host.callCount("backClick"), 1);
    EXPECT_NE(runningLayer<Home>(), nullptr);

    goToMap();  // the listener went with the screen
    engine.pressBack();
    engine.stepFrames(1);
    EXPECT_EQ(host.callCount("backClick"), 1);
}

TEST_F(HomeTest, Picture) {
    goHome();
    engine.stepSeconds(1.5);
    screenshot("home.png");
    agent.setLoggedIn(true, kUser);
    ASSERT_TRUE(tap("bg/facebookButton"));
    engine.stepSeconds(1.5);
    screenshot("home_logout_question.png");
}

}  // namespace
}  // namespace menus_test
