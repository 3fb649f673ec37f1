#pragma once
// The level map's top bar: the hearts with the time to the next heart (or "MAX" at five), and
// the diamonds. Tapping the heart bar opens the heart shop, tapping the diamond bar the diamond
// shop; both shops are added to the bar itself.
//
//     LevelSelectGameLayer* topBar = LevelSelectGameLayer::create();
//     map->addChild(topBar);                          // lives as long as the map
//     Vec2 start = topBar->getHeartWorldPos();        // where a flying heart starts
//     Vec2 target = topBar->getDiamondPosition();     // where flying diamonds land
//
// The bar keeps no counts of its own. On every frame it has the game-state service apply the
// elapsed wall-clock time (Manager::calculateTime), so the heart, dial and free-diamond waits
// run down and hearts come back while the map is shown, and then it shows the stored counts and
// heart wait: a grant made anywhere (a shop, a dialog, the host) shows within a frame.

#include "engine/base/geometry.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_atlas.h"

class LevelSelectGameLayer : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "levelSelectTopLayer.csb";
    // The shops opened from the bar sit above it at this depth.
    static constexpr int kShopDepth = 2;

    static LevelSelectGameLayer* create();
    bool init() override;
    void update(float dt) override;

    // World positions of the diamond icon and of the heart icon; the zero point when the layout
    // lacks them.
    engine::Vec2 getDiamondPosition() const;
    engine::Vec2 getHeartWorldPos() const;

    // The bar buttons' touch listener: opens a shop when a touch ends on its bar.
    void buttonClick(engine::Object* sender, engine::Widget::TouchEventType type);

    // Adds to the stored hearts (kept at five at most) or diamonds, shows the new count and
    // returns it.
    int addHeart(int n);
    int addDiamond(int n);

private:
    void showHeartWait();
    void showCounts();

    engine::TextAtlas* headNumText = nullptr;
    engine::TextAtlas* minText = nullptr;
    engine::TextAtlas* secondText = nullptr;
    engine::TextAtlas* numberText = nullptr;
    engine::Node* colonSp = nullptr;
    engine::Node* maxSp = nullptr;
    engine::Node* rootNode = nullptr;
    engine::Button* heartBarButton = nullptr;
    engine::Button* diamondBarButton = nullptr;
};
