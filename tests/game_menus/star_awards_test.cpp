// The star awards: the table of needs and rewards, what the dialog shows below and at a
// threshold, claims in a row, the reward credited with the threshold, and the flights.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_atlas.h"
#include "game/core/manager.h"
#include "game/menus/star_award_rules.h"
#include "game/menus/star_awards_dialog_layer.h"
#include "menus_fixture.h"

namespace menus_test {
namespace {

// Must not be zero: a zero target suppresses the flights.
constexpr engine::Vec2 kTarget{600, 1230};
constexpr double kOpenSeconds = 1.2;  // pop-in and both pulses over

// Holds the dialog through a weak reference, so a test can still ask about it after it has closed
// itself: the reference then gives nullptr.
class StarAwardsTest : public MenusTest {
protected:
    // Store the stars, the last paid threshold and the diamonds before calling this. The target is
    // set before the dialog joins the scene, and the wait lets the opening finish so that the test
    // meets a settled dialog.
    StarAwardsDialogLayer* openAwards(engine::Vec2 target = kTarget) {
        StarAwardsDialogLayer* awards = StarAwardsDialogLayer::create();
        EXPECT_NE(awards, nullptr);
        awards->setTargetDiamondPos(target);
        open(awards);
        awardsRef = awards;
        engine.stepSeconds(kOpenSeconds);
        return awards;
    }

    std::string sentence() const { return find<engine::Text>("bg/contentText")->getString(); }
    std::string reward() const { return find<engine::TextAtlas>("bg/numText")->getString(); }
    // Needs a live dialog, because the weak reference is used without a null check; the same holds
    // for the two helpers below.
    bool getEnabled() const { return awardsRef.get()->getGetButton()->isEnabled(); }
    // The picture is compared apart from the enabled flag, since a button could accept touches and
    // still look locked, or the reverse.
    bool getShowsEnabledPicture() const {
        const engine::Picture& normal =
            awardsRef.get()->getGetButton()->pictureFor(engine::Button::State::normal);
        return normal.ref() == engine::PictureRef::frame(StarAwardsDialogLayer::kGetEnabledFrame);
    }
    // Counts direct children of the dialog by the frame they show. Children that are not sprites
    // become null in the cast and add 0.
    int flyingDiamonds() const {
        int n = 0;
        for (engine::Node* child : awardsRef.get()->getChildren())
            n += shows(dynamic_cast<engine::Sprite*>(child),
                       StarAwardsDialogLayer::kFlyingDiamondFrame);
        return n;
    }

