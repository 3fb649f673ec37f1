// The dialog frame: the shade that takes every touch, the pop-in and the button pulses, the
// close-out and its follow-up, the latch against a second press, and a scene change that takes
// an open dialog away.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_loader.h"
#include "game/core/dialog_layer.h"
#include "startup_fixture.h"

namespace startup_test {
namespace {

// A panel in the middle of the window with five buttons in a row near its top and the shade
// everywhere around it.
constexpr const char* kLayout = R"({
  "version": 1, "size": [720, 1280],
  "children": [
    {"type": "panel", "name": "bg", "position": [160, 440], "size": [400, 400],
     "backgroundColor": [200, 200, 200], "backgroundOpacity": 255,
     "children": [
       {"type": "button", "name": "okButton", "position": [100, 300], "size": [120, 80]},
       {"type": "button", "name": "closeButton", "position": [300, 300], "size": [120, 80]},
       {"type": "button", "name": "thirdButton", "position": [100, 100], "size": [60, 60]},
       {"type": "button", "name": "fourthButton", "position": [200, 100], "size": [60, 60]},
       {"type": "button", "name": "fifthButton", "position": [300, 100], "size": [60, 60]}
     ]}
  ]
})";

// Counts what its two buttons do; "ok" spends something and closes with a follow-up of its own,
// "close" closes and removes the dialog.
class CountingDialog : public DialogLayer {
public:
    // createObject gives null when init returns false, so callers have to check the result before
    // using it.
    static CountingDialog* create() { return engine::createObject<CountingDialog>(); }

    // The order matters: the layout must be loaded before a button can be looked up in it, and the
    // buttons must be known before handlers and pulses are attached. A layout that fails to load
    // ends the creation here.
    bool init() override {
        if (!initDialogWithLayout(engine::loadLayoutFromText(kLayout, "counting dialog")))
            return false;
        okButton = findWidget<engine::Button>("okButton");
        closeButton = findWidget<engine::Button>("closeButton");
        onReleased(okButton, [this] {
            // Counted in the release handler and before the close-out starts, so a second release
            // that got past the latch would show as 2.
            ++spent;
            // With a follow-up of its own, taking the dialog away is this function's job. The
            // count goes first because the removal may drop the last reference and destroy the
            // dialog.
            closeOut([this] {
                ++followUps;
                removeFromParent(true);
            });
        });
        // No follow-up is passed, so the close-out itself removes the dialog when it ends.
        onReleased(closeButton, [this] { closeOut(); });
        // Unlike onReleased, this handler gets the press too. The latch test needs that to show
        // that a latched dialog does not even pass on the start of a touch.
        onTouchEvent(findWidget<engine::Button>("thirdButton"),
                     [this](engine::Widget::TouchEventType) { ++thirdButtonEvents; });
        runPopIn();
        // The position in this list decides the delay. The first four start at 0.6, 0.8, 1.0 and
        // 1.2 s, and the fifth shares the 1.2 s of the fourth.
        runButtonPulses({okButton, closeButton, findWidget<engine::Button>("thirdButton"),
                         findWidget<engine::Button>("fourthButton"),
                         findWidget<engine::Button>("fifthButton")});
        return true;
    }

    using DialogLayer::closeOut;
    using DialogLayer::latchClose;

    // Set in init and not owned: the buttons belong to the dialog's tree, so these pointers are
    // good for as long as the dialog lives.
    engine::Button* okButton = nullptr;
    engine::Button* closeButton = nullptr;
    int spent = 0;
    int followUps = 0;
    int thirdButtonEvents = 0;  // every touch event, the press itself included
};

