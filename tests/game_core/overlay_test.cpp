// Toasts and the loading overlay on the running scene, driven by fixed frame steps.

#include <vector>

#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "engine/scene/sprite.h"
#include "game/core/loading_overlay.h"
#include "game/core/manager.h"
#include "game/core/message_dialog_layer.h"
#include "manager_fixture.h"

namespace game_core_test {
namespace {

class OverlayTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        scene = runEmptyScene();
    }

    // Lists the toasts now on the scene in child order. A toast removes itself when its time is
    // up, so the pointers must not be used after stepping past that point.
    std::vector<MessageDialogLayer*> toasts() const {
        std::vector<MessageDialogLayer*> found;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* toast = dynamic_cast<MessageDialogLayer*>(child)) found.push_back(toast);
        }
        return found;
    }
    static engine::Sprite* backgroundOf(MessageDialogLayer* toast) {
        return toast->getChildByName<engine::Sprite>(MessageDialogLayer::kBackgroundName);
    }
    static engine::Label* textOf(MessageDialogLayer* toast) {
        return backgroundOf(toast)->getChildByName<engine::Label>(MessageDialogLayer::kTextName);
    }

    // The scene the helpers look at. A test that runs another scene has to assign it here before
    // asking for toasts again.
    engine::Scene* scene = nullptr;
};

// The life of a toast is 0.3 s in, 0.8 s of pause and 0.3 s out, 1.4 s in all or 84 frames at 60 a
// second. The steps below add up to that: 9 + 9 + 48 + 9 + 8 + 1.
TEST_F(OverlayTest, ToastPopsInStaysFadesAndRemovesItselfAfterOnePointFourSeconds) {
    Manager::displayMessage("Not More Life!");
    // The toast is a child of the scene as soon as the call returns, before any frame, which is
    // why its starting scale and opacity can be checked here.
    ASSERT_EQ(toasts().size(), 1u);
    MessageDialogLayer* toast = toasts()[0];
    EXPECT_EQ(toast->getLocalZOrder(), 999);
    EXPECT_EQ(toast->getPosition(), engine::Vec2(0, 0));
    engine::Sprite* background = backgroundOf(toast);
    engine::Label* text = textOf(toast);
    ASSERT_NE(background, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Not More Life!");
    EXPECT_EQ(background->getPosition(), engine::Vec2(360, 640));
    EXPECT_EQ(background->getOpacity(), 0);
    EXPECT_FLOAT_EQ(background->getScale(), 0.5f);
    EXPECT_EQ(text->getOpacity(), 0);

    engine.stepFrames(9);  // 0.15 s: half way in
    // Half of the way from 0.5 to 1.0 is 0.75, and half of 255 is 127.5. The tolerances allow for
    // rounding and for small errors in the summed frame times.
    EXPECT_NEAR(background->getScale(), 0.75f, 0.01f);
    EXPECT_NEAR(background->getOpacity(), 128, 2);
    engine.stepFrames(9);  // 0.3 s: fully in
    EXPECT_FLOAT_EQ(background->getScale(), 1.0f);
    EXPECT_EQ(background->getOpacity(), 255);
    EXPECT_EQ(text->getOpacity(), 255);
    engine.stepFrames(48);  // 1.1 s: the end of the pause
    EXPECT_EQ(background->getOpacity(), 255);
    engine.stepFrames(9);  // 1.25 s: fading out
    EXPECT_NEAR(background->getOpacity(), 128, 2);
    EXPECT_NEAR(text->getOpacity(), 128, 2);
    // 83 frames are about 1.383 s, so the toast must still be there. The next frame completes the
    // 1.4 s and removes it, after which the pointers taken above are no longer valid.
    engine.stepFrames(8);  // a frame before 1.4 s
    EXPECT_EQ(toasts().size(), 1u);
    engine.stepFrames(1);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(OverlayTest, TwoToastsOfOneFrameStackInOrderAtTheSamePlaceAndBothGo) {
    Manager::displayMessage("first");
    Manager::displayMessage("second");
    const std::vector<MessageDialogLayer*> shown = toasts();
    ASSERT_EQ(shown.size(), 2u);
    // Children draw in z-order, then order of arrival: the second is above the first.
    EXPECT_EQ(textOf(shown[0])->getString(), "first");
    EXPECT_EQ(textOf(shown[1])->getString(), "second");
    EXPECT_EQ(backgroundOf(shown[0])->getPosition(), backgroundOf(shown[1])->getPosition());

    // Both toasts started in the same frame, so they run side by side and end together. A queue
    // would need twice the time.
    engine.stepSeconds(1.4);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(OverlayTest, LongTextWrapsAtFiveHundredAndThePictureKeepsItsSize) {
    Manager::displayMessage("Short");
    Manager::displayMessage(
        "A message far too long to fit on one line of five hundred design units wraps onto "
        "further lines");
    const std::vector<MessageDialogLayer*> shown = toasts();
    ASSERT_EQ(shown.size(), 2u);
    engine::Label* shortText = textOf(shown[0]);
    engine::Label* longText = textOf(shown[1]);
    // Line breaks depend on the widths of the font's glyphs, so the line counts below mean
    // something only when a font was loaded.
    ASSERT_TRUE(longText->hasFont());
    EXPECT_EQ(shortText->getLineCount(), 1u);
    EXPECT_GT(longText->getLineCount(), 1u);
    EXPECT_EQ(longText->getContentSize().width, 500);
    EXPECT_EQ(longText->getHorizontalAlignment(), engine::TextHAlignment::center);
    EXPECT_EQ(longText->getFontSize(), 37);
    // The short and the long toast have backgrounds of equal size, so the picture does not grow
    // with the text. The check for a width above 0 rules out two empty pictures passing as equal.
    EXPECT_EQ(backgroundOf(shown[0])->getContentSize(), backgroundOf(shown[1])->getContentSize());
    EXPECT_GT(backgroundOf(shown[1])->getContentSize().width, 0);
}

TEST_F(OverlayTest, ToastGoesWithTheSceneItWasShownOn) {
    Manager::displayMessage("Reshuffle!");
    // The helper now looks at the new scene, which must have no toast. The two seconds that follow
    // outlast a toast's whole life, so an action left running from the old one would get its
    // chance to show.
    scene = runEmptyScene();
    EXPECT_TRUE(toasts().empty());
    engine.stepSeconds(2);  // nothing of the old toast runs on
}

TEST_F(OverlayTest, NoRunningSceneShowsNoToast) {
    // After the reset there is no scene to add a toast to. The message must be dropped without
    // creating one, and the scene member must not be used from here on.
    engine::SceneRunner::instance().reset();
    Manager::displayMessage("nobody sees this");
    engine.stepFrames(1);
    EXPECT_EQ(engine::SceneRunner::instance().getRunningScene(), nullptr);
}

class LoadingOverlayTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        // The sprite frames are loaded before any overlay is shown. If the file cannot be read,
        // this stops the set-up and the test body does not run.
        ASSERT_TRUE(
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile("loading_material.plist"));
    }
    // Counts direct children only, so an overlay inside a panel is not counted for the scene that
    // holds the panel.
    int overlaysIn(const engine::Node* parent) const {
        int count = 0;
        for (engine::Node* child : parent->getChildren()) {
            if (dynamic_cast<LoadingOverlay*>(child)) ++count;
        }
        return count;
    }
};

TEST_F(LoadingOverlayTest, IconTurnsThirtyDegreesEveryThreeTenthsOfASecond) {
    Manager::showLoading();
    engine::Node* overlay = Manager::getLoadingLayer();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getParent(), scene);
    EXPECT_EQ(overlay->getLocalZOrder(), 999);
    engine::Node* icon = overlay->getChildByName(LoadingOverlay::kIconName);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getPosition(), engine::Vec2(360, 640));

    // The first turn comes with the first frame, the next ones every 0.3 s (18 frames);
    // the checks fall between turns.
    engine.stepFrames(1);
    EXPECT_FLOAT_EQ(icon->getRotation(), 30);
    engine.stepFrames(9);  // 0.17 s
    EXPECT_FLOAT_EQ(icon->getRotation(), 30);
    engine.stepFrames(17);  // 0.45 s
    EXPECT_FLOAT_EQ(icon->getRotation(), 60);
    // 3.6 s holds twelve turns of 30 degrees, and 60 + 360 = 420. The angle keeps growing and is
    // not wrapped back at 360.
    engine.stepSeconds(3.6);  // a full turn of twelve more
    EXPECT_FLOAT_EQ(icon->getRotation(), 420);
}

