// A headless run of the engine that says what it does: a screen with a counter, a dialog with a
// shade that swallows touches and a close button, a label, timed actions and a scene change.
// Time is stepped in fixed frames of 1/60 s; everything printed comes through the engine's log.

#include <cstdio>
#include <memory>
#include <string>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/input_dispatcher.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "engine/testing/headless_engine.h"

using namespace engine;

namespace {

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

Layer* makeScreen() {
    Layer* screen = Layer::create();
    screen->setName("screen");
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [](Touch* touch) {
        log("screen: touch at (%.0f, %.0f)", touch->getLocation().x, touch->getLocation().y);
        // Claims the touch.
        return true;
    };
    InputDispatcher::instance().addTouchListener(listener, screen);
    // The counter is shared with the scheduled function, which keeps it alive after makeScreen()
    // returns. It is raised before printing, so the first line shows 1.
    auto ticks = std::make_shared<int>(0);
    screen->schedule([ticks](float) { log("screen: one second has passed (%d)", ++*ticks); }, 1.0f,
                     2, 0, "seconds");
    return screen;
}

Layer* makeDialog() {
    Layer* dialog = Layer::create();
    dialog->setName("dialog");
    Size window = SceneRunner::instance().getVisibleSize();

    // The shade: a window-sized menu item over two colour layers; it swallows every touch.
    auto* normal = ColorLayer::create({0, 0, 0, 0});
    auto* selected = ColorLayer::create({0, 0, 0, 0});
    // Both looks of the shade run the same fade from clear to alpha 150 over one second, so
    // pressing it makes no visible difference.
    normal->runAction(FadeTo::create(1.0f, 150));
    selected->runAction(FadeTo::create(1.0f, 150));
    auto* shade = MenuItemSprite::create(normal, selected, [](Node*) { log("shade: swallowed"); });
    dialog->addChild(Menu::create(shade));

    // The panel pops in; the close button fades the dialog out and removes it.
    Node* panel = Node::create();
    panel->setName("bg");
    panel->setContentSize({400, 300});
    panel->setAnchorPoint({0.5f, 0.5f});
    panel->setPosition(window.width / 2, window.height / 2);
    panel->setScale(0);
    // Overshoots to 1.2, dips to 0.9 and settles at 1.0. The steps take 0.4 + 0.15 + 0.05 = 0.6
    // seconds, so the panel is open before main() taps anything.
    panel->runAction(Sequence::create({ScaleTo::create(0.4f, 1.2f), ScaleTo::create(0.15f, 0.9f),
                                       ScaleTo::create(0.05f, 1.0f),
                                       CallFunc::create([] { log("dialog: open"); })}));
    // Order 1 puts the panel above the shade's menu, which was added without an order.
    dialog->addChild(panel, 1);

    Label* title =
        Label::createWithTTF("Hello from the engine", kFont, 32, {300, 0}, TextHAlignment::center);
    // Positions inside the panel are in its own 400 x 300 space, so x = 200 is the middle across.
    title->setPosition(200, 250);
    panel->addChild(title);
    log("dialog: title is %zu line(s), %.0f x %.0f", title->getLineCount(),
        title->getContentSize().width, title->getContentSize().height);

    auto* button = MenuItemSprite::create(
        ColorLayer::create({40, 160, 40, 255}, 160, 60),
        ColorLayer::create({20, 90, 20, 255}, 160, 60), [dialog, panel](Node*) {
            log("dialog: close pressed");
            // The dialog is removed only after the panel has shrunk for 0.3 seconds. The plain
            // pointers hold because the button sits below the panel, and the panel below the
            // dialog.
            panel->runAction(Sequence::create({ScaleTo::create(0.3f, 0), CallFunc::create([dialog] {
                                                   log("dialog: closed");
                                                   dialog->removeFromParent();
                                               })}));
        });
    // This name, with "bg" and "buttons", forms the path by which main() finds the button;
    // renaming one of them means changing that path too.
    button->setName("closeButton");
    Menu* buttons = Menu::create(button);
    buttons->setPosition(200, 60);
    buttons->setName("buttons");
    panel->addChild(buttons);
    return dialog;
}

}  // namespace

int main() {
    HeadlessEngine engine;
    Log::setEcho(true);
    log("demo: starting a scene of %.0f x %.0f design units", 720.0, 1280.0);
    // The scene is running before makeDialog() asks SceneRunner for the visible size to centre its
    // panel.
    Scene* scene = engine.runScene(Scene::create());
    scene->addChild(makeScreen());
    // Order 10 places the dialog over the screen layer, which has to be so for the shade to get
    // touches first.
    scene->addChild(makeDialog(), 10);

    // One second covers the 0.6 second opening and the whole fade of the shade.
    engine.stepSeconds(1.0);
    log("demo: tapping the dimmed area (the shade takes it)");
    // In a window of 720 x 1280 the centred panel spans x 160 to 560 and y 490 to 790, so this
    // point hits only the shade.
    engine.tap(Vec2(50, 50));
    log("demo: tapping the close button");
    if (!engine.tap("bg/buttons/closeButton")) log("demo: no close button found");
    // Longer than the 0.3 second closing, so the dialog should be gone when find() looks for it.
    engine.stepSeconds(0.5);
    log("demo: the dialog is %s", engine.find("dialog") ? "still there" : "gone");
    log("demo: tapping the screen again");
    // The same point as before, but with the shade removed the touch can reach the screen's own
    // listener.
    engine.tap(Vec2(50, 50));
    engine.stepSeconds(2.0);

    Scene* next = Scene::create();
    next->runAction(CallFunc::create([] { log("demo: the next scene runs"); }));
    engine.runScene(next);
    // The new scene needs a frame to run its action; without it the message above might not be
    // logged before the summary.
    engine.stepFrames(1);
    log("demo: %llu frames, %.2f s stepped",
        static_cast<unsigned long long>(engine.framesStepped()), engine.secondsStepped());
    return 0;
}