    engine::WeakRef<StarAwardsDialogLayer> awardsRef;
};

TEST(StarAwardRules, NeedsAndRewards) {
    struct Row {
        int lastPaid, need, diamonds;
    };
    // In these rows the need is the last paid threshold plus 10, and the reward is a fifth of the
    // need up to 10 diamonds: 40 gives 8, 50 gives 10, and 60 and 360 still give 10.
    for (Row row : {Row{0, 10, 2}, Row{10, 20, 4}, Row{20, 30, 6}, Row{30, 40, 8}, Row{40, 50, 10},
                    Row{50, 60, 10}, Row{350, 360, 10}}) {
        EXPECT_EQ(starAwardNeed(row.lastPaid), row.need) << "after " << row.lastPaid;
        EXPECT_EQ(starAwardDiamonds(row.need), row.diamonds) << "need " << row.need;
    }
}

TEST_F(StarAwardsTest, TheGetButtonOpensAtTheThreshold) {
    struct Case {
        int stars;
        int lastPaid;
        const char* sentence;
        const char* reward;
        bool canClaim;
    };
    // The cases sit on both sides of a threshold: 9 of 10 stars is locked and exactly 10 is open.
    // With 360 stars the award is open while 350 was the last one paid, but once 360 is paid the
    // next need is 370 and the button locks again.
    const Case cases[] = {
        {0, 0, "Get 10 stars can receive", "2", false},
        {9, 0, "Get 10 stars can receive", "2", false},
        {10, 0, "Get 10 stars can receive", "2", true},
        {35, 30, "Get 40 stars can receive", "8", false},
        {360, 350, "Get 360 stars can receive", "10", true},
        {360, 360, "Get 370 stars can receive", "10", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars, " + std::to_string(c.lastPaid) + " paid");
        setTotalStars(c.stars);
        // Guards the set-up: if the records did not add up to the wanted total, the checks on the
        // dialog would mean nothing.
        ASSERT_EQ(Manager::getTotalStarNumber(), c.stars);
        Manager::setLastStarAwardStarNumber(c.lastPaid);
        StarAwardsDialogLayer* awards = openAwards();
        EXPECT_EQ(sentence(), c.sentence);
        EXPECT_EQ(reward(), c.reward);
        EXPECT_EQ(getEnabled(), c.canClaim);
        EXPECT_EQ(getShowsEnabledPicture(), c.canClaim);
        if (c.stars == 35) screenshot("star_awards_locked.png");
        if (c.stars == 10) screenshot("star_awards_ready.png");
        // The old dialog has to go before the next case, because the paths are searched anywhere
        // in the scene and "bg/contentText" could otherwise find the previous dialog's label.
        awards->removeFromParent(true);
        engine.stepFrames(1);
    }
}

// 35 stars cover the thresholds 10, 20 and 30, which pay 2 + 4 + 6 = 12 diamonds and take the
// stored count from 10 to 22. The next need is 40, so a fourth press must pay nothing.
TEST_F(StarAwardsTest, ThirtyFiveStarsClaimThreeAwardsInARow) {
    setTotalStars(35);
    Manager::setDiamondNumber(10);
    openAwards();
    struct Claim {
        int paid, threshold;
        // n is the number of diamonds paid: for 4 of them, 3 x 0.1 + 1.4 = 1.7 s.
        double refresh;  // (n - 1) x 0.1 + 1.4 s after the press
    };
    int diamonds = 10;
    for (Claim claim : {Claim{2, 10, 1.5}, Claim{4, 20, 1.7}, Claim{6, 30, 1.9}}) {
        SCOPED_TRACE("threshold " + std::to_string(claim.threshold));
        ASSERT_TRUE(getEnabled());
        ASSERT_TRUE(tap("bg/getButton"));  // released in the second of two frames
        diamonds += claim.paid;
        EXPECT_EQ(Manager::getDiamondNumber(), diamonds) << "paid with the press";
        EXPECT_EQ(Manager::getLastStarAwardStarNumber(), claim.threshold);
        // Both buttons stay locked from the press until the refresh, so a second claim or a close
        // cannot cut into the running one.
        EXPECT_FALSE(getEnabled());
        EXPECT_FALSE(awardsRef.get()->getCloseButton()->isEnabled());
        if (claim.threshold == 20) {
            engine.stepSeconds(0.5);
            screenshot("star_awards_claiming.png");
            // The 0.5 s spent before the screenshot is taken off, so this branch stops at the same
            // point before the refresh as the other: two sixtieths of a second short. The close
            // button must still be locked there and be free one frame later.
            engine.stepSeconds(claim.refresh - 0.5 - 2.0 / 60);
        } else {
            engine.stepSeconds(claim.refresh - 2.0 / 60);
        }
        EXPECT_FALSE(awardsRef.get()->getCloseButton()->isEnabled()) << "a frame before";
        engine.stepFrames(1);
        EXPECT_TRUE(awardsRef.get()->getCloseButton()->isEnabled()) << "refreshed";
        EXPECT_EQ(Manager::getDiamondNumber(), diamonds) << "the flights pay nothing more";
    }
    EXPECT_EQ(sentence(), "Get 40 stars can receive");
    EXPECT_EQ(reward(), "8");
    EXPECT_FALSE(getEnabled());
    // The sprites of earlier claims are not removed after landing, so the count adds up over all
    // three claims instead of showing just the last 6.
    EXPECT_EQ(flyingDiamonds(), 2 + 4 + 6) << "spent diamonds stay, transparent";
    // tap succeeds even though the button is disabled, so the unchanged diamond count is what
    // proves that the press did nothing.
    ASSERT_TRUE(tap("bg/getButton"));
    EXPECT_EQ(Manager::getDiamondNumber(), diamonds) << "below the threshold nothing happens";
}

// With 40 paid, the next threshold is 50, which 60 stars reach, and it pays 10 diamonds. By the
// rule above, ten diamonds refresh after 9 x 0.1 + 1.4 = 2.3 s, so removing the dialog at 0.5 s
// lands in the middle of the claim. Both values must survive together: the diamonds without the
// threshold would let the award be claimed again, and the threshold without the diamonds would
// lose it.
TEST_F(StarAwardsTest, AClaimIsKeptByAProcessKilledMidFlight) {
    setTotalStars(60);
    Manager::setLastStarAwardStarNumber(40);
    Manager::setDiamondNumber(0);
    StarAwardsDialogLayer* awards = openAwards();
    awards->getClick();
    engine.stepSeconds(0.5);
    awards->removeFromParent(true);
    restartProcess();
    EXPECT_EQ(Manager::getDiamondNumber(), 10);
    EXPECT_EQ(Manager::getLastStarAwardStarNumber(), 50);
}

// The reward does not depend on the flights: with a zero target no diamond flies, yet the 2
// diamonds are credited all the same.
TEST_F(StarAwardsTest, DiamondsFlyFromTheIconToTheTargetUnlessTheTargetIsZero) {
    struct Case {
        const char* name;
        engine::Vec2 target;
        int flying;
    };
    for (const Case& c : {Case{"target", kTarget, 2}, Case{"zero", {}, 0}}) {
        SCOPED_TRACE(c.name);
        setTotalStars(10);
        // The first case leaves 10 as the last paid threshold. Without this reset the second case
        // would need 20 stars, have 10, and be unable to claim.
        Manager::setLastStarAwardStarNumber(0);
        Manager::setDiamondNumber(0);
        StarAwardsDialogLayer* awards = openAwards(c.target);
        awards->getClick();
        EXPECT_EQ(flyingDiamonds(), c.flying);
        EXPECT_EQ(Manager::getDiamondNumber(), 2);
        // The second diamond starts 0.1 s after the first and flies for 0.8 s; two more frames
        // allow for rounding to whole frames.
        engine.stepSeconds(0.1 + 0.8 + 2.0 / 60);  // the second diamond has landed
        // Checks each flying sprite's landing place to within one unit. In the zero case there is
        // none, so the loop checks nothing and the count above carries that case.
        for (engine::Node* child : awards->getChildren()) {
            if (!shows(dynamic_cast<engine::Sprite*>(child),
                       StarAwardsDialogLayer::kFlyingDiamondFrame))
                continue;
            EXPECT_NEAR(child->getPositionX(), c.target.x, 1);
            EXPECT_NEAR(child->getPositionY(), c.target.y, 1);
        }
        awards->removeFromParent(true);
        engine.stepFrames(1);
    }
}

TEST_F(StarAwardsTest, CloseShrinksTheDialogAwayWithoutASound) {
    openAwards();
    ASSERT_TRUE(tap("bg/closeButton"));
    engine.stepSeconds(0.3);
    // The weak reference going null shows that the dialog was destroyed, not merely hidden or
    // shrunk to nothing.
    EXPECT_EQ(awardsRef.get(), nullptr);
    EXPECT_TRUE(platform.audio().effects().empty());
}

}  // namespace
}  // namespace menus_test
