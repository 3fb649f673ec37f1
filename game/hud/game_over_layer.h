#pragma once
// The level-failed dialog that ends a lost level, opened when the player quits the out-of-steps
// dialog: restart the level for a heart, or quit to the level map. Opening it plays the failure
// sound, lowers the music and counts a level end towards the end-of-game advertisement
// (level_end_count.h).
//
//     GameOverLayer* over = GameOverLayer::create();
//     board->addChild(over, kLevelDialogZOrder);
//
// Restart plays the click before the heart check; without a heart it shows a toast and the
// dialog stays open (quit still works). Both buttons change the scene after the 0.3 s close-out,
// and the first of them latches the dialog.

#include "engine/widgets/button.h"
#include "game/core/dialog_layer.h"

class GameOverLayer : public DialogLayer {
public:
    static constexpr const char* kLayoutFile = "gameOverDialog.csb";
    static constexpr float kLoweredMusicVolume = 0.3f;
    static constexpr float kTitleEffectDelaySeconds = 0.6f;
    static constexpr float kTitleEffectSeconds = 1.0f;
    static constexpr float kTitleEffectDrop = 33.0f;

    static GameOverLayer* create();
    bool init() override;

private:
    void buttonClick(engine::Button* sender);

    engine::Button* restartButton = nullptr;
    engine::Button* quitButton = nullptr;
};
