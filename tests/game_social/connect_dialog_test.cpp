// The connect dialog: what each state shows, what its confirm and close buttons do in each state
// and login state (as one table), the buttons' silence, and a touch that does not end on a button.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/social/facebook_dialog_layer.h"
#include "social_fixture.h"

namespace game_social_test {
namespace {

// Opens the dialog in a running scene, lets its pop-in finish, then presses its buttons by node
// path or sends touches at coordinates. What a press did is read from the agent's login and logout
// records, the toasts and the list of played effects. A weak reference tells whether the dialog
// still exists after its close-out. Tests get their dialog from open(), which relies on the sprite
// frames that SetUp has loaded.
constexpr double kOpenSeconds = 1.2;    // the pop-in and both pulses are over
constexpr double kCloseSeconds = 0.35;  // the close-out is over

class ConnectDialogTest : public SocialTest {
protected:
    // The base set-up runs first and the base tear-down last, so the frames load and the asset
    // check runs while the shared fixture is up. A failed ASSERT here makes GoogleTest skip the
    // test body.
    void SetUp() override {
        SocialTest::SetUp();
        ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile(
            "facebook_dialog_material.plist"));
    }
    void TearDown() override {
        // The streamed front() is evaluated only when the expectation fails, that is, when the
        // list has at least one entry.
        EXPECT_TRUE(engine.missingAssets().empty()) << engine.missingAssets().front();
        SocialTest::TearDown();
    }
    // Returns null, with a failure recorded, if creation fails. ASSERT cannot be used in a
    // function that returns a value, so each caller asserts on the result itself.
    FacebookDialogLayer* open(facebookState state) {
        FacebookDialogLayer* dialog = FacebookDialogLayer::create(state);
        EXPECT_NE(dialog, nullptr);
        if (dialog) engine.runningScene()->addChild(dialog, 0);
        // Kept beside the raw pointer because it can still be asked after the dialog is destroyed.
        dialogRef = dialog;
        engine.stepSeconds(kOpenSeconds);
        return dialog;
    }
    bool tap(const char* path) { return engine.tap(path, engine::PathStart::anywhere); }
    int soundsPlayed() { return static_cast<int>(platform.audio().effects().size()); }

    engine::WeakRef<FacebookDialogLayer> dialogRef;
};

TEST_F(ConnectDialogTest, EachStateShowsItsSentenceAndOnlyTheOfferItsTitle) {
    struct Case {
        facebookState state;
        const char* text;
        bool title;
    };
    for (Case c :
         {Case{facebookState::connect,
               "The first time you connect to facebook you will get 10 diamonds.", true},
          Case{facebookState::connected,
               "You have already connect  to facebook, have fun with your friends.", false},
          Case{facebookState::logout, "Are you sure to logout the facebook?", false}}) {
        // The enum's number labels failures and gives each state a screenshot name of its own, so
        // no pass overwrites another's picture.
        const int value = static_cast<int>(c.state);
        FacebookDialogLayer* dialog = open(c.state);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(
            engine.find<engine::Text>("bg/contentText", engine::PathStart::anywhere)->getString(),
            c.text)
            << value;
        EXPECT_EQ(
            engine.find<engine::Sprite>("bg/titleSp", engine::PathStart::anywhere)->isVisible(),
            c.title)
            << value;
        // Exact equality is meant: a pulse still running, or one that ends just beside 1, fails
        // here.
        EXPECT_EQ(dialog->getRootNode()->getScale(), 1.0f) << value;
        std::filesystem::create_directories(SCREENSHOT_DIR);
        EXPECT_TRUE(engine::renderToPng(
            *engine.runningScene(),
            std::string(SCREENSHOT_DIR) + "/connect_dialog_" + std::to_string(value) + ".png"));
        // Takes this pass's dialog out of the scene, so that the next pass's "bg/..." lookups,
        // which may start anywhere, cannot find the old one.
        dialog->removeFromParent(true);
    }
}

struct ButtonCase {
    const char* name;
    facebookState state;
    bool loggedIn;
    const char* button;
    int logins;   // login requests the agent saw
    int logouts;  // logouts the agent saw
    std::vector<std::string> toasts;

    // GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its
    // raw bytes.
    friend void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.name; }
};

