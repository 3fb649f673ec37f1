// The lucky dial's rules without its dialog: the prize table and its grants (the heart cap
// included), the seeded draw, the angle the wheel rests at and where the wheel picture carries
// each prize, and the three states.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/scene/sprite.h"
#include "engine/widgets/layout_loader.h"
#include "engine/widgets/layout_lookup.h"
#include "game/core/manager.h"
#include "game/menus/dial_prizes.h"
#include "menus_fixture.h"

namespace menus_test {
namespace {

// A snapshot of the five counters that the prizes in the table change. Comparing whole snapshots
// means a grant that touches a second counter fails as surely as one that adds the wrong amount.
struct Stocks {
    int diamonds, hearts, bombs, lightnings, hammers;
    bool operator==(const Stocks&) const = default;
};

// The values are given by position, so they have to stay in the field order of Stocks; the fields
// are all int, and a swapped pair would still compile.
Stocks readStocks() {
    return {Manager::getDiamondNumber(), Manager::getHeartNumber(),
            Manager::getFunctionSkillNumber(QXFunctionSkill::bomb),
            Manager::getFunctionSkillNumber(QXFunctionSkill::lightning),
            Manager::getFunctionSkillNumber(QXFunctionSkill::hammer)};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Stocks.
// Without it a failed comparison would print the bytes of the struct instead of named counts.
void PrintTo(const Stocks& s, std::ostream* os) {
    *os << "{diamonds " << s.diamonds << ", hearts " << s.hearts << ", bombs " << s.bombs
        << ", lightnings " << s.lightnings << ", hammers " << s.hammers << "}";
}

using DialRules = MenusTest;

TEST_F(DialRules, EachSlotGrantsItsPrizeAndShowsItsPicture) {
    struct Row {
        const char* picture;
        float scale;
        int amount;
        Stocks gained;  // from 10 diamonds, 3 hearts and one of each skill
    };
    // Rows stand in slot order, and row 3 is the heart that the cap test picks by the same index.
    // The even slots hold diamonds and pay 3, 5, 3 and 5.
    const std::array<Row, kDialSlotCount> table{{
        {"function_layer_diamond.png", 1.13f, 3, {3, 0, 0, 0, 0}},
        {"function_layer_hammer_skill.png", 0.66f, 1, {0, 0, 0, 0, 1}},
        {"function_layer_diamond.png", 1.13f, 5, {5, 0, 0, 0, 0}},
        {"buy_heart_dialog_heart.png", 0.33f, 1, {0, 1, 0, 0, 0}},
        {"function_layer_diamond.png", 1.13f, 3, {3, 0, 0, 0, 0}},
        {"function_layer_bomb_skill.png", 0.66f, 1, {0, 0, 1, 0, 0}},
        {"function_layer_diamond.png", 1.13f, 5, {5, 0, 0, 0, 0}},
        {"function_layer_lightning_skill.png", 0.66f, 1, {0, 0, 0, 1, 0}},
    }};
    for (int slot = 0; slot < kDialSlotCount; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const Row& row = table[static_cast<std::size_t>(slot)];
        const DialPrize& prize = dialPrizes()[static_cast<std::size_t>(slot)];
        EXPECT_STREQ(prize.picture, row.picture);
        EXPECT_FLOAT_EQ(prize.scale, row.scale);
        EXPECT_EQ(prize.amount, row.amount);

        // The stocks are set again for each slot so that gains don't pile up between rows.
        // Starting at 3 hearts leaves room below the cap of 5, so the heart in slot 3 counts in
        // full.
        Manager::setDiamondNumber(10);
        Manager::setHeartNumber(3);
        for (QXFunctionSkill skill :
             {QXFunctionSkill::bomb, QXFunctionSkill::lightning, QXFunctionSkill::hammer})
            Manager::setFunctionSkillNumber(skill, 1);
        const Stocks before = readStocks();
        grantDialPrize(prize);
        const Stocks after = readStocks();
        // The gain is measured as a difference, so unchanged counters must come out as 0. The
        // outer parentheses keep the preprocessor from splitting the braced list at its commas
        // into several macro arguments.
        EXPECT_EQ((Stocks{after.diamonds - before.diamonds, after.hearts - before.hearts,
                          after.bombs - before.bombs, after.lightnings - before.lightnings,
                          after.hammers - before.hammers}),
                  row.gained);
    }
}

TEST_F(DialRules, AHeartWonAtTheCapIsLost) {
    const DialPrize& heart = dialPrizes()[3];
    // Stops the test if the table is reordered, since the heart counts below would mean nothing
    // for another prize.
    ASSERT_EQ(heart.kind, DialPrizeKind::heart);
    struct Case {
        int before, after;
    };
    // From 4 the heart brings the count to 5, and from 5 it adds nothing. From 7 the count drops
    // to 5, so the grant limits the total rather than just skipping the addition.
    for (Case c : {Case{0, 1}, Case{4, 5}, Case{5, 5}, Case{7, 5}}) {
        Manager::setHeartNumber(c.before);
        grantDialPrize(heart);
        EXPECT_EQ(Manager::getHeartNumber(), c.after) << "from " << c.before;
    }
}

TEST_F(DialRules, TheSeededDrawRepeatsAndGivesEverySlotItsEighth) {
    constexpr int kDraws = 8000;
    // Seeds the generator on each call, so two calls start from the same state. It returns the
    // hits per slot and the first ten slots as text, one digit per draw because the slots run from
    // 0 to 7.
    auto drawMany = [] {
        engine::HeadlessEngine::seedRandom(2027);
        std::array<int, kDialSlotCount> counts{};
        std::string firstTen;
        for (int i = 0; i < kDraws; ++i) {
            const int slot = drawDialSlot();
            EXPECT_GE(slot, 0);
            EXPECT_LT(slot, kDialSlotCount);
            // EXPECT records a failure and carries on, so this exit is what keeps a bad slot from
            // indexing outside the array. ASSERT can't do it here, because it needs a function
            // that returns void.
            if (slot < 0 || slot >= kDialSlotCount) return std::make_pair(counts, firstTen);
            ++counts[static_cast<std::size_t>(slot)];
            if (i < 10) firstTen += std::to_string(slot);
        }
        return std::make_pair(counts, firstTen);
    };
    const auto [counts, firstTen] = drawMany();
    EXPECT_EQ(drawMany().second, firstTen) << "the same seed draws the same slots";
    for (int slot = 0; slot < kDialSlotCount; ++slot) {
        // 1000 expected; three standard deviations (about 30) either side, and some room.
        EXPECT_NEAR(counts[static_cast<std::size_t>(slot)], kDraws / kDialSlotCount, 100)
            << "slot " << slot;
    }
}

// The wheel picture carries prize k where turning it clockwise by k x 45 degrees brings it
// under the pointer, straight above the wheel's centre; and it is the prize the table grants.
TEST_F(DialRules, TheWheelRestsWithTheDrawnPrizeUnderThePointer) {
    engine::Node* layout = engine::loadLayout("awardDialog.csb");
    ASSERT_NE(layout, nullptr);
    auto* wheel = engine::findByPath<engine::Sprite>(layout, {"bg", "dialPanel", "dialSp"});
    ASSERT_NE(wheel, nullptr);
    for (int slot = 0; slot < kDialSlotCount; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        // Ten full turns plus an eighth of a turn per slot: slot 3 rests at 3600 + 135 = 3735
        // degrees, which looks the same as 135.
        EXPECT_EQ(dialRestAngle(slot), 3600 + 45 * slot);
        wheel->setRotation(static_cast<float>(dialRestAngle(slot)));
        auto* prize = engine::findByPath<engine::Sprite>(wheel, {"prize" + std::to_string(slot)});
        ASSERT_NE(prize, nullptr);
        // The two conversions differ on purpose: the centre is the wheel's own anchor, while the
        // prize's position is given in the wheel's coordinates and so follows its rotation.
        const engine::Vec2 centre = wheel->convertToWorldSpaceAR({0, 0});
        const engine::Vec2 at = wheel->convertToWorldSpace(prize->getPosition());
        EXPECT_NEAR(at.x, centre.x, 0.5f);
        // The horizontal check alone would also accept a prize half a turn away, straight below
        // the centre; this one rules that out.
        EXPECT_GT(at.y, centre.y + 100);
        EXPECT_TRUE(shows(prize, dialPrizes()[static_cast<std::size_t>(slot)].picture));
    }
}

TEST_F(DialRules, StateFollowsTheWaitUnlessASpinIsUnderWay) {
    struct Case {
        double wait;
        bool isPlaying;
        DialState state;
    };
    // A wait of zero or less is ready, and even half a second locks the dial. A spin under way
    // wins over both, so 900 seconds with a spin still reads as playing.
    const Case cases[] = {
        {0.0, false, DialState::ready},  {-5.0, false, DialState::ready},
        {0.5, false, DialState::locked}, {900.0, false, DialState::locked},
        {0.0, true, DialState::playing}, {900.0, true, DialState::playing},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dialStateOf(c.wait, c.isPlaying), c.state)
            << "wait " << c.wait << ", playing " << c.isPlaying;
    }
}

}  // namespace
}  // namespace menus_test
