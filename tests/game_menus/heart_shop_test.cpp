// The heart shop: the purchase rule's cases, the count with its add and reduce buttons, and the
// purchase made through the dialog on the stored counters.

#include <ostream>
#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/text_atlas.h"
#include "game/core/manager.h"
#include "game/menus/buy_heart_dialog_layer.h"
#include "game/menus/heart_purchase.h"
#include "menus_fixture.h"

// Failures print the outcome, not its bytes.
void PrintTo(const HeartPurchase& p, std::ostream* out) {
    *out << heartPurchaseMessage(p.result) << " hearts " << p.hearts << " diamonds " << p.diamonds;
}

namespace menus_test {
namespace {

using Result = HeartPurchaseResult;

// One row of the purchase table: the stored hearts and diamonds, the count asked for, and the
// outcome wanted. A heart costs 20 diamonds and five hearts is the cap, so 3 hearts with 40
// diamonds and a count of 2 ends at 5 and 0.
struct PurchaseCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold
    // letters, digits or underscores, without spaces.
    const char* name;
    int hearts;
    int diamonds;
    int heartCount;
    // Hearts and diamonds here are the values after the attempt. A refusal hands back the ones
    // passed in, except that a stored 7 hearts comes back as 5.
    HeartPurchase expected;

    // GoogleTest finds this by argument-dependent lookup and prints the row's name where it would
    // otherwise dump the struct's bytes.
    friend void PrintTo(const PurchaseCase& c, std::ostream* out) { *out << c.name; }
};

// The checks run in order: full hearts, then the cap, then the price.
const PurchaseCase kPurchaseCases[] = {
    {"FullHeartsRefused", 5, 500, 1, {Result::lifeIsMax, 5, 500}},
    {"FullHeartsRefusedWhateverTheCount", 5, 0, 5, {Result::lifeIsMax, 5, 0}},
    {"StoredAboveTheCapComesBackToFive", 7, 100, 1, {Result::lifeIsMax, 5, 100}},
    {"ThreePlusThreePassesTheCap", 3, 500, 3, {Result::exceedsMax, 3, 500}},
    {"ThreePlusTwoFillsUp", 3, 40, 2, {Result::bought, 5, 0}},
    {"FourPlusTwoPassesTheCap", 4, 999, 2, {Result::exceedsMax, 4, 999}},
    {"CapCheckedBeforeThePrice", 4, 0, 5, {Result::exceedsMax, 4, 0}},
    {"LargestCountOneDiamondShort", 0, 99, 5, {Result::diamondsNotEnough, 0, 99}},
    {"LargestCountExactPrice", 0, 100, 5, {Result::bought, 5, 0}},
    {"OneHeartOneDiamondShort", 4, 19, 1, {Result::diamondsNotEnough, 4, 19}},
    {"OneHeartWithChange", 4, 25, 1, {Result::bought, 5, 5}},
    {"NoDiamondsAtAll", 2, 0, 1, {Result::diamondsNotEnough, 2, 0}},
};

class HeartPurchaseRule : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(HeartPurchaseRule, DecidesAndStores) {
    const PurchaseCase& c = GetParam();
    // Compares result, hearts and diamonds in one go; a mismatch is printed through the PrintTo
    // for HeartPurchase, which has to stay in that type's own namespace to be found.
    EXPECT_EQ(purchaseHearts(c.hearts, c.diamonds, c.heartCount), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeartPurchaseRule, ::testing::ValuesIn(kPurchaseCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(HeartPurchaseMessages, EachResultHasItsToast) {
    EXPECT_STREQ(heartPurchaseMessage(Result::lifeIsMax), "Life Is MAX!");
    EXPECT_STREQ(heartPurchaseMessage(Result::exceedsMax), "Exceed The Max!");
    EXPECT_STREQ(heartPurchaseMessage(Result::diamondsNotEnough), "Diamonds Not Enough!");
    EXPECT_STREQ(heartPurchaseMessage(Result::bought), "Buy Success!");
}

// Opens the dialog on known counters, 2 hearts and 100 diamonds, so each test can work out its
// outcome from these: at most three more hearts fit, and they cost 60.
class HeartShopTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        storeState(2, 100, 1000);
        shop = BuyHeartDialogLayer::create();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // a null shop.
        ASSERT_NE(shop, nullptr);
        scene->addChild(shop);
        engine.stepSeconds(1.6);  // popped in, every button pulsed
    }

    // A label that isn't found yields a text no count can equal, so the comparison fails with a
    // readable message and no null pointer is followed.
    std::string shown(const char* path) const {
        auto* label = find<engine::TextAtlas>(path);
        return label ? label->getString() : "<missing>";
    }
    // Takes the name without its "bg/" prefix. The tests use the result unchecked, so the name
    // must exist in the dialog's layout.
    engine::Button* button(const char* name) const {
        return find<engine::Button>(std::string("bg/") + name);
    }
    // The count and the price as the dialog shows them.
    void expectCount(int count) {
        EXPECT_EQ(shop->getHeartCount(), count);
        EXPECT_EQ(shown("heartSp/heartNumText"), std::to_string(count));
        // The price label follows the count at 20 a heart: a count of 3 shows "60".
        EXPECT_EQ(shown("buyButton/numText"), std::to_string(count * 20));
    }

    BuyHeartDialogLayer* shop = nullptr;
};

TEST_F(HeartShopTest, StartsAtOneHeartWithReduceDisabled) {
    expectCount(1);
    EXPECT_FALSE(button("reduceButton")->isEnabled());
    EXPECT_EQ(button("reduceButton")->pictureFor(engine::Button::State::normal).ref().name,
              "buy_heart_dialog_reduce_button_disable.png");
    EXPECT_TRUE(button("addButton")->isEnabled());
    EXPECT_EQ(button("addButton")->pictureFor(engine::Button::State::pressed).ref().name,
              "buy_heart_dialog_add_button_selected.png");
    screenshot("heart_shop.png");
}

// Walks the count from 1 up to 5 and back, checking at both ends that the button which would leave
// the range is disabled and that a tap on it neither moves the count nor clicks.
TEST_F(HeartShopTest, AddAndReduceMoveTheCountBetweenOneAndFive) {
    // Sounds are compared with this starting number, so the test doesn't depend on what was played
    // while the dialog opened.
    const int clicksBefore = timesPlayed(QXSoundEffect::buttonClick);
    tap("bg/reduceButton");  // disabled: takes no touch
    expectCount(1);
    EXPECT_EQ(timesPlayed(QXSoundEffect::buttonClick), clicksBefore);

    for (int count = 2; count <= 5; ++count) {
        tap("bg/addButton");
        expectCount(count);
        EXPECT_TRUE(button("reduceButton")->isEnabled());
        // The add button must switch off exactly on reaching five: enabled at 2, 3 and 4, disabled
        // at 5.
        EXPECT_EQ(button("addButton")->isEnabled(), count < 5) << "at " << count;
    }
    EXPECT_EQ(timesPlayed(QXSoundEffect::buttonClick), clicksBefore + 4);
    EXPECT_EQ(button("addButton")->pictureFor(engine::Button::State::normal).ref().name,
              "buy_heart_dialog_add_button_disable.png");
    screenshot("heart_shop_five.png");

    tap("bg/addButton");  // disabled at five
    expectCount(5);
    EXPECT_EQ(timesPlayed(QXSoundEffect::buttonClick), clicksBefore + 4);

    tap("bg/reduceButton");
    expectCount(4);
    EXPECT_TRUE(button("addButton")->isEnabled());
    EXPECT_EQ(button("addButton")->pictureFor(engine::Button::State::normal).ref().name,
              "buy_heart_dialog_add_button_normal.png");
    // Three taps take the count from 4 to 1; the loop variable only counts them.
    for (int count = 3; count >= 1; --count) tap("bg/reduceButton");
    expectCount(1);
    EXPECT_FALSE(button("reduceButton")->isEnabled());
}

TEST_F(HeartShopTest, BuyingSpendsDiamondsAndStaysOpen) {
    tap("bg/addButton");
    tap("bg/addButton");  // three hearts for 60
    // Two stored hearts plus three reach the cap of 5, and 100 - 60 leaves 40 diamonds.
    tap("bg/buyButton");
    EXPECT_EQ(Manager::getHeartNumber(), 5);
    EXPECT_EQ(Manager::getDiamondNumber(), 40);
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"Buy Success!"});
    EXPECT_EQ(timesPlayed(QXSoundEffect::purchaseSuccess), 1);
    EXPECT_EQ(shop->getParent(), scene);
    expectCount(3);

