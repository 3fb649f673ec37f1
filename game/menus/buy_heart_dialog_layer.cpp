/*
 * Lets the player set a heart count and buy that many hearts from the stored counters. heartCount
 * is the one piece of state behind the display: the add and reduce branches change it by one and
 * call showHeartCount, which derives both labels and both button states from it. Buying leaves the
 * count as it is, so another tap asks for the same number again. The rules of the purchase come
 * from purchaseHearts, and this class writes its outcome back to Manager.
 */
#include "game/menus/buy_heart_dialog_layer.h"

#include <string>

#include "game/core/manager.h"
#include "game/menus/heart_purchase.h"
#include "game/menus/shop_widgets.h"

namespace {

const ButtonPictures kAddEnabled{"buy_heart_dialog_add_button_normal.png",
                                 "buy_heart_dialog_add_button_selected.png",
                                 "buy_heart_dialog_add_button_disable.png"};
const ButtonPictures kReduceEnabled{"buy_heart_dialog_reduce_button_normal.png",
                                    "buy_heart_dialog_reduce_button_selected.png",
                                    "buy_heart_dialog_reduce_button_disable.png"};

}  // namespace

BuyHeartDialogLayer* BuyHeartDialogLayer::create() {
    return engine::createObject<BuyHeartDialogLayer>();
}

bool BuyHeartDialogLayer::init() {
    heartCount = kFewestHeartsOffered;
    if (!initDialog(kLayoutFile)) return false;
    closeButton = findWidget<engine::Button>("closeButton");
    buyButton = findWidget<engine::Button>("buyButton");
    addButton = findWidget<engine::Button>("addButton");
    reduceButton = findWidget<engine::Button>("reduceButton");
    // Both numbers sit deeper than the panel's own children, the price inside the buy button, so
    // they are looked up by their full path.
    heartNumText =
        engine::findByPath<engine::TextAtlas>(rootNode, {kPanelName, "heartSp", "heartNumText"});
    priceText =
        engine::findByPath<engine::TextAtlas>(rootNode, {kPanelName, "buyButton", "numText"});

    for (engine::Button* button : {closeButton, buyButton, addButton, reduceButton})
        onReleased(button, [this, button] { buttonClick(button); });
    // Sets the labels and button states for the starting count; otherwise the layout's own values
    // would show until the first change.
    showHeartCount();

    runPopIn();
    runButtonPulses({buyButton, reduceButton, addButton, closeButton});
    return true;
}

void BuyHeartDialogLayer::buttonClick(engine::Button* sender) {
    if (sender == closeButton) {
        Manager::playSoundEffect(QXSoundEffect::dialogClose);
        closeOut();
    } else if (sender == buyButton) {
        buyHeartButtonClick();
    } else if (sender == addButton) {
        // The limit is checked here as well as through the button's state, so heartCount cannot
        // leave its range through a tap. The return comes before the sound, which keeps such a tap
        // silent.
        if (heartCount >= kMostHeartsOffered) return;
        Manager::playSoundEffect(QXSoundEffect::buttonClick);
        ++heartCount;
        showHeartCount();
    } else if (sender == reduceButton) {
        if (heartCount <= kFewestHeartsOffered) return;
        Manager::playSoundEffect(QXSoundEffect::buttonClick);
        --heartCount;
        showHeartCount();
    }
}

// Has to run after every change of heartCount. A count of 3 shows the price 60 with both buttons
// enabled; a count of 5 shows 100 and disables the add button.
void BuyHeartDialogLayer::showHeartCount() {
    setAtlasText(heartNumText, std::to_string(heartCount));
    setAtlasText(priceText, std::to_string(heartCount * kHeartPriceInDiamonds));
    setButtonEnabled(addButton, heartCount < kMostHeartsOffered, kAddEnabled);
    setButtonEnabled(reduceButton, heartCount > kFewestHeartsOffered, kReduceEnabled);
}

// Reads both counters once and lets purchaseHearts work out the new values from them, so the check
// and the payment rest on the same numbers. The message is shown for a success and for a refusal
// alike.
void BuyHeartDialogLayer::buyHeartButtonClick() {
    const int hearts = Manager::getHeartNumber();
    const int diamonds = Manager::getDiamondNumber();
    const HeartPurchase purchase = purchaseHearts(hearts, diamonds, heartCount);
    Manager::displayMessage(heartPurchaseMessage(purchase.result));
    // A counter is written only if the purchase changed it, so a refusal stores nothing.
    if (purchase.diamonds != diamonds) Manager::setDiamondNumber(purchase.diamonds);
    if (purchase.hearts != hearts) Manager::setHeartNumber(purchase.hearts);
    Manager::playSoundEffect(purchase.result == HeartPurchaseResult::bought
                                 ? QXSoundEffect::purchaseSuccess
                                 : QXSoundEffect::buttonClick);
}