// Gives each test a scene with a fresh dialog at the very start of its pop-in. The dialog is held
// by a plain pointer for easy access and by a weak reference that tells whether that pointer may
// still be used.
class DialogFrameTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        scene = engine.runScene(engine::Scene::create());
        // What lies beneath: a menu item over the whole window that counts its activations.
        engine::MenuItem* under =
            engine::MenuItemSprite::create(engine::ColorLayer::create({0, 0, 0, 255}), nullptr,
                                           [this](engine::Node*) { ++screenTaps; });
        // Added before the dialog and so lies beneath it. A touch that the shade lets through
        // would raise screenTaps.
        scene->addChild(engine::Menu::create(under));
        dialog = CountingDialog::create();
        ASSERT_NE(dialog, nullptr);
        dialogRef = dialog;
        scene->addChild(dialog);
    }

    // The weak reference is tested first, and && then keeps the plain pointer from being followed
    // once the dialog has been destroyed.
    bool dialogShown() const { return dialogRef.get() && dialog->getParent() == scene; }

    engine::Scene* scene = nullptr;
    CountingDialog* dialog = nullptr;
    engine::WeakRef<CountingDialog> dialogRef;  // empty once the dialog is destroyed
    int screenTaps = 0;
};

TEST_F(DialogFrameTest, ShadeFadesInAndSwallowsEveryTouchOutsideTheButtons) {
    engine::Node* shade = dialog->getMaskItem()->getNormalImage();
    EXPECT_EQ(shade->getOpacity(), 0);
    engine.stepSeconds(0.5);
    // Half a second in, the fade is still under way, so a tolerance of 2 allows for the frame it
    // is read on. The end value below is exact.
    EXPECT_NEAR(shade->getOpacity(), 75, 2);
    engine.stepSeconds(0.5);
    EXPECT_EQ(shade->getOpacity(), DialogLayer::kShadeOpacity);
    // A menu item shows its selected image while it is held down. Both images need the same
    // opacity, or the shade would change its look under a finger.
    EXPECT_EQ(dialog->getMaskItem()->getSelectedImage()->getOpacity(), DialogLayer::kShadeOpacity);

    // The last point is (200, 200) inside the panel, which starts at (160, 440). It lies between
    // the button rows at heights 100 and 300, so it touches the panel and no button.
    for (engine::Vec2 point : {engine::Vec2{20, 20}, engine::Vec2{700, 1260},
                               engine::Vec2{360, 640} /* the panel, between buttons */}) {
        engine.tap(point);
    }
    // A gesture that moves must be held by the shade from its start to its end, not just a tap on
    // one spot.
    engine.drag({30, 30}, {600, 900});
    EXPECT_EQ(screenTaps, 0);
    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(dialog->spent, 0);
}

TEST_F(DialogFrameTest, PopsInThroughItsKeyframes) {
    engine::Node* root = dialog->getRootNode();
    EXPECT_EQ(root->getScale(), 0.0f);
    EXPECT_EQ(root->getOpacity(), 0);
    // With the anchor in its middle and the position at half of 720 by 1280, the root grows from
    // the centre of the window and not from a corner.
    EXPECT_EQ(root->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(root->getPosition(), engine::Vec2(360, 640));
    // The three steps are the lengths of the pop-in's phases: 0.4 s up to 1.2, 0.15 s down to 0.9
    // and 0.05 s to 1.0, which is 0.6 s in all. The first button pulse starts at that same moment.
    engine.stepSeconds(0.4);
    EXPECT_NEAR(root->getScale(), 1.2f, 1e-3);
    EXPECT_EQ(root->getOpacity(), 255);
    engine.stepSeconds(0.15);
    EXPECT_NEAR(root->getScale(), 0.9f, 1e-3);
    engine.stepSeconds(0.05);
    EXPECT_NEAR(root->getScale(), 1.0f, 1e-3);
    // Nothing is left running on the root, so a later close-out has no pop-in to stop.
    EXPECT_EQ(root->getNumberOfRunningActions(), 0);
}

// Each button peaks 0.15 s after its delay, dips 0.15 s later and settles 0.05 s after that.
struct PulseCase {
    const char* button;
    float delay;
    friend void PrintTo(const PulseCase& c, std::ostream* out) { *out << c.button; }
};

class DialogPulseTest : public DialogFrameTest, public ::testing::WithParamInterface<PulseCase> {};

TEST_P(DialogPulseTest, ButtonBouncesInAfterItsDelay) {
    const PulseCase& pulse = GetParam();
    engine::Node* button =
        engine.find(std::string("bg/") + pulse.button, engine::PathStart::anywhere);
    ASSERT_NE(button, nullptr);
    // The steps add up from the start of the dialog. For okButton the checks fall at 0.6, 0.75,
    // 0.9 and 0.95 s. At 60 frames a second 0.15 s is 9 frames and 0.05 s is 3, so each keyframe
    // lands on a frame and the small tolerance holds.
    engine.stepSeconds(pulse.delay);
    EXPECT_NEAR(button->getScale(), 1.0f, 1e-3) << "still waiting";
    engine.stepSeconds(0.15);
    EXPECT_NEAR(button->getScale(), 1.2f, 1e-3);
    engine.stepSeconds(0.15);
    EXPECT_NEAR(button->getScale(), 0.9f, 1e-3);
    engine.stepSeconds(0.05);
    EXPECT_NEAR(button->getScale(), 1.0f, 1e-3);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0);
}