// The first two rows differ only in the login state: the same confirm press gives one login
// request when logged out and none when logged in. Only the logout confirm expects a toast.
const ButtonCase kButtonCases[] = {
    {"ConnectConfirmLogsIn", facebookState::connect, false, "bg/confirmButton", 1, 0, {}},
    {"ConnectConfirmWhileLoggedInOnlyCloses",
     facebookState::connect,
     true,
     "bg/confirmButton",
     0,
     0,
     {}},
    {"ConnectedConfirmCloses", facebookState::connected, true, "bg/confirmButton", 0, 0, {}},
    {"LogoutConfirmLogsOut",
     facebookState::logout,
     true,
     "bg/confirmButton",
     0,
     1,
     {"Logout Success."}},
    {"ConnectCloseDoesNothingElse", facebookState::connect, false, "bg/closeButton", 0, 0, {}},
    {"ConnectedCloseDoesNothingElse", facebookState::connected, true, "bg/closeButton", 0, 0, {}},
    {"LogoutCloseKeepsTheLogin", facebookState::logout, true, "bg/closeButton", 0, 0, {}},
};

// ConnectDialogTest already derives from the GoogleTest base class, so only the parameter
// interface is added; TestWithParam would bring in that base a second time.
class ConnectDialogButtons : public ConnectDialogTest,
                             public ::testing::WithParamInterface<ButtonCase> {};

// The button acts at once, silently, and the dialog is gone after its close-out.
TEST_P(ConnectDialogButtons, ActAndClose) {
    const ButtonCase& c = GetParam();
    agent.setLoggedIn(c.loggedIn, kMe);
    FacebookDialogLayer* dialog = open(c.state);
    ASSERT_NE(dialog, nullptr);

    ASSERT_TRUE(tap(c.button));
    // Counted before the close-out is stepped, so an action put off until the dialog had gone
    // would fail.
    EXPECT_EQ(static_cast<int>(agent.loginPermissions().size()), c.logins);
    EXPECT_EQ(agent.logoutCount(), c.logouts);
    EXPECT_TRUE(dialog->isClosing());
    engine.stepSeconds(kCloseSeconds);
    // Asks the weak reference, since the raw pointer dangles once the dialog is destroyed.
    EXPECT_FALSE(dialogRef);
    EXPECT_EQ(toastTexts(), c.toasts);
    EXPECT_EQ(soundsPlayed(), 0);
}

// The row name becomes the end of the test's name, as in
// States/ConnectDialogButtons.ActAndClose/LogoutConfirmLogsOut. Names must therefore be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(States, ConnectDialogButtons, ::testing::ValuesIn(kButtonCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ConnectDialogTest, ATouchThatDoesNotEndOnAButtonDoesNothing) {
    FacebookDialogLayer* dialog = open(facebookState::connect);
    ASSERT_NE(dialog, nullptr);
    // Taken after open(), when the pop-in no longer changes the button's place or size.
    const engine::Vec2 confirm = engine.centreOf(dialog->getConfirmButton());

    engine.touchDown(confirm);  // pressed, then dragged off and let go elsewhere
    engine.stepFrames(1);
    engine.touchMove({confirm.x, confirm.y - 300});
    engine.stepFrames(1);
    engine.touchUp({confirm.x, confirm.y - 300});
    engine.stepFrames(1);
    engine.tap({40, 40});  // on the shade
    // Waits as long as a real close-out takes; a dialog that had wrongly begun to close would be
    // gone by the next check.
    engine.stepSeconds(kCloseSeconds);

    EXPECT_TRUE(dialogRef);
    EXPECT_FALSE(dialog->isClosing());
    EXPECT_TRUE(agent.loginPermissions().empty());
    EXPECT_EQ(soundsPlayed(), 0);
}

TEST_F(ConnectDialogTest, ASecondPressDuringTheCloseOutDoesNotLogInTwice) {
    FacebookDialogLayer* dialog = open(facebookState::connect);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(tap("bg/confirmButton"));
    // No time is stepped after the first press, so the closing dialog is still there and the tap
    // must still find the button. The guard against a second login has to lie in the dialog or in
    // what it calls.
    ASSERT_TRUE(tap("bg/confirmButton"));
    EXPECT_EQ(agent.loginPermissions().size(), 1u);
}

}  // namespace
}  // namespace game_social_test
