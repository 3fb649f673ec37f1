// The diamond shop: what its buttons ask of the host, the free video's wait counted down while
// the shop is open, and the close.

#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/text_atlas.h"
#include "game/core/jni_manager.h"
#include "game/core/manager.h"
#include "game/core/native_callbacks.h"
#include "game/menus/buy_diamond_dialog_layer.h"
#include "menus_fixture.h"

namespace menus_test {
namespace {

using Call = engine::RecordingHost::Call;

// Puts the shop straight on the fixture's scene, without the map. Tests drive it by taps and
// passing time, then read the host's recorded calls, the labels and the stores in Manager.
class DiamondShopTest : public MenusTest {
protected:
    void openShop() {
        shop = BuyDiamondDialogLayer::create();
        ASSERT_NE(shop, nullptr);
        scene->addChild(shop);
        engine.stepSeconds(1.6);  // popped in, every button pulsed
        // Drops whatever was recorded during the opening, so each test compares only the calls its
        // own taps cause.
        host.clearCalls();
    }

    // A name that isn't in the layout reads as hidden, the same as a node that is there but
    // invisible.
    bool shown(const char* name) const {
        engine::Node* node = find(std::string("bg/") + name);
        return node && node->isVisible();
    }
    // Joins the two labels as the player reads them. If either is absent, the returned text can't
    // equal a time, so the comparison fails instead of following a null pointer.
    std::string countdown() const {
        auto* minutes = find<engine::TextAtlas>("bg/minuteText");
        auto* seconds = find<engine::TextAtlas>("bg/secondText");
        if (!minutes || !seconds) return "<missing>";
        return minutes->getString() + ":" + seconds->getString();
    }
    engine::Button* freeButton() const { return find<engine::Button>("bg/freeButton"); }
    engine::Color3B tipColour() const { return find("bg/freeTipSp")->getColor(); }

    BuyDiamondDialogLayer* shop = nullptr;
};

TEST_F(DiamondShopTest, ButtonsAskTheHostForTheirPackOrVideoAndTheShopStaysOpen) {
    storeState(5, 10, 1800);
    openShop();
    // Counted after the opening, so sounds played while the shop popped in don't matter.
    const int effectsBefore = static_cast<int>(platform.audio().effects().size());
    tap("bg/buyButton1");
    tap("bg/buyButton2");
    tap("bg/freeButton");
    tap("bg/freeButton");  // no report yet: still enabled, asks again
    // The list is compared in order. The last value is the argument passed to the host: the pack
    // number for a purchase, and 1 for the free diamond video.
    EXPECT_EQ(host.calls(), (std::vector<Call>{{"buyDiamond", "(I)V", 1},
                                               {"buyDiamond", "(I)V", 2},
                                               {"showVideoAd", "(I)V", 1},
                                               {"showVideoAd", "(I)V", 1}}));
    EXPECT_EQ(static_cast<int>(platform.audio().effects().size()), effectsBefore) << "no sound";
    EXPECT_EQ(Manager::getDiamondNumber(), 10) << "the shop grants nothing itself";
    EXPECT_EQ(shop->getParent(), scene);
}

TEST_F(DiamondShopTest, HostReportsShowWhileTheShopIsOpen) {
    storeState(5, 10, 1800);
    openShop();
    EXPECT_TRUE(freeButton()->isEnabled());
    EXPECT_FALSE(shown("minuteText"));
    EXPECT_FALSE(shown("colonSp"));
    EXPECT_EQ(tipColour(), (engine::Color3B{255, 255, 255}));
    screenshot("diamond_shop_free.png");

    // Plays the host's part by reporting a finished video. The report pays 2 diamonds, from 10 to
    // 12, and starts the 600 second wait that the shop shows after the next frame.
    finishWatchAD(JniManager::kVideoFreeDiamonds);
    engine.stepFrames(1);
    EXPECT_EQ(Manager::getDiamondNumber(), 12);
    EXPECT_FALSE(freeButton()->isEnabled());
    EXPECT_EQ(freeButton()->pictureFor(engine::Button::State::normal).ref().name,
              "buy_diamond_dialog_play_button_disable.png");
    EXPECT_TRUE(shown("minuteText"));
    EXPECT_TRUE(shown("secondText"));
    EXPECT_TRUE(shown("colonSp"));
    EXPECT_EQ(countdown(), "10:00");
    EXPECT_EQ(tipColour(), (engine::Color3B{70, 70, 70}));
    tap("bg/freeButton");  // disabled: takes no touch
    EXPECT_EQ(host.callCount("showVideoAd"), 0);
    engine.stepSeconds(1.5);  // the toast has gone
    screenshot("diamond_shop_waiting.png");
}

// The shop applies the elapsed time itself, with no top bar around it.
TEST_F(DiamondShopTest, WaitsRunDownWhileOpen) {
    // The values are 3 hearts, 10 diamonds, 100 seconds to the next heart and 600 seconds to the
    // next free video.
    storeState(3, 10, 100, 600);
    openShop();
    EXPECT_EQ(countdown(), "10:00");
    passSeconds(1);
    EXPECT_EQ(countdown(), "09:59");
    // The steps add up: 599 seconds less 534 leaves 65, shown as 01:05, and 6 more leaves 59, the
    // first value with no whole minute.
    passSeconds(534);
    EXPECT_EQ(countdown(), "01:05");
    passSeconds(6);
    EXPECT_EQ(countdown(), "00:59");
    EXPECT_FALSE(freeButton()->isEnabled());
    // By now 541 seconds have passed, well beyond the 100 that the heart needed.
    EXPECT_EQ(Manager::getHeartNumber(), 4) << "the heart wait ran out on the way";
    passSeconds(58.5);
    // Fractions are dropped from the display, so it reaches 00:00 while 0.5 seconds remain. The
    // button goes by the exact wait, not by the digits shown.
    EXPECT_EQ(countdown(), "00:00");
    EXPECT_FALSE(freeButton()->isEnabled()) << "half a second left";
    passSeconds(0.5);
    EXPECT_DOUBLE_EQ(Manager::getLastFreeDiamondNeedTime(), 0.0);
    EXPECT_TRUE(freeButton()->isEnabled());
    EXPECT_EQ(freeButton()->pictureFor(engine::Button::State::pressed).ref().name,
              "buy_diamond_dialog_play_button_selected.png");
    EXPECT_FALSE(shown("minuteText"));
    EXPECT_FALSE(shown("colonSp"));
}

TEST_F(DiamondShopTest, CloseHidesTheLoadingOverlayAndRemovesTheShop) {
    storeState(5, 10, 1800);
    openShop();
    // The overlay is put up through Manager rather than by the shop, yet the shop's close has to
    // take it down.
    Manager::showLoading();
    ASSERT_NE(Manager::getLoadingLayer(), nullptr);
    tap("bg/closeButton");
    EXPECT_EQ(Manager::getLoadingLayer(), nullptr);
    EXPECT_EQ(timesPlayed(QXSoundEffect::dialogClose), 1);
    // The shop is still in the scene while it shrinks, so its buttons could still be hit. The
    // empty call list below shows that this tap asked for nothing.
    tap("bg/buyButton1");  // closing: no more requests
    engine.stepSeconds(0.3);
    EXPECT_EQ(childrenOfKind<BuyDiamondDialogLayer>(), 0);
    EXPECT_TRUE(host.calls().empty());

    // With no overlay shown, closing just closes.
    openShop();
    tap("bg/closeButton");
    engine.stepSeconds(0.3);
    EXPECT_EQ(childrenOfKind<BuyDiamondDialogLayer>(), 0);
}

}  // namespace
}  // namespace menus_test
