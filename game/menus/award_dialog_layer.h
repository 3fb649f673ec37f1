#pragma once
// The lucky dial: a wheel of eight prizes that spins once the player has watched a rewarded
// video of the host, and then locks for 900 s.
//
//     AwardDialogLayer* dial = AwardDialogLayer::create();
//     map->addChild(dial, 2);
//
// The pointer asks the host for the video (kind 2); the host's report reaches the dialog through
// the finished-video flag of the game state, which the dialog polls every frame. The prize is
// drawn, credited and the 900 s wait stored in one step when the spin starts, so closing the
// dialog mid-spin (or the process dying) neither loses the prize nor skips the wait; the wheel,
// the prize display and the state captions only show what is already stored.
//
// Only the report that answers this dialog's own request spins the wheel: a report that was
// already waiting when the dialog opened, one that arrives while nothing was asked for, and a
// second one during a spin are used up without granting anything.

#include "game/core/dialog_layer.h"
#include "game/menus/dial_prizes.h"

namespace engine {
class Button;
class Sprite;
class TextAtlas;
}  // namespace engine

class AwardDialogLayer : public DialogLayer {
public:
    static constexpr std::uint8_t kAwardShadeOpacity = 210;
    // The eased spin, and the action tag it runs under.
    static constexpr int kSpinActionTag = 111;
    static constexpr float kSpinSeconds = 4.0f;
    static constexpr float kSpinEaseRate = 1.8f;
    // When the eased spin hands over to the constant finishing turn, and how long that takes.
    static constexpr float kFinishTurnAfterSeconds = 3.95f;
    static constexpr float kFinishTurnSeconds = 2.5f;
    // The prize display: fade-in with growth, a pause, a fade-out.
    static constexpr float kDisplayStepSeconds = 1.0f;
    static constexpr float kDisplayScale = 1.5f;
    static constexpr float kDisplayLightTurnSeconds = 2.0f;
    static constexpr float kSpinMusicVolume = 0.7f;
    // The chase lights: each lit for one step in turn.
    static constexpr int kChaseLightCount = 7;
    static constexpr float kChaseStepSeconds = 0.5f;

    static AwardDialogLayer* create();
    bool init() override;
    void update(float dt) override;

    // Marks the dial as playing and asks the host for the video.
    void readyDial();
    // Draws the slot, credits the prize, stores the wait and starts the spin.
    void playDial();

    bool getIsPlaying() const { return isPlaying; }
    // The drawn slot while the spin is being set up, then the angle the wheel comes to rest at.
    int getDialAngle() const { return dialAngle; }
    engine::Button* getPointerButton() const { return pointerButton; }
    engine::Button* getCloseButton() const { return closeButton; }

private:
    void startChaseLights();
    void finishTurn();
    void showAward(const DialPrize& prize);
    void endAward();
    void showState(DialState state, double wait);

    engine::Button* pointerButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Node* dialPanel = nullptr;
    engine::Sprite* dialSp = nullptr;
    engine::Node* awardPanel = nullptr;
    engine::Node* awardLightSp = nullptr;
    engine::Sprite* awardGoodsSp = nullptr;
    engine::TextAtlas* awardNumText = nullptr;
    engine::Node* dialDisableSp = nullptr;
    engine::TextAtlas* minuteText = nullptr;
    engine::TextAtlas* secondText = nullptr;
    engine::Node* playingTextSp = nullptr;
    engine::Node* canPlayTextSp = nullptr;
    engine::Node* waitTextSp = nullptr;

    // A video was asked for or a spin runs.
    bool isPlaying = false;
    // This dialog asked for the video and has not had the report yet.
    bool awaitingVideo = false;
    int dialAngle = 0;
};
