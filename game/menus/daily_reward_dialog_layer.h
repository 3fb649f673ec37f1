#pragma once
// The daily reward: the panel drops in, lights the day of the five-day cycle, lets that many
// diamonds fly to the place the opener names, slides out again and removes itself. It has no
// buttons; its shade keeps the screen beneath from being used meanwhile.
//
//     DailyRewardDialogLayer* reward = DailyRewardDialogLayer::create();
//     map->addChild(reward, 2);
//     reward->targetDiamondPosCallback = [bar] { return bar->getDiamondPosition(); };
//
// The day's diamonds are credited in the same step as the new cycle day is stored, when the
// award starts: the flights only picture them, so a dialog taken away mid-flight (or a process
// that dies) loses nothing. Without a target (an empty callable, or the zero position) the
// reward is paid without flights.

#include <functional>

#include "engine/base/geometry.h"
#include "game/core/dialog_layer.h"

class DailyRewardDialogLayer : public DialogLayer {
public:
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kFlightEaseRate = 0.5f;
    static constexpr float kBurstSeconds = 0.2f;
    static constexpr float kBurstScale = 2.0f;
    static constexpr float kLightTurnSeconds = 1.0f;
    static constexpr int kFlightDepth = 2;
    static constexpr const char* kFlyingDiamondFrame = "daily_dialog_diamond_1.png";

    // Where the diamonds land, a world position; read once for each diamond when the award
    // starts.
    std::function<engine::Vec2()> targetDiamondPosCallback;

    static DailyRewardDialogLayer* create();
    bool init() override;
    // Pays the day; run by the dialog itself once its panel has dropped in.
    void showDayAward();
    // Slides the panel out and removes the dialog; run by the dialog itself.
    void hideSelf();

private:
    // How far the panel travels: half the window and half its own height.
    float slideDistance() const;

    engine::Node* panel = nullptr;
};