    // Bought again at five: refused, the count stays.
    const int clicksBefore = timesPlayed(QXSoundEffect::buttonClick);
    // The 40 diamonds left wouldn't pay the 60 asked either, so the "Life Is MAX!" toast also
    // shows that full hearts are checked before the price.
    tap("bg/buyButton");
    EXPECT_EQ(Manager::getHeartNumber(), 5);
    EXPECT_EQ(Manager::getDiamondNumber(), 40);
    EXPECT_EQ(toastTexts().back(), "Life Is MAX!");
    EXPECT_EQ(timesPlayed(QXSoundEffect::buttonClick), clicksBefore + 1);
    EXPECT_EQ(timesPlayed(QXSoundEffect::purchaseSuccess), 1);
    expectCount(3);
}

TEST_F(HeartShopTest, RefusalsChangeNothingStored) {
    // Changed after the dialog has opened: the purchase has to work from the stored number at the
    // time of the tap. One heart costs 20, so 19 is one short.
    Manager::setDiamondNumber(19);
    tap("bg/buyButton");
    EXPECT_EQ(toastTexts().back(), "Diamonds Not Enough!");
    for (int i = 0; i < 3; ++i) tap("bg/addButton");  // four hearts onto two
    // 2 + 4 passes the cap of 5, and 19 diamonds are also short of the 80 needed; the toast shows
    // that the cap is checked first.
    tap("bg/buyButton");
    EXPECT_EQ(toastTexts().back(), "Exceed The Max!");
    EXPECT_EQ(Manager::getHeartNumber(), 2);
    EXPECT_EQ(Manager::getDiamondNumber(), 19);
    EXPECT_EQ(timesPlayed(QXSoundEffect::purchaseSuccess), 0);
}

TEST_F(HeartShopTest, CloseRemovesTheShopAndLeavesTheCounts) {
    tap("bg/closeButton");
    EXPECT_EQ(timesPlayed(QXSoundEffect::dialogClose), 1);
    // Tapped before any more time is stepped, while the dialog is still on its way out. A purchase
    // going through here would leave 3 hearts and 80 diamonds, which the last two checks would
    // catch.
    tap("bg/buyButton");  // closing: the shop no longer reacts
    engine.stepSeconds(0.3);
    EXPECT_EQ(childrenOfKind<BuyHeartDialogLayer>(), 0);
    EXPECT_EQ(Manager::getHeartNumber(), 2);
    EXPECT_EQ(Manager::getDiamondNumber(), 100);
}

}  // namespace
}  // namespace menus_test
