/*
 * Builds the home screen from its layout, starts its animations and music, and turns touches into
 * scene changes, host calls, sound switches and social logins. The widgets are looked up once in
 * initObject, and one that is missing stays null and is skipped from then on. The social button's
 * pictures follow the login state, which update polls on each frame. A login begun by the button
 * reports back through the social manager's single success hook, which this layer sets before the
 * login and empties in onExit. The flag for the automatic login belongs to the process, not to the
 * layer, so it outlives each home screen.
 */
#include "game/menus/home.h"

#include "engine/actions/actions.h"
#include "engine/input/input_dispatcher.h"
#include "engine/widgets/layout_loader.h"
#include "engine/widgets/layout_lookup.h"
#include "game/core/jni_manager.h"
#include "game/core/manager.h"
#include "game/social/facebook_dialog_layer.h"
#include "game/social/facebook_manager.h"

namespace {

constexpr const char* kPanelName = "bg";

// Cleared by the first automatic login of the process.
bool autoLoginPending = true;

// The idle animations of the decorations, each repeating forever.
constexpr float kLightTurnDegrees = 30;
constexpr float kLightTurnSeconds = 0.5f;
constexpr float kPinkMonsterRise = 67;
constexpr float kPinkMonsterSeconds = 3;
constexpr float kBlueMonsterRise = 33;
constexpr float kBlueMonsterSeconds = 1;
constexpr float kTitleHighScale = 1.2f;
constexpr float kTitleSeconds = 4;

// The two moves are relative and cancel out, so the node returns to its layout position after each
// round, whatever that position is.
engine::Action* upAndDown(float rise, float seconds) {
    return engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(seconds, {0, rise}), engine::MoveBy::create(seconds, {0, -rise})}));
}

}  // namespace

engine::Scene* Home::createScene() {
    return engine::Scene::createWith(create());
}

Home* Home::create() {
    return engine::createObject<Home>();
}

bool Home::isAutoLoginPending() {
    return autoLoginPending;
}

void Home::resetRunState() {
    autoLoginPending = true;
}

// A false result, from the base layer or from a layout that does not load, means the screen cannot
// be used.
bool Home::init() {
    if (!engine::Layer::init()) return false;
    return initObject();
}

bool Home::initObject() {
    Manager::setBackgroundMusicVolume(kMusicVolume);

    engine::Node* root = engine::loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    playButton = engine::findByPath<engine::Button>(root, {kPanelName, "playButton"});
    musicCheckBox = engine::findByPath<engine::CheckBox>(root, {kPanelName, "musicCheckBox"});
    soundEffectCheckBox =
        engine::findByPath<engine::CheckBox>(root, {kPanelName, "soundEffectCheckBox"});
    facebookButton = engine::findByPath<engine::Button>(root, {kPanelName, "facebookButton"});
    rButton = engine::findByPath<engine::Button>(root, {kPanelName, "rButton"});
    rankingListButton = engine::findByPath<engine::Button>(root, {kPanelName, "rankingListButton"});
    moveGamesButton = engine::findByPath<engine::Button>(root, {kPanelName, "moveGamesButton"});

    // The action is held by the layer as well as by the button: a press stops the running one, and
    // runPlayPulse needs this one to clone from.
    playButtonAction = engine::RepeatForever::create(engine::Sequence::create({
        engine::ScaleTo::create(kPlayPulseSeconds, kPlayPulseHighScale),
        engine::ScaleTo::create(kPlayPulseSeconds, kPlayPulseLowScale),
    }));
    if (playButton) playButton->runAction(playButtonAction.get());

    for (engine::Button* button :
         {playButton, rButton, facebookButton, rankingListButton, moveGamesButton}) {
        if (!button) continue;
        button->addTouchEventListener(
            [this](engine::Object* sender, engine::Widget::TouchEventType type) {
                buttonTouch(sender, type);
            });
    }

    // Set by hand, the ticks raise no event.
    if (musicCheckBox && !Manager::getIsOpenMusic()) musicCheckBox->setSelected(true);
    // The boxes are ticked for off, so a switch that is off gives a ticked box.
    if (soundEffectCheckBox && !Manager::getIsOpenSoundEffect())
        soundEffectCheckBox->setSelected(true);
    for (engine::CheckBox* box : {musicCheckBox, soundEffectCheckBox}) {
        if (!box) continue;
        box->addEventListener([this](engine::Object* sender, engine::CheckBox::EventType type) {
            checkBoxTouch(sender, type);
        });
    }

    homeSceneAction(root);
    Manager::playMusic(QXMusic::homeMusic);
    // Picks the pictures at once, before the first update.
    showSocialState(FacebookManager::getInstance()->isLoggedIn());
    scheduleUpdate();

    FacebookManager* social = FacebookManager::getInstance();
    // Empties a hook left from elsewhere. The automatic login below does not set one, so its
    // success opens no dialog.
    social->loginSuccessCallback = nullptr;
    social->startUpdate();
    if (!social->isLoggedIn() && Manager::getIsFacebookLoggedInLastTime() && autoLoginPending) {
        // Cleared before the login is asked for, so a failed attempt is not repeated by the next
        // home screen of this process.
        autoLoginPending = false;
        social->login();
    }

    JniManager::showAdsBar();

    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onKeyReleased = [](engine::KeyCode key) {
        if (key == engine::KeyCode::back) JniManager::backClick();
    };
    // The listener is registered with this layer as its node, and its handler captures nothing of
    // the layer.
    engine::InputDispatcher::instance().addKeyListener(keys, this);
    return true;
}