// The last argument names each case after its button. Such names may hold letters and digits but
// no spaces or slashes.
INSTANTIATE_TEST_SUITE_P(Staggered, DialogPulseTest,
                         ::testing::Values(PulseCase{"okButton", 0.6f},
                                           PulseCase{"closeButton", 0.8f},
                                           PulseCase{"thirdButton", 1.0f},
                                           PulseCase{"fourthButton", 1.2f},
                                           PulseCase{"fifthButton", 1.2f}),
                         [](const auto& testInfo) { return std::string(testInfo.param.button); });

TEST_F(DialogFrameTest, FollowUpRunsThreeTenthsOfASecondAfterTheRelease) {
    // Two seconds are past the last pulse, which ends at 1.2 + 0.35 = 1.55 s, so the close-out is
    // timed with nothing else moving.
    engine.stepSeconds(2);
    engine::Node* root = dialog->getRootNode();
    engine.tap(dialog->okButton);  // the release is dispatched in the second of the two frames
    EXPECT_EQ(dialog->spent, 1);
    EXPECT_TRUE(dialog->isClosing());
    // The release frame itself is the first 1/60 s of the close-out.
    engine.stepFrames(16);
    // The release frame and these 16 make 17 of the 18 frames, so the dialog still exists and may
    // be read.
    EXPECT_EQ(dialog->followUps, 0);
    EXPECT_GT(root->getScale(), 0.0f);
    EXPECT_GT(dialog->getMaskItem()->getNormalImage()->getOpacity(), 0);
    engine.stepFrames(1);
    // Frame 18 runs the follow-up, which removes the dialog. Its counter goes with it, so the weak
    // reference is what can still be asked.
    EXPECT_FALSE(dialogRef) << "removed 18 frames (0.3 s) after the release";
}

TEST_F(DialogFrameTest, ButtonPressedDuringThePopInClosesFromWhereverItIs) {
    // This is the middle of the first 0.4 s phase. The bounds below ask just for a scale that is
    // part of the way up, without fixing the curve of the growth.
    engine.stepSeconds(0.2);
    engine::Node* root = dialog->getRootNode();
    const float scaleAtPress = root->getScale();
    ASSERT_GT(scaleAtPress, 0.3f);
    ASSERT_LT(scaleAtPress, 1.0f);
    engine.tap(dialog->okButton);
    EXPECT_EQ(dialog->spent, 1) << "a button works while the dialog still grows";
    // One action means that the close-out took the pop-in's place. If both ran, they would set the
    // scale against each other on every frame.
    EXPECT_EQ(root->getNumberOfRunningActions(), 1) << "the pop-in stopped";

    float previous = root->getScale();
    // A tap takes two frames, and the root still grows in the first of them, so it may be a little
    // larger than at the press. From 0.6, for example, anything up to 0.78 passes.
    EXPECT_LE(previous, scaleAtPress * 1.3f);
    for (int frame = 0; frame < 10; ++frame) {
        engine.stepFrames(1);
        EXPECT_LT(root->getScale(), previous) << "shrinks on every frame";
        previous = root->getScale();
    }
    // The release frame, the ten frames of the loop and these 12 make 23, which is past the 18 of
    // the close-out.
    engine.stepSeconds(0.2);
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(dialogRef.get(), nullptr);
}

TEST_F(DialogFrameTest, CloseDuringThePopInRemovesTheDialogWithoutFollowUp) {
    engine.stepSeconds(0.1);
    engine.tap(dialog->closeButton);
    EXPECT_TRUE(dialog->isClosing());
    engine.stepSeconds(0.3);
    EXPECT_EQ(dialogRef.get(), nullptr);
    // The one child left is the menu from SetUp.
    EXPECT_EQ(scene->getChildren().size(), 1u) << "only the screen beneath is left";
}

