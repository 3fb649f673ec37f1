#pragma once
// The pause dialog the display's pause button opens during a level: restart the level for a
// heart, resume, quit to the level map, and the music and sound switches, each with a cross-out
// mark ("banSp") while its switch is off. Opening it asks the host for the pause advertisement.
//
//     PauseDialogLayer* pause = PauseDialogLayer::create();
//     board->isPaused = true;
//     board->addChild(pause, kLayerEffectZOrder);
//     pause->resumeCallback = [board] { board->isPaused = false; };
//
// Resume runs resumeCallback at once and removes the dialog after its 0.3 s close-out; restart
// and quit change the scene after it. The first closing press latches the dialog, so a double
// press spends one heart and changes the scene once. Restart without a heart shows a toast and
// leaves the dialog open.

#include <functional>

#include "engine/widgets/button.h"
#include "game/core/dialog_layer.h"

class PauseDialogLayer : public DialogLayer {
public:
    static constexpr const char* kLayoutFile = "pauseDialog.csb";
    static constexpr std::uint8_t kPauseShadeOpacity = 200;
    static constexpr const char* kBanMarkName = "banSp";

    static PauseDialogLayer* create();
    bool init() override;

    std::function<void()> resumeCallback;

private:
    void initObject();
    void buttonClick(engine::Button* sender);
    // Shows the button's cross-out mark while its switch is off.
    static void showBanMark(engine::Button* button, bool switchOn);

    engine::Button* restartButton = nullptr;
    engine::Button* resumeButton = nullptr;
    engine::Button* quitButton = nullptr;
    engine::Button* musicButton = nullptr;
    engine::Button* soundEffectButton = nullptr;
};