void Home::homeSceneAction(engine::Node* root) {
    auto run = [root](const char* name, engine::Action* action) {
        if (engine::Node* node = engine::findNodeByPath(root, {kPanelName, name}))
            node->runAction(action);
    };
    // 30 degrees in half a second make a full turn in 6 seconds.
    run("lightEffectSp", engine::RepeatForever::create(
                             engine::RotateBy::create(kLightTurnSeconds, kLightTurnDegrees)));
    run("pinkMonsterSp", upAndDown(kPinkMonsterRise, kPinkMonsterSeconds));
    run("blueMonsterSp", upAndDown(kBlueMonsterRise, kBlueMonsterSeconds));
    run("titleSp", engine::RepeatForever::create(engine::Sequence::create({
                       engine::ScaleTo::create(kTitleSeconds, kTitleHighScale),
                       engine::ScaleTo::create(kTitleSeconds, 1.0f),
                   })));
}

void Home::buttonTouch(engine::Object* sender, engine::Widget::TouchEventType type) {
    using Touch = engine::Widget::TouchEventType;
    // The second test keeps a null sender from matching a play button that was not found.
    if (sender == playButton && playButton) {
        if (type == Touch::began) {
            // The pulse sets the scale on each frame, so it must stop first or it would overwrite
            // the pressed size.
            playButton->stopAllActions();
            playButton->setScale(kPlayPressedScale);
        } else if (type == Touch::cancelled) {
            // The finger left the button: the pulse starts again and grows from the pressed 0.8 to
            // 1.1. A completed touch does not restart it, since the scene changes.
            runPlayPulse();
        }
    }
    // From here on only a completed touch counts, so sound and action come once per tap.
    if (type != Touch::ended) return;

    Manager::playSoundEffect(QXSoundEffect::buttonClick);
    if (sender == playButton) {
        Manager::goScene(QXSceneManage::levelSelect);
    } else if (sender == rankingListButton) {
        JniManager::showList();
    } else if (sender == facebookButton) {
        socialButtonTouched();
    } else if (sender == moveGamesButton) {
        JniManager::moreGame();
    } else if (sender == rButton) {
        JniManager::openSelfComment();
    }
}

void Home::runPlayPulse() {
    if (!playButton || !playButtonAction) return;
    playButton->runAction(playButtonAction->clone());
}

void Home::socialButtonTouched() {
    // Set before any login starts, so that the answer finds it. It is also set when the button
    // only opens a dialog, because the connect offer's confirm logs in later.
    setLoginHook();
    FacebookManager* social = FacebookManager::getInstance();
    facebookState offer;
    if (social->isLoggedIn()) {
        offer = facebookState::logout;
    } else if (Manager::getIsFirstTimeLoginFacebook()) {
        // The reward is still due: the offer first; its confirm logs in.
        offer = facebookState::connect;
    } else {
        social->login();
        return;
    }
    if (FacebookDialogLayer* dialog = FacebookDialogLayer::create(offer))
        addChild(dialog, kDialogDepth);
}

void Home::setLoginHook() {
    FacebookManager* social = FacebookManager::getInstance();
    // A hook that is already there is kept, and setHook_ then stays as it is, so onExit empties
    // only a hook this layer has set.
    if (social->loginSuccessCallback) return;
    social->loginSuccessCallback = [this] {
        if (FacebookDialogLayer* dialog = FacebookDialogLayer::create(facebookState::connected))
            addChild(dialog, kDialogDepth);
    };
    setHook_ = true;
}

void Home::checkBoxTouch(engine::Object* sender, engine::CheckBox::EventType type) {
    // Unticking switches the sound on.
    const bool on = type == engine::CheckBox::EventType::unselected;
    if (sender == musicCheckBox) {
        Manager::setOpenMusic(on);
    } else if (sender == soundEffectCheckBox) {
        Manager::setOpenSoundEffect(on);
    } else {
        return;
    }
    // Heard only when switching on: a sound switched off plays nothing.
    if (on) Manager::playSoundEffect(QXSoundEffect::buttonClick);
}

// Polling catches a login or logout however it came about; showSocialState returns early while
// nothing has changed.
void Home::update(float /*dt*/) {
    showSocialState(FacebookManager::getInstance()->isLoggedIn());
}

void Home::showSocialState(bool loggedIn) {
    const int state = loggedIn ? 1 : 0;
    // The initial -1 equals neither state, so the first call always loads the pictures; later ones
    // load them only on a change.
    if (!facebookButton || state == shownSocialState_) return;
    shownSocialState_ = state;
    const char* normal = loggedIn ? kLogoutNormalFrame : kLoginNormalFrame;
    const char* selected = loggedIn ? kLogoutSelectedFrame : kLoginSelectedFrame;
    facebookButton->loadTextures(normal, selected, selected, engine::Widget::TextureResType::frame);
}

void Home::onExit() {
    engine::Layer::onExit();
    // The hook refers to this layer: a login answered after the screen has gone must not reach it.
    if (setHook_) {
        FacebookManager::getInstance()->loginSuccessCallback = nullptr;
        setHook_ = false;
    }
    // Drops the layer's hold on the pulse; runPlayPulse does nothing after this.
    playButtonAction.reset();
}
