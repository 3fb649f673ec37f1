/*
 * Holds the dial's prize table and the small functions that work on it. A spin draws a slot index,
 * which selects both the prize in the table and the angle the wheel stops at, so picture and grant
 * agree as long as the same index is used for both.
 */
#include "game/menus/dial_prizes.h"

#include "engine/base/random.h"
#include "game/menus/reward_grants.h"

namespace {

constexpr const char* kDiamondPicture = "function_layer_diamond.png";
constexpr float kDiamondScale = 1.13f;
constexpr float kSkillScale = 0.66f;
constexpr float kHeartScale = 0.33f;

constexpr DialPrize diamonds(int amount) {
    return {DialPrizeKind::diamonds, amount, QXFunctionSkill::none, kDiamondPicture, kDiamondScale};
}
constexpr DialPrize skill(QXFunctionSkill which, const char* picture) {
    return {DialPrizeKind::skill, 1, which, picture, kSkillScale};
}

// The order is a rule: the index is the slot's place on the wheel. Diamonds fill four of the eight
// slots, so half of the draws on average give 3 or 5 diamonds.
constexpr std::array<DialPrize, kDialSlotCount> kPrizes{{
    diamonds(3),
    skill(QXFunctionSkill::hammer, "function_layer_hammer_skill.png"),
    diamonds(5),
    {DialPrizeKind::heart, 1, QXFunctionSkill::none, "buy_heart_dialog_heart.png", kHeartScale},
    diamonds(3),
    skill(QXFunctionSkill::bomb, "function_layer_bomb_skill.png"),
    diamonds(5),
    skill(QXFunctionSkill::lightning, "function_layer_lightning_skill.png"),
}};

}  // namespace

const std::array<DialPrize, kDialSlotCount>& dialPrizes() {
    return kPrizes;
}

int drawDialSlot() {
    return engine::Random::intInRange(0, kDialSlotCount - 1);
}

// Slot 3 gives 3 x 45 + 3600 = 3735 degrees: ten whole turns and then 135 degrees.
int dialRestAngle(int slot) {
    return slot * kDialSlotDegrees + kDialSpinDegrees;
}

void grantDialPrize(const DialPrize& prize) {
    switch (prize.kind) {
        case DialPrizeKind::diamonds:
            grantDiamonds(prize.amount);
            return;
        case DialPrizeKind::heart:
            // grantHeart takes no amount, so the amount in a heart's table entry has no effect on
            // the grant.
            grantHeart();
            return;
        case DialPrizeKind::skill:
            grantSkill(prize.skill, prize.amount);
            return;
    }
}

DialState dialStateOf(double dialWait, bool isPlaying) {
    if (isPlaying) return DialState::playing;
    return dialWait > 0 ? DialState::locked : DialState::ready;
}
