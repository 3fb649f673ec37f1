#pragma once
// The level-won dialog. Opening it settles the level (level_settlement.h: the heart back, the
// highest passed level, a better score with its stars, publishing, the star total for the host,
// the end-of-game advertisement count), then shows the stars one after another with their
// sounds and counts the score up over three seconds with a looping sound. Its buttons replay the
// level for a heart or continue to the level map, both at once (no close-out).
//
// The board's end of a won level opens it over the stopped board:
//
//     board->unscheduleUpdate();
//     WinGameLayer* won = WinGameLayer::create(display->getScore(), display->getStarNumber());
//     if (won) board->addChild(won, kLevelDialogZOrder);
//
// The level is Manager::getCurrentRunLevel(). The looping sound starts at the end of the pop-in
// and stops when the count reaches the score, when a button is pressed, or when the dialog
// leaves the stage; it never starts once a button has been pressed.

#include "engine/widgets/button.h"
#include "engine/widgets/text_atlas.h"
#include "game/core/dialog_layer.h"
#include "game/hud/level_settlement.h"

class WinGameLayer : public DialogLayer {
public:
    static constexpr const char* kLayoutFile = "winDialog.csb";
    static constexpr float kCountUpSeconds = 3.0f;
    static constexpr float kLoweredMusicVolume = 0.3f;
    static constexpr float kStarDelaySeconds = 0.5f;
    static constexpr float kStarStaggerSeconds = 0.5f;
    static constexpr float kStarShrinkSeconds = 0.5f;
    static constexpr float kStarStartScale = 3.0f;
    static constexpr float kStarEffectDelaySeconds = 1.0f;
    static constexpr float kStarEffectGrowSeconds = 0.4f;
    static constexpr float kStarEffectGrowBy = 2.0f;
    static constexpr float kStarEffectFadeSeconds = 0.1f;
    static constexpr float kLightTurnSeconds = 0.2f;
    static constexpr float kLightTurnDegrees = 15.0f;
    // What Manager::playSoundEffect answers for a sound not played.
    static constexpr unsigned int kNoSound = static_cast<unsigned int>(-1);

    static WinGameLayer* create(int score, int stars);
    virtual bool init(int finalScore, int stars);
    void update(float dt) override;
    void onExit() override;

    int getScore() const { return score; }
    double getShownScore() const { return shownScore; }
    unsigned int getScoreSoundId() const { return scoreSoundId; }
    const LevelSettlement& getSettlement() const { return settlement; }

private:
    using DialogLayer::init;
    void showStars(int stars);
    void showRecordBroken(int stars);
    void startScoreSound();
    void stopScoreSound();
    void buttonClick(engine::Button* sender);

    engine::Button* restartButton = nullptr;
    engine::Button* continueButton = nullptr;
    engine::TextAtlas* scoreText = nullptr;
    int score = 0;
    double shownScore = 0;
    unsigned int scoreSoundId = kNoSound;
    LevelSettlement settlement;
};
