#pragma once
// The home screen, the first screen after loading and the one the level map's back button
// returns to. It shows the title with a few idle animations, plays the home music and offers
// play (to the level map), the music and sound switches (ticked = off), the social button
// (connect offer, login, or the logout question), the host's ranking list, rating and
// more-games pages. It asks the host for its advertisement bar and hands the back key to the
// host.
//
//     Manager::goScene(QXSceneManage::home);   // builds Home::createScene()
//
// Social login: once per process, the first home screen built while the agent is logged out and
// the player was logged in at the end of the last run logs in by itself, opening no dialog. The
// social button's login sets the manager's login hook to open the connected dialog here; the
// screen empties that hook when it leaves the stage, so a login answered after the screen has
// gone opens nothing on a layer that no longer exists. Whether the player was logged in is
// stored by the manager when a login succeeds or fails and on logout, so leaving home during
// a login does not lose the next run's automatic login.

#include "engine/scene/action.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"

class Home : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "homeScene.csb";
    static constexpr float kMusicVolume = 0.7f;
    // The play button's idle pulse, and its size while pressed.
    static constexpr float kPlayPulseHighScale = 1.1f;
    static constexpr float kPlayPulseLowScale = 0.9f;
    static constexpr float kPlayPulseSeconds = 1.0f;
    static constexpr float kPlayPressedScale = 0.8f;
    // The depth the dialogs of this screen are added at.
    static constexpr int kDialogDepth = 0;
    // The social button's pictures while logged out and while logged in.
    static constexpr const char* kLoginNormalFrame = "home_facebook_login_button_normal.png";
    static constexpr const char* kLoginSelectedFrame = "home_facebook_login_button_selected.png";
    static constexpr const char* kLogoutNormalFrame = "home_facebook_logout_button_normal.png";
    static constexpr const char* kLogoutSelectedFrame = "home_facebook_logout_button_selected.png";

    // A new scene holding Home::create(); nullptr when the screen cannot be set up.
    static engine::Scene* createScene();
    static Home* create();
    bool init() override;
    void onExit() override;
    void update(float dt) override;

    // The touch listener of the five buttons and the event listener of the two check boxes.
    void buttonTouch(engine::Object* sender, engine::Widget::TouchEventType type);
    void checkBoxTouch(engine::Object* sender, engine::CheckBox::EventType type);
    // Starts the idle animations of the layout's decorations.
    void homeSceneAction(engine::Node* root);

    // Whether this run's automatic login is still to come; what a restart of the process brings
    // back, for tests.
    static bool isAutoLoginPending();
    static void resetRunState();

private:
    // The layout and its widgets; false when the layout cannot be loaded.
    bool initObject();
    void socialButtonTouched();
    // Shows the social button's login or logout pictures.
    void showSocialState(bool loggedIn);
    void runPlayPulse();
    // Sets the manager's login hook to open the connected dialog here, unless one is set.
    void setLoginHook();

    engine::Button* playButton = nullptr;
    engine::CheckBox* musicCheckBox = nullptr;
    engine::CheckBox* soundEffectCheckBox = nullptr;
    engine::Button* facebookButton = nullptr;
    engine::Button* rButton = nullptr;
    engine::Button* rankingListButton = nullptr;
    engine::Button* moveGamesButton = nullptr;
    engine::RefPtr<engine::Action> playButtonAction;

    // Which pictures the social button shows: -1 none yet, 0 login, 1 logout.
    int shownSocialState_ = -1;
    bool setHook_ = false;
};
