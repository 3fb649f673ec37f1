/*
 * Runs the lucky dial as a small state machine driven by update. A press on the pointer leads to
 * readyDial, which asks for the video; update later sees the finished flag and calls playDial,
 * which stores the outcome and starts the wheel; finishTurn, showAward and endAward follow as
 * timed callbacks. isPlaying spans the whole course, while awaitingVideo covers only the part
 * before the report. Widgets missing from the layout are tolerated by null checks.
 */
#include "game/menus/award_dialog_layer.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/resources/sprite_loader.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_lookup.h"
#include "engine/widgets/text_atlas.h"
#include "game/core/jni_manager.h"
#include "game/core/manager.h"
#include "game/menus/countdown_text.h"

namespace {

constexpr const char* kLayoutFile = "awardDialog.csb";

template <class T = engine::Node>
T* lookUp(const engine::Node* root, std::initializer_list<std::string> path) {
    return engine::findByPath<T>(root, path);
}

// While the dial is locked this runs every frame, though the countdown text changes far less
// often, so equal text is skipped.
void setTextIfChanged(engine::TextAtlas* label, const std::string& text) {
    if (label && label->getString() != text) label->setString(text);
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

AwardDialogLayer* AwardDialogLayer::create() {
    return engine::createObject<AwardDialogLayer>();
}

bool AwardDialogLayer::init() {
    if (!initDialog(kLayoutFile, kAwardShadeOpacity)) return false;
    isPlaying = false;
    awaitingVideo = false;
    dialAngle = 0;

    dialPanel = lookUp(rootNode, {kPanelName, "dialPanel"});
    dialSp = lookUp<engine::Sprite>(rootNode, {kPanelName, "dialPanel", "dialSp"});
    pointerButton = lookUp<engine::Button>(rootNode, {kPanelName, "dialPanel", "pointerButton"});
    closeButton = findWidget<engine::Button>("closeButton");
    awardPanel = lookUp(rootNode, {kPanelName, "awardPanel"});
    awardLightSp = lookUp(rootNode, {kPanelName, "awardPanel", "awardLightSp"});
    awardGoodsSp = lookUp<engine::Sprite>(rootNode, {kPanelName, "awardPanel", "awardGoodsSp"});
    awardNumText = lookUp<engine::TextAtlas>(rootNode, {kPanelName, "awardPanel", "numText"});
    dialDisableSp = lookUp(rootNode, {kPanelName, "dialDisableSp"});
    minuteText = lookUp<engine::TextAtlas>(rootNode, {kPanelName, "dialDisableSp", "minuteText"});
    secondText = lookUp<engine::TextAtlas>(rootNode, {kPanelName, "dialDisableSp", "secondText"});
    playingTextSp = lookUp(rootNode, {kPanelName, "stateMonsterSp", "playingTextSp"});
    canPlayTextSp = lookUp(rootNode, {kPanelName, "stateMonsterSp", "canPlayTextSp"});
    waitTextSp = lookUp(rootNode, {kPanelName, "stateMonsterSp", "waitTextSp"});

    onReleased(pointerButton, [this] {
        // A press during a request or a spin is dropped here, also when it arrives before the next
        // update has disabled the button.
        if (isPlaying) return;
        Manager::playSoundEffect(QXSoundEffect::buttonClick);
        readyDial();
    });
    onReleased(closeButton, [this] {
        Manager::playSoundEffect(QXSoundEffect::dialogClose);
        closeOut();
    });
    scheduleUpdate();

    startChaseLights();
    runPopIn();
    runButtonPulses({closeButton});
    return true;
}

void AwardDialogLayer::startChaseLights() {
    for (int n = 1; n <= kChaseLightCount; ++n) {
        engine::Node* light =
            lookUp(rootNode, {kPanelName, "starSp", "starEffect" + std::to_string(n)});
        if (!light) continue;
        // Every light's cycle lasts 3.5 s, so the lights stay in step however often they repeat.
        // Light 3 waits 1.0 s, is lit for 0.5 s and then stays dark for 2.0 s.
        light->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::Delay::create(static_cast<float>(n - 1) * kChaseStepSeconds),
            engine::CallFunc::create([](engine::Node* node) { node->setOpacity(255); }),
            engine::Delay::create(kChaseStepSeconds),
            engine::CallFunc::create([](engine::Node* node) { node->setOpacity(0); }),
            engine::Delay::create(static_cast<float>(kChaseLightCount - n) * kChaseStepSeconds),
        })));
    }
}

void AwardDialogLayer::readyDial() {
    isPlaying = true;
    awaitingVideo = true;
    // Only a report that comes after this request answers it.
    Manager::setIsFinishWatchingAds(false);
    // The request goes out last: a report that arrived during this call would be lost if the flag
    // were cleared afterwards.
    JniManager::showVideoAd(JniManager::kVideoLuckyDial);
}