// A second call must not stack another overlay on the first, since one hideLoading has to be
// enough to clear the scene and the handle.
TEST_F(LoadingOverlayTest, ShowingTwiceLeavesOneOverlayAndHidingRemovesIt) {
    Manager::showLoading();
    Manager::showLoading();
    EXPECT_EQ(overlaysIn(scene), 1);
    EXPECT_EQ(Manager::getLoadingLayer()->getParent(), scene);

    Manager::hideLoading();
    EXPECT_EQ(overlaysIn(scene), 0);
    EXPECT_EQ(Manager::getLoadingLayer(), nullptr);
    Manager::hideLoading();  // nothing shown: nothing happens
    EXPECT_EQ(overlaysIn(scene), 0);
}

TEST_F(LoadingOverlayTest, OverlayInAGivenParent) {
    engine::Node* panel = engine::Node::create();
    scene->addChild(panel);
    // With a parent given, the overlay goes there and not on the running scene, at the same
    // z-order of 999.
    Manager::showLoading(panel);
    EXPECT_EQ(overlaysIn(panel), 1);
    EXPECT_EQ(overlaysIn(scene), 0);
    EXPECT_EQ(Manager::getLoadingLayer()->getLocalZOrder(), 999);
}

// The overlay can leave without hideLoading, when its panel is removed or the scene changes. The
// handle must become null in both cases, or a later hideLoading would reach for a node that is
// gone.
TEST_F(LoadingOverlayTest, HandleIsClearedWhenTheOverlayLeavesWithItsParent) {
    engine::Node* panel = engine::Node::create();
    scene->addChild(panel);
    Manager::showLoading(panel);
    panel->removeFromParent();
    EXPECT_EQ(Manager::getLoadingLayer(), nullptr);
    Manager::hideLoading();

    Manager::showLoading();
    scene = runEmptyScene();  // the scene changes while the overlay is shown
    EXPECT_EQ(Manager::getLoadingLayer(), nullptr);
    Manager::hideLoading();  // safe: the old overlay is not touched again
    // A cleared handle must not block the next overlay: it appears on the scene now running.
    Manager::showLoading();
    EXPECT_EQ(overlaysIn(scene), 1);
}

}  // namespace
}  // namespace game_core_test
