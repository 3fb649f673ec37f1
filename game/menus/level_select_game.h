#pragma once
// The level map: the 120 levels on a tall scrolling map, the open ones and their stars, the glow
// and the balloon on the current level scrolled into view, the star total, the lucky dial and
// star awards buttons, the way back home, and the top bar of hearts and diamonds over it. A tap
// on an open level opens its entry dialog; the daily reward opens right after the map is built
// when a day has passed.
//
// Reached only through Manager::goScene(QXSceneManage::levelSelect). The scenery that moves
// without reacting to the player (bottle, birds, clouds, turning lights) is started by
// sceneAction (level_map_scenery.cpp).

#include "engine/base/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widget.h"

namespace engine {
class Action;
class Button;
class ScrollView;
class Sprite;
class TextAtlas;
}  // namespace engine

class LevelSelectGameLayer;

class LevelSelectGame : public engine::Layer {
public:
    static constexpr const char* kMapLayout = "levelSelectScene.csb";
    static constexpr const char* kBottomLayout = "levelSelectBottomLayer.csb";
    static constexpr const char* kLockedButtonFrame = "level_select_level_button_disable.png";
    static constexpr const char* kGlowFrame = "level_select_level_button_light.png";
    // Depths on the map: the daily reward, dial and star awards; the entry dialog and heart shop.
    static constexpr int kDialogDepth = 2;
    static constexpr int kEntryDialogDepth = 3;
    // The balloon floats this far above its level's button (more when the host shows its
    // advertisement bar, which lifts the whole map).
    static constexpr float kBalloonOffset = 67;
    static constexpr float kBalloonOffsetWithBar = 167;
    static constexpr float kAdvertisementBarLift = 100;
    static constexpr float kBounceBoundary = 130;
    static constexpr float kBottomBounceWithBar = 30;
    static constexpr float kBalloonMoveSeconds = 2.0f;

    // A new scene holding LevelSelectGame::create().
    static engine::Scene* createScene();
    static LevelSelectGame* create();
    bool init() override;
    void initObject();
    void onExit() override;
    // The dial button's lock countdown.
    void update(float dt) override;

    void levelButtonClick(engine::Object* sender, engine::Widget::TouchEventType type);
    void buttonClick(engine::Object* sender, engine::Widget::TouchEventType type);
    // The bottle, the birds, the flock and the clouds.
    void sceneAction();

    LevelSelectGameLayer* getTopLayer() const { return topLayer; }
    engine::ScrollView* getScrollView() const { return bgScrollView; }
    engine::Sprite* getBalloon() const { return balloonSp; }

private:
    // The level's entry dialog; its start opens the heart shop when no heart is left.
    void openLevelEntry(int level);
    void setUpLevelButtons(float balloonOffset);
    void showDailyRewardWhenDue();
    // Starts the turning lights and the dial's wheel, and the balloon's bob.
    void startDecorations();

    // The dial button's parts that show its lock, looked up once for the frame-by-frame
    // countdown: the wheel and pointer grey out, the minutes, colon and seconds show.
    struct DialFace {
        engine::Node* wheel = nullptr;
        engine::Node* pointer = nullptr;
        engine::Node* colon = nullptr;
        engine::TextAtlas* minutes = nullptr;
        engine::TextAtlas* seconds = nullptr;
    };

    engine::RefPtr<engine::Action> backButtonAction;
    engine::RefPtr<engine::Action> starAwardsButtonAction;
    engine::Button* dialButton = nullptr;
    DialFace dialFace;
    engine::Button* backButton = nullptr;
    engine::Button* starAwardsButton = nullptr;
    LevelSelectGameLayer* topLayer = nullptr;
    engine::ScrollView* bgScrollView = nullptr;

    engine::Node* mapRoot = nullptr;
    engine::Node* bottomRoot = nullptr;
    engine::Node* levelPanel = nullptr;
    engine::Sprite* balloonSp = nullptr;
    engine::TextAtlas* starNumText = nullptr;
};