void AwardDialogLayer::playDial() {
    isPlaying = true;
    Manager::setBackgroundMusicVolume(kSpinMusicVolume);
    dialAngle = drawDialSlot();
    // dialAngle still holds the slot index here. The prize has to be read before dialRestAngle
    // replaces that index with an angle.
    const DialPrize& prize = dialPrizes()[static_cast<std::size_t>(dialAngle)];
    // The prize and the wait are stored together, before anything is shown: whatever becomes
    // of the dialog from here on, the spin has been paid for and the dial is locked.
    grantDialPrize(prize);
    Manager::setLastDialNeedTime(kDialLockSeconds);
    Manager::playSoundEffect(QXSoundEffect::dialEffect);
    dialAngle = dialRestAngle(dialAngle);

    if (!dialSp) {  // a layout without its wheel (already logged): nothing to show
        endAward();
        return;
    }
    engine::Action* spin = engine::EaseInOut::create(
        engine::RotateTo::create(kSpinSeconds, static_cast<float>(dialAngle)), kSpinEaseRate);
    spin->setTag(kSpinActionTag);
    // The spin and this timer run side by side on the wheel. finishTurn starts at 3.95 s, shortly
    // before the 4 s spin would end, and the prize appears 2.5 s later, at 6.45 s. The prize is
    // captured by value, so the callback has its own copy.
    dialSp->runAction(spin);
    dialSp->runAction(engine::Sequence::create({
        engine::Delay::create(kFinishTurnAfterSeconds),
        engine::CallFunc::create([this] { finishTurn(); }),
        engine::Delay::create(kFinishTurnSeconds),
        engine::CallFunc::create([this, prize] { showAward(prize); }),
    }));
}

void AwardDialogLayer::finishTurn() {
    // Whatever the eased turn has left, a constant turn covers it, so the wheel always comes to
    // rest with the drawn slot under the pointer.
    if (dialSp->getActionByTag(kSpinActionTag)) dialSp->stopActionByTag(kSpinActionTag);
    // Turns by the remaining difference: a wheel standing at 1795 that is to rest at 1800 turns 5
    // degrees in 2.5 s.
    dialSp->runAction(engine::RotateBy::create(
        kFinishTurnSeconds, static_cast<float>(dialAngle) - dialSp->getRotation()));
}

void AwardDialogLayer::showAward(const DialPrize& prize) {
    // With no panel to show, the course ends at once; otherwise isPlaying would stay set and block
    // the pointer.
    if (!awardPanel) {
        endAward();
        return;
    }
    if (awardGoodsSp) {
        engine::setSpriteFrameByName(awardGoodsSp, prize.picture);
        awardGoodsSp->setScale(prize.scale);
    }
    if (awardNumText) awardNumText->setString(std::to_string(prize.amount));
    if (awardLightSp) {
        awardLightSp->stopAllActions();
        awardLightSp->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(kDisplayLightTurnSeconds, 360)));
    }
    // Each display starts from the layout's size, also after an earlier spin.
    awardPanel->setScale(1.0f);
    awardPanel->setOpacity(0);
    awardPanel->setVisible(true);
    // Fade-in with growth, pause and fade-out take 1 s each, so endAward runs after 3 s and makes
    // the dial free for its next state.
    awardPanel->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::FadeIn::create(kDisplayStepSeconds),
                               engine::ScaleTo::create(kDisplayStepSeconds, kDisplayScale)}),
        engine::Delay::create(kDisplayStepSeconds),
        engine::FadeOut::create(kDisplayStepSeconds),
        engine::CallFunc::create([this] { endAward(); }),
    }));
}

void AwardDialogLayer::endAward() {
    isPlaying = false;
    awaitingVideo = false;
    setShown(awardPanel, false);
    if (awardLightSp) awardLightSp->stopAllActions();
}

void AwardDialogLayer::update(float) {
    const double wait = Manager::getLastDialNeedTime();
    // The state is shown before the report is handled, so a spin started below first shows in the
    // captions on the next frame.
    showState(dialStateOf(wait, isPlaying), wait);

    if (Manager::getIsFinishWatchingAds()) {
        // Used up whether or not it answers a request of this dialog: a stale or repeated
        // report must not spin the wheel later either.
        Manager::setIsFinishWatchingAds(false);
        if (awaitingVideo) {
            // Cleared before the spin starts, so that a second report during the spin finds no
            // open request.
            awaitingVideo = false;
            playDial();
        }
    }
}

void AwardDialogLayer::showState(DialState state, double wait) {
    const bool locked = state == DialState::locked;
    setShown(dialPanel, !locked);
    setShown(dialDisableSp, locked);
    setShown(waitTextSp, locked);
    setShown(canPlayTextSp, state == DialState::ready);
    setShown(playingTextSp, state == DialState::playing);
    if (pointerButton) pointerButton->setEnabled(state == DialState::ready);
    if (locked) {
        // The wheel is hidden while locked and goes back to zero here, so the next spin does not
        // start from the last resting angle.
        if (dialSp) dialSp->setRotation(0);
        const CountdownText countdown = countdownText(wait);
        setTextIfChanged(minuteText, countdown.minutes);
        setTextIfChanged(secondText, countdown.seconds);
    }
}
