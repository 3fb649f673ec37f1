/*
 * Builds the failed-level dialog and turns a press into a scene change. init has to load the
 * layout before it can look widgets up, then routes both buttons to buttonClick, which tells them
 * apart by comparing pointers. The scene change is handed to closeOut as a callback.
 */
#include "game/hud/game_over_layer.h"

#include "engine/actions/actions.h"
#include "engine/base/object.h"
#include "game/core/manager.h"
#include "game/hud/level_end_count.h"
#include "game/hud/restart_heart.h"

GameOverLayer* GameOverLayer::create() {
    return engine::createObject<GameOverLayer>();
}

bool GameOverLayer::init() {
    if (!initDialog(kLayoutFile)) return false;
    Manager::playSoundEffect(QXSoundEffect::failGame);
    Manager::setBackgroundMusicVolume(kLoweredMusicVolume);

    restartButton = findWidget<engine::Button>("restartButton");
    quitButton = findWidget<engine::Button>("quitButton");
    for (engine::Button* button : {restartButton, quitButton})
        onReleased(button, [this, button] { buttonClick(button); });

    runPopIn();
    runButtonPulses({quitButton, restartButton});
    // A layout without this node just skips the motion; otherwise it drops 33 units between 0.6 s
    // and 1.6 s.
    if (auto* titleEffect = findWidget<engine::Node>("titleEffectSp")) {
        titleEffect->runAction(engine::Sequence::create({
            engine::Delay::create(kTitleEffectDelaySeconds),
            engine::MoveBy::create(kTitleEffectSeconds, {0.0f, -kTitleEffectDrop}),
        }));
    }
    countLevelEnd();
    return true;
}

void GameOverLayer::buttonClick(engine::Button* sender) {
    Manager::setBackgroundMusicVolume(1.0f);
    if (sender == restartButton) {
        Manager::playSoundEffect(QXSoundEffect::buttonClick);
        if (!spendHeartForRestart()) return;  // the toast; quit still works
        // The level is read when the callback runs, not at the press, and with no captures the
        // callback needs nothing from the dialog.
        closeOut([] { Manager::goScene(Manager::getCurrentRunLevel()); });
    } else if (sender == quitButton) {
        Manager::playSoundEffect(QXSoundEffect::dialogClose);
        closeOut([] { Manager::goScene(QXSceneManage::levelSelect); });
    }
}
