#pragma once
// The star awards: for every further 10 stars over all levels the player claims a few diamonds
// with the get button, one award a press, in order.
//
//     StarAwardsDialogLayer* awards = StarAwardsDialogLayer::create();
//     awards->setTargetDiamondPos(bar->getDiamondPosition());
//     map->addChild(awards, 2);
//
// A claim credits the award's diamonds in the same step as it stores the new threshold; the
// diamonds flying from the dialog's icon to the target only picture them (none fly when the
// target is the zero position). Both buttons stay disabled until the claim's picture is over,
// and the dialog then shows the next award.

#include "engine/base/geometry.h"
#include "game/core/dialog_layer.h"

namespace engine {
class Button;
class Text;
class TextAtlas;
}  // namespace engine

class StarAwardsDialogLayer : public DialogLayer {
public:
    static constexpr float kLightTurnSeconds = 1.0f;
    static constexpr float kFlightGapSeconds = 0.1f;
    static constexpr float kFlightSeconds = 0.8f;
    static constexpr float kBurstSeconds = 0.5f;
    static constexpr float kBurstScale = 3.0f;
    // The refresh comes this long after the last diamond has left.
    static constexpr float kRefreshAfterLastSeconds = 1.4f;
    static constexpr int kFlightDepth = 100;
    static constexpr const char* kFlyingDiamondFrame = "daily_dialog_diamond_1.png";
    static constexpr const char* kGetEnabledFrame = "enter_game_dialog_button_normal.png";
    static constexpr const char* kGetDisabledFrame = "enter_game_dialog_button_disable.png";

    static StarAwardsDialogLayer* create();
    bool init() override;

    // Where the diamonds fly to, a world position; (0, 0) until the opener sets it.
    engine::Vec2 getTargetDiamondPos() const { return targetDiamondPos; }
    void setTargetDiamondPos(engine::Vec2 position) { targetDiamondPos = position; }

    // Claims the current award; nothing below its threshold.
    void getClick();
    void close();
    // Shows the current award and whether it can be claimed.
    void updateUI();
    int getNeedStarNum() const;
    int getAwardDiamondNum() const;

    engine::Button* getGetButton() const { return getButton; }
    engine::Button* getCloseButton() const { return closeButton; }

private:
    engine::Button* closeButton = nullptr;
    engine::Button* getButton = nullptr;
    engine::Text* contentText = nullptr;
    engine::TextAtlas* rewardText = nullptr;
    engine::Vec2 diamondStartPos;
    engine::Vec2 targetDiamondPos;
};
