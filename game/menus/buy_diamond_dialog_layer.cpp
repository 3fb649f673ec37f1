/*
 * Looks up the shop's widgets, sends all four buttons through one handler and redraws the
 * free-video offer on every frame. No copy of the wait is kept: update asks Manager for it each
 * time, and the countdown, the caption's colour and the free button all follow from that one
 * value. The handler passes purchases and the video request on to JniManager, and a tap on the
 * close button closes the dialog.
 */
#include "game/menus/buy_diamond_dialog_layer.h"

#include "engine/base/color.h"
#include "game/core/jni_manager.h"
#include "game/core/manager.h"
#include "game/menus/countdown_text.h"
#include "game/menus/shop_widgets.h"

namespace {

const ButtonPictures kFreeButtonEnabled{"buy_diamond_dialog_play_button_normal.png",
                                        "buy_diamond_dialog_play_button_selected.png",
                                        "buy_diamond_dialog_play_button_disable.png"};
// The free gift's caption, greyed while the next video is not yet offered.
constexpr engine::Color3B kFreeTipWaiting{70, 70, 70};
constexpr engine::Color3B kFreeTipOffered{255, 255, 255};

}  // namespace

BuyDiamondDialogLayer* BuyDiamondDialogLayer::create() {
    return engine::createObject<BuyDiamondDialogLayer>();
}

bool BuyDiamondDialogLayer::init() {
    if (!initDialog(kLayoutFile)) return false;
    closeButton = findWidget<engine::Button>("closeButton");
    buyButton1 = findWidget<engine::Button>("buyButton1");
    buyButton2 = findWidget<engine::Button>("buyButton2");
    freeButton = findWidget<engine::Button>("freeButton");
    minuteText = findWidget<engine::TextAtlas>("minuteText");
    secondText = findWidget<engine::TextAtlas>("secondText");
    colonSp = findWidget<engine::Node>("colonSp");
    freeTipSp = findWidget<engine::Node>("freeTipSp");
    // The fields must be filled before this loop, because the lambda captures each pointer by
    // value and buttonClick tells the buttons apart by comparing it with the fields.
    for (engine::Button* button : {closeButton, buyButton1, buyButton2, freeButton})
        onReleased(button, [this, button] { buttonClick(button); });

    runPopIn();
    runButtonPulses({freeButton, buyButton2, buyButton1, closeButton});
    scheduleUpdate();
    return true;
}

void BuyDiamondDialogLayer::buttonClick(engine::Button* sender) {
    if (sender == closeButton) {
        Manager::playSoundEffect(QXSoundEffect::dialogClose);
        Manager::hideLoading();
        closeOut();
    } else if (sender == buyButton1) {
        JniManager::buyDiamond(JniManager::kPackSmall);
    } else if (sender == buyButton2) {
        JniManager::buyDiamond(JniManager::kPackLarge);
    } else if (sender == freeButton) {
        JniManager::showVideoAd(JniManager::kVideoFreeDiamonds);
    }
}

void BuyDiamondDialogLayer::update(float /*dt*/) {
    // The stored waits are brought up to date first, so the value read next belongs to this frame.
    Manager::calculateTime();
    const double wait = Manager::getLastFreeDiamondNeedTime();
    const bool waiting = wait > 0;
    // The casts give the braced list a single element type, which the range-for needs.
    for (engine::Node* node :
         {static_cast<engine::Node*>(minuteText), static_cast<engine::Node*>(secondText), colonSp})
        setShown(node, waiting);
    if (freeTipSp) freeTipSp->setColor(waiting ? kFreeTipWaiting : kFreeTipOffered);
    // A wait of 599.4 s is cut to 599 whole seconds and shows "09" and "59". During the last
    // second the labels read "00" "00" while the button is still disabled, since the wait is above
    // zero.
    if (waiting) {
        const CountdownText text = countdownText(wait);
        setAtlasText(minuteText, text.minutes);
        setAtlasText(secondText, text.seconds);
    }
    setButtonEnabled(freeButton, !waiting, kFreeButtonEnabled);
}
