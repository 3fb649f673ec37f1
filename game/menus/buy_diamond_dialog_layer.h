#pragma once
// The diamond shop: two diamond packs bought in the host's store and two free diamonds for
// watching a rewarded video. The shop grants nothing itself: its buttons ask the host
// (JniManager::buyDiamond with pack 1 or 2, JniManager::showVideoAd with kind 1), and the host's
// later reports (buySuccess, finishWatchAD) add the diamonds and start the 600 s wait before the
// next free video. It stays open after each request.
//
// It knows nothing of the screen it opens over, so the level map's top bar and the level scene
// use it alike:
//
//     BuyDiamondDialogLayer* shop = BuyDiamondDialogLayer::create();
//     if (shop) parent->addChild(shop, depth);   // it removes itself when closed
//
// It needs no callbacks: what the player gets lands in the stored counters, which every screen
// reads on each frame. While it is open it applies the elapsed wall-clock time to the stored waits
// on every frame (Manager::calculateTime), so the free-video countdown and the heart wait run
// inside a level too, where no top bar does it; with a wait left the countdown shows and the free
// button is disabled.

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_atlas.h"
#include "game/core/dialog_layer.h"

class BuyDiamondDialogLayer : public DialogLayer {
public:
    static constexpr const char* kLayoutFile = "buyDiamondDialog.csb";

    static BuyDiamondDialogLayer* create();
    ~BuyDiamondDialogLayer() override = default;
    void update(float dt) override;
    bool init() override;

private:
    void buttonClick(engine::Button* sender);

    engine::Button* closeButton = nullptr;
    engine::Button* buyButton1 = nullptr;
    engine::Button* buyButton2 = nullptr;
    engine::Button* freeButton = nullptr;
    engine::TextAtlas* minuteText = nullptr;
    engine::TextAtlas* secondText = nullptr;
    engine::Node* colonSp = nullptr;
    engine::Node* freeTipSp = nullptr;
};
