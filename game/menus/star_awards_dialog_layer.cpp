/*
 * Shows the next unpaid star award and pays it when the get button is released. The stored
 * threshold drives the dialog: need and diamonds are worked out from it anew on each call, so
 * storing a new threshold is what moves it on to the next award. A claim pays first and animates
 * afterwards, and a delayed callback then refreshes the texts and frees the buttons.
 */
#include "game/menus/star_awards_dialog_layer.h"

#include <cstdio>
#include <string>

#include "engine/actions/actions.h"
#include "engine/resources/sprite_loader.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_atlas.h"
#include "game/core/manager.h"
#include "game/menus/reward_grants.h"
#include "game/menus/star_award_rules.h"

namespace {

constexpr const char* kLayoutFile = "starAwardsDialog.csb";

std::string thresholdSentence(int need) {
    // The fixed words take 22 characters and a 32-bit number at most 11, so the sentence fits with
    // its terminator.
    char text[64];
    std::snprintf(text, sizeof text, "Get %d stars can receive", need);
    return text;
}

}  // namespace

StarAwardsDialogLayer* StarAwardsDialogLayer::create() {
    return engine::createObject<StarAwardsDialogLayer>();
}

bool StarAwardsDialogLayer::init() {
    if (!initDialog(kLayoutFile)) return false;

    // Taken before the pop-in shrinks the layout.
    if (engine::Node* icon = findWidget<engine::Node>("diamondSp"); icon && icon->getParent())
        diamondStartPos = icon->getParent()->convertToWorldSpace(icon->getPosition());
    // A full turn ends at the angle it began with, so the endless repeat shows no jump.
    if (engine::Node* light = findWidget<engine::Node>("light"))
        light->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, 360)));

    rewardText = findWidget<engine::TextAtlas>("numText");
    contentText = findWidget<engine::Text>("contentText");
    closeButton = findWidget<engine::Button>("closeButton");
    getButton = findWidget<engine::Button>("getButton");
    onReleased(getButton, [this] { getClick(); });
    onReleased(closeButton, [this] { close(); });

    // Has to follow the lookups above, because updateUI skips every widget pointer that is still
    // null.
    updateUI();
    runPopIn();
    runButtonPulses({getButton, closeButton});
    return true;
}

int StarAwardsDialogLayer::getNeedStarNum() const {
    return starAwardNeed(Manager::getLastStarAwardStarNumber());
}

// With 20 stored, the need is 30 and the award 6 diamonds.
int StarAwardsDialogLayer::getAwardDiamondNum() const {
    return starAwardDiamonds(getNeedStarNum());
}

void StarAwardsDialogLayer::updateUI() {
    const int need = getNeedStarNum();
    if (contentText) contentText->setString(thresholdSentence(need));
    if (rewardText) rewardText->setString(std::to_string(getAwardDiamondNum()));
    if (!getButton) return;
    const bool reached = Manager::getTotalStarNumber() >= need;
    getButton->setEnabled(reached);
    getButton->loadTextureNormal(reached ? kGetEnabledFrame : kGetDisabledFrame,
                                 engine::Widget::TextureResType::frame);
}

void StarAwardsDialogLayer::getClick() {
    const int need = getNeedStarNum();
    // Checked here too, since getClick is public and can be called without the button. Exactly the
    // needed total is enough, as in updateUI.
    if (Manager::getTotalStarNumber() < need) return;
    // Need and diamonds are both read before the new threshold is stored; after that the same
    // calls would describe the next award.
    const int diamonds = getAwardDiamondNum();
    if (closeButton) closeButton->setEnabled(false);
    if (getButton) getButton->setEnabled(false);
    // The award is paid and its threshold stored in one step; what flies below is the picture.
    grantDiamonds(diamonds);
    // Stores the need and not the star total: with 47 stars and 10 stored this becomes 20, so the
    // awards at 30 and 40 can still be claimed one by one.
    Manager::setLastStarAwardStarNumber(need);

    if (targetDiamondPos != engine::Vec2{}) {
        // Both positions are kept in world space, but the sprites become children of this dialog,
        // so they are converted into its space.
        const engine::Vec2 start = convertToNodeSpace(diamondStartPos);
        const engine::Vec2 target = convertToNodeSpace(targetDiamondPos);
        for (int k = 0; k < diamonds; ++k) {
            engine::Sprite* flying = engine::createSpriteFromFrameName(kFlyingDiamondFrame);
            // A missing picture ends only the flight; the award is already paid.
            if (!flying) break;
            flying->setPosition(start);
            // Hidden until its own Show runs, so the waiting diamonds do not pile up on the icon.
            flying->setVisible(false);
            addChild(flying, kFlightDepth);
            // The spent sprite stays, transparent, until the dialog goes.
            flying->runAction(engine::Sequence::create({
                engine::Delay::create(static_cast<float>(k) * kFlightGapSeconds),
                engine::Show::create(),
                engine::MoveTo::create(kFlightSeconds, target),
                engine::Spawn::create({engine::ScaleTo::create(kBurstSeconds, kBurstScale),
                                       engine::FadeOut::create(kBurstSeconds)}),
            }));
        }
    }

    // Runs whether or not diamonds fly, as it alone enables the buttons again. For 6 diamonds it
    // fires after 5 * 0.1 + 1.4 = 1.9 s; the last one leaves at 0.5 s and has faded out 0.8 + 0.5
    // s later, at 1.8 s.
    runAction(engine::Sequence::create({
        engine::Delay::create(static_cast<float>(diamonds - 1) * kFlightGapSeconds +
                              kRefreshAfterLastSeconds),
        engine::CallFunc::create([this] {
            updateUI();
            if (closeButton) closeButton->setEnabled(true);
        }),
    }));
}

void StarAwardsDialogLayer::close() {
    closeOut();
}