TEST_F(DialogFrameTest, SecondPressDuringTheCloseOutDoesNothing) {
    engine.stepSeconds(2);
    engine.tap(dialog->okButton);
    // The three taps take two frames each. The first release comes in frame 2 and the last in
    // frame 6, so the close-out is just 5 of its 18 frames old and the dialog can still be read.
    engine.tap(dialog->okButton);
    engine.tap(dialog->closeButton);
    EXPECT_EQ(dialog->spent, 1) << "the first closing press latches the dialog";
    // The return value tells the caller whether this call took the latch. It is false here because
    // the tap on okButton already holds it.
    EXPECT_FALSE(dialog->closeOut()) << "a second close-out is refused";
    engine.stepSeconds(0.3);
    EXPECT_EQ(dialogRef.get(), nullptr);
    // A press on a latched button is still swallowed and does not fall through to the menu
    // beneath.
    EXPECT_EQ(screenTaps, 0);
}

TEST_F(DialogFrameTest, LatchWithoutCloseOutStopsTheButtons) {
    engine.stepSeconds(2);
    engine::Node* third = engine.find("bg/thirdButton", engine::PathStart::anywhere);
    // The tap before the latch shows that the counter does count, without which an unchanged value
    // later would prove nothing.
    engine.tap(third);
    const int eventsBeforeLatch = dialog->thirdButtonEvents;
    ASSERT_GT(eventsBeforeLatch, 0);

    // The first call takes the latch and says true, and each later one says false. Nothing starts
    // to move: closing is a separate step.
    EXPECT_TRUE(dialog->latchClose());
    EXPECT_FALSE(dialog->latchClose());
    engine.tap(dialog->okButton);
    engine.tap(third);
    EXPECT_EQ(dialog->spent, 0);
    EXPECT_EQ(dialog->thirdButtonEvents, eventsBeforeLatch) << "not even the press reaches it";
    EXPECT_TRUE(dialogShown()) << "latching alone does not close";
}

TEST_F(DialogFrameTest, SceneChangeRemovesAnOpenOrClosingDialogAtOnce) {
    // The first round uses the scene and dialog from SetUp. Its scene change takes both away, so
    // the second round has to build its own.
    for (bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing" : "open");
        if (closing) {
            scene = engine.runScene(engine::Scene::create());
            dialog = CountingDialog::create();
            dialogRef = dialog;
            scene->addChild(dialog);
        }
        // The pulse of okButton runs from 0.6 to 0.95 s, so at 0.7 s there is an action on a
        // button for the scene change to stop.
        engine.stepSeconds(0.7);  // the pop-in is over, a pulse runs
        if (closing) engine.tap(dialog->okButton);
        // The scene's reference goes with the scene. Without this one the dialog would be
        // destroyed and the checks below would read freed memory.
        engine::RefPtr<CountingDialog> keep(dialog);  // to look at it after the change
        engine.runScene(engine::Scene::create());
        EXPECT_FALSE(dialog->isRunning());
        EXPECT_EQ(dialog->getParent(), nullptr) << "the old scene let go of it";
        EXPECT_EQ(dialog->getRootNode()->getNumberOfRunningActions(), 0);
        EXPECT_EQ(dialog->okButton->getNumberOfRunningActions(), 0);
        // One second is far longer than the 0.3 s of a close-out, so a follow-up that had survived
        // the change would have run by now.
        engine.stepSeconds(1);
        EXPECT_EQ(dialog->followUps, 0) << "no close-out or follow-up runs any more";
    }
}

TEST(DialogLayoutTest, MissingLayoutGivesNoDialog) {
    engine::HeadlessEngine engine;
    class MissingLayoutDialog : public DialogLayer {
    public:
        // init passes on the false of initDialog, and createObject turns it into null, so the
        // caller never gets a dialog without its layout.
        bool init() override { return initDialog("noSuchDialog.csb"); }
    };
    EXPECT_EQ(engine::createObject<MissingLayoutDialog>(), nullptr);
}

}  // namespace
}  // namespace startup_test
