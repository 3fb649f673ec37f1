#pragma once
// The heart shop: the player chooses one to five hearts with the add and reduce buttons and buys
// them for 20 diamonds each. The purchase happens on the stored counters (the host is not
// involved) and the shop stays open afterwards, so the player sees the new counts behind it and
// may buy again or close.
//
//     BuyHeartDialogLayer* shop = BuyHeartDialogLayer::create();
//     if (shop) parent->addChild(shop, depth);   // it removes itself when closed
//
// The count starts at 1 in every new shop; at 1 the reduce button is disabled, at 5 the add
// button (a disabled button takes no touch). A refused purchase (hearts full, more than five
// hearts in all, too few diamonds: see heart_purchase.h) is told by a toast and changes nothing.

#include "engine/widgets/button.h"
#include "engine/widgets/text_atlas.h"
#include "game/core/dialog_layer.h"

class BuyHeartDialogLayer : public DialogLayer {
public:
    static constexpr const char* kLayoutFile = "buyHeartDialog.csb";

    static BuyHeartDialogLayer* create();
    ~BuyHeartDialogLayer() override = default;
    bool init() override;

    // The purchase of the chosen hearts, as the buy button makes it.
    void buyHeartButtonClick();

    int getHeartCount() const { return heartCount; }

private:
    void buttonClick(engine::Button* sender);
    // Shows the count and its price and sets the add and reduce buttons' states from it.
    void showHeartCount();

    engine::Button* closeButton = nullptr;
    engine::Button* buyButton = nullptr;
    engine::Button* addButton = nullptr;
    engine::Button* reduceButton = nullptr;
    engine::TextAtlas* heartNumText = nullptr;
    engine::TextAtlas* priceText = nullptr;
    int heartCount = 1;
};
