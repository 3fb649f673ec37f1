/*
 * Runs the pause dialog: three buttons leave it, and two flip a sound setting and keep it open.
 * init loads the layout first, since initObject looks its widgets up there. All five buttons share
 * buttonClick, which picks the action by pointer. The settings live in Manager, and the ban marks
 * are brought into line with them on opening and after each flip.
 */
#include "game/hud/pause_dialog_layer.h"

#include "engine/base/object.h"
#include "engine/widgets/layout_lookup.h"
#include "game/core/jni_manager.h"
#include "game/core/manager.h"
#include "game/hud/restart_heart.h"

PauseDialogLayer* PauseDialogLayer::create() {
    return engine::createObject<PauseDialogLayer>();
}

bool PauseDialogLayer::init() {
    if (!initDialog(kLayoutFile, kPauseShadeOpacity)) return false;
    initObject();
    return true;
}

void PauseDialogLayer::initObject() {
    restartButton = findWidget<engine::Button>("restartButton");
    resumeButton = findWidget<engine::Button>("resumeButton");
    quitButton = findWidget<engine::Button>("quitButton");
    musicButton = findWidget<engine::Button>("musicButton");
    soundEffectButton = findWidget<engine::Button>("soundEffectButton");
    for (engine::Button* button :
         {restartButton, resumeButton, quitButton, musicButton, soundEffectButton})
        onReleased(button, [this, button] { buttonClick(button); });

    // A switch that is on leaves its mark as the layout has it: hidden.
    if (!Manager::getIsOpenSoundEffect()) showBanMark(soundEffectButton, false);
    if (!Manager::getIsOpenMusic()) showBanMark(musicButton, false);

    runPopIn();
    runButtonPulses({quitButton, restartButton, resumeButton, musicButton, soundEffectButton});
    JniManager::showAdsInPause();
}

void PauseDialogLayer::showBanMark(engine::Button* button, bool switchOn) {
    // The mark is looked up below its own button, so both buttons can use the same child name. A
    // button without one still switches its setting.
    auto* mark = engine::findByPath<engine::Node>(button, {kBanMarkName});
    if (mark) mark->setVisible(!switchOn);
}

void PauseDialogLayer::buttonClick(engine::Button* sender) {
    if (sender == restartButton) {
        // The heart is taken before the click sounds, so a refused restart makes no click here.
        if (!spendHeartForRestart()) return;  // the toast; the dialog stays, the game paused
        Manager::playSoundEffect(QXSoundEffect::buttonClick);
        closeOut([] { Manager::goScene(Manager::getCurrentRunLevel()); });
    } else if (sender == resumeButton) {
        Manager::playSoundEffect(QXSoundEffect::buttonClick);
        // The game is told to resume at the press, before the close-out starts, and the callback
        // may be unset. closeOut gets no scene change here, so the level goes on.
        if (resumeCallback) resumeCallback();
        closeOut();
    } else if (sender == quitButton) {
        Manager::playSoundEffect(QXSoundEffect::buttonClick);
        closeOut([] { Manager::goScene(QXSceneManage::levelSelect); });
    } else if (sender == musicButton) {
        // The new state is worked out once, so the stored setting, the mark and the click agree.
        const bool on = !Manager::getIsOpenMusic();
        Manager::setOpenMusic(on);
        showBanMark(musicButton, on);
        if (on) Manager::playSoundEffect(QXSoundEffect::buttonClick);
    } else if (sender == soundEffectButton) {
        const bool on = !Manager::getIsOpenSoundEffect();
        // Stored before the click is requested, so the click falls under the new setting;
        // switching off requests none.
        Manager::setOpenSoundEffect(on);
        showBanMark(soundEffectButton, on);
        if (on) Manager::playSoundEffect(QXSoundEffect::buttonClick);
    }
}
