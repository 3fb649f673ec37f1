// Touch dispatch order, claiming and swallowing, menus over other listeners, and keys.

#include <gtest/gtest.h>

#include "engine/input/input_dispatcher.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

// Feeds touches and keys through the dispatcher and compares the order in which listeners hear
// them. Listeners made by the fixture write their name and the event to a shared trace, so one
// comparison shows who was offered a touch, who claimed it and who was passed over. The menu tests
// build on the same fixture: an item's callback is counted, and the trace of a listener beneath
// shows whether the touch got past the menu.
struct Trace {
    std::vector<std::string> trace;
};

// The trace is the first base and so outlives the engine, whose listeners hold a pointer to this
// object and write to it.
class InputTest : public Trace, public EngineTest {
protected:
    Scene* scene = engine.runScene(Scene::create());

    // A listener on `node` that records its events; its began returns `claims`.
    TouchListener* listen(Node* node, const std::string& name, bool claims, bool swallows) {
        auto* l = TouchListener::create();
        l->setSwallowTouches(swallows);
        // Name and claims are captured by value because the listener is called long after this
        // function has returned.
        l->onTouchBegan = [this, name, claims](Touch*) {
            trace.push_back(name + " began");
            return claims;
        };
        l->onTouchMoved = [this, name](Touch*) { trace.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](Touch*) { trace.push_back(name + " ended"); };
        l->onTouchCancelled = [this, name](Touch*) { trace.push_back(name + " cancelled"); };
        // Binding to the node ties the listener's place in the touch order, and its lifetime in
        // the dispatcher, to that node.
        InputDispatcher::instance().addTouchListener(l, node);
        return l;
    }
    // Siblings with the same z are drawn in the order they are added, so the order of the calls
    // matters to the tests.
    Node* child(Node* parent, int z) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }
};

// The order is the drawing order reversed. The scene draws first, then a1, a and a2, then b and c,
// so c hears the touch first and the scene last. On one node the listener added later goes first.
// None claims, so each of them is offered the touch and no "ended" follows.
TEST_F(InputTest, TouchesAreOfferedFrontToBack) {
    Node* a = child(scene, 0);
    Node* a1 = child(a, -1);  // behind its parent
    Node* a2 = child(a, 1);
    Node* b = child(scene, 2);
    Node* c = child(scene, 2);  // same z as b, arrived later: in front of it
    listen(a, "a", false, false);
    listen(a1, "a1", false, false);
    listen(a2, "a2", false, false);
    listen(b, "b", false, false);
    listen(c, "c", false, false);
    listen(scene, "scene", false, false);
    listen(c, "c-later", false, false);
    engine.tap(Vec2(10, 10));
    EXPECT_EQ(trace, (std::vector<std::string>{"c-later began", "c began", "b began", "a2 began",
                                               "a began", "a1 began", "scene began"}));
    trace.clear();
    // Raising b from 2 to 3 puts it in front of c, so the order must follow a z change made after
    // the listeners were added.
    b->setLocalZOrder(3);
    // Hiding a also silences a1 and a2, although those two are still visible themselves.
    a->setVisible(false);  // a hidden subtree is not drawn and takes no touch
    engine.tap(Vec2(10, 10));
    EXPECT_EQ(trace,
              (std::vector<std::string>{"b began", "c-later began", "c began", "scene began"}));
}

// One row of the table: what the front listener does, and the events expected from both listeners
// during a drag. The one behind claims in every row.
struct ClaimCase {
    const char* what;
    bool frontClaims, frontSwallows;
    std::vector<std::string> expected;
};

TEST_F(InputTest, ASwallowedClaimEndsTheSearchAndClaimantsFollowTheTouch) {
    // In the last row the front listener is set to swallow but does not claim. Swallowing counts
    // only together with a claim, so the touch goes on to the back, and the front hears no move or
    // end.
    const ClaimCase cases[] = {
        {"claimed and swallowed", true, true, {"front began", "front moved", "front ended"}},
        {"claimed, not swallowed",
         true,
         false,
         {"front began", "back began", "front moved", "back moved", "front ended", "back ended"}},
        {"not claimed", false, true, {"front began", "back began", "back moved", "back ended"}},
    };
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.what);
        Node* back = child(scene, 0);
        Node* front = child(scene, 1);
        listen(back, "back", true, false);
        listen(front, "front", c.frontClaims, c.frontSwallows);
        trace.clear();
        // One step, so that a claimant hears exactly one move between began and ended.
        engine.drag(Vec2(1, 1), Vec2(2, 2), 1);
        EXPECT_EQ(trace, c.expected);
        // Takes this row's nodes and their listeners away; otherwise the next row would also
        // record these two.
        scene->removeAllChildren();
    }
}

// Touch 2 starts, moves and ends while touch 1 is down, all within one frame, and leaves no trace.
// Only the touch that came first reaches the listener.
TEST_F(InputTest, OnlyOneTouchIsFollowedAtATime) {
    listen(scene, "s", true, true);
    auto& input = InputDispatcher::instance();
    input.queueTouchBegan(1, {1, 1});
    input.queueTouchBegan(2, {5, 5});  // a second finger while the first is down
    input.queueTouchMoved(2, {6, 6});
    input.queueTouchEnded(2, {6, 6});
    input.queueTouchMoved(1, {2, 2});
    input.queueTouchEnded(1, {2, 2});
    engine.stepFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"s began", "s moved", "s ended"}));
    EXPECT_FALSE(input.isTouchActive());
    engine.tap(Vec2(3, 3));
    // The tap adds a began and an ended to the three events above, which makes 5.
    EXPECT_EQ(trace.size(), 5u) << "the next touch is followed again";
}

// The handler changes the list of listeners while the dispatcher is walking through it: it removes
// its own node and adds a listener to the scene.
TEST_F(InputTest, ListenersMayBeRemovedOrAddedFromInsideHandlers) {
    Node* front = child(scene, 1);
    Node* back = child(scene, 0);
    auto* l = TouchListener::create();
    l->onTouchBegan = [&](Touch*) {
        trace.push_back("front began");
        front->removeFromParent();  // takes its own listener with it
        listen(scene, "added", false, false);
        // The claim comes from a listener that is already gone, so "front ended" must not appear,
        // and the node behind is still offered the touch.
        return true;
    };
    l->onTouchEnded = [&](Touch*) { trace.push_back("front ended"); };
    InputDispatcher::instance().addTouchListener(l, front);
    listen(back, "back", true, false);
    engine.tap(Vec2(1, 1));
    // The added listener is absent here because it joined during this touch; it is offered the
    // next one, after "back", since the scene lies behind its children.
    EXPECT_EQ(trace, (std::vector<std::string>{"front began", "back began", "back ended"}));
    trace.clear();
    engine.tap(Vec2(1, 1));
    EXPECT_EQ(trace, (std::vector<std::string>{"back began", "added began", "back ended"}));
}

// The dispatcher indexes listeners by node and lets go of removed ones leaving holes in its list:
// removals by every route, in any order, leave the others offered the touch in drawing order.
TEST_F(InputTest, ListenersRemovedByEveryRouteLeaveTheOthersInOrder) {
    std::vector<Node*> nodes;
    std::vector<TouchListener*> listeners;
    for (int i = 0; i < 8; ++i) {
        nodes.push_back(child(scene, 0));
        listeners.push_back(listen(nodes.back(), std::to_string(i), false, false));
    }
    // A second listener on node 2, so that one node with several entries is among those that must
    // keep their order.
    TouchListener* second = listen(nodes[2], "2-later", false, false);
    // Holds a reference, so the listener survives its removal and can be registered again further
    // down.
    RefPtr<TouchListener> addedAgainLater = listeners[0];
    InputDispatcher::instance().removeListener(listeners[0]);
    // The routes differ: by listener, by taking the node out of the scene, and by asking for all
    // listeners of a node.
    nodes[5]->removeFromParent();
    InputDispatcher::instance().removeListenersFor(nodes[6]);
    InputDispatcher::instance().removeListener(listeners[3]);
    InputDispatcher::instance().removeListener(listeners[3]);  // removed already: nothing happens
    EXPECT_FALSE(listeners[0]->isRegistered());
    EXPECT_TRUE(second->isRegistered());
    // 9 were added and those of nodes 0, 3, 5 and 6 are gone, which leaves 5. They are offered the
    // touch from the last sibling to the first, with "2-later" before "2".
    EXPECT_EQ(InputDispatcher::instance().touchListenerCount(), 5u);
    engine.tap(Vec2(1, 1));
    EXPECT_EQ(trace, (std::vector<std::string>{"7 began", "4 began", "2-later began", "2 began",
                                               "1 began"}));
    trace.clear();
    // Listener 0 returns on node 1, where it is now the later arrival and goes before "1". Its
    // place follows the new node and not its old name.
    InputDispatcher::instance().addTouchListener(listeners[0], nodes[1]);
    // A paused node takes no touch although it is still visible and in the scene, so "4" drops out
    // of the list.
    nodes[4]->pause();
    engine.tap(Vec2(1, 1));
    EXPECT_EQ(trace, (std::vector<std::string>{"7 began", "2-later began", "2 began", "0 began",
                                               "1 began"}));
}

TEST_F(InputTest, TouchLocationsAreInDesignUnits) {
    auto* l = TouchListener::create();
    // Holds one value for each event: the location at began, the step at moved, and at ended the
    // start location again, which must not have followed the move.
    std::vector<Vec2> seen;
    l->onTouchBegan = [&](Touch* t) { return seen.push_back(t->getLocation()), true; };
    l->onTouchMoved = [&](Touch* t) { seen.push_back(t->getDelta()); };
    l->onTouchEnded = [&](Touch* t) { seen.push_back(t->getStartLocation()); };
    InputDispatcher::instance().addTouchListener(l, scene);
    engine.drag(Vec2(100, 200), Vec2(110, 230), 1);
    EXPECT_EQ(seen, (std::vector<Vec2>{{100, 200}, {10, 30}, {100, 200}}));
}

// --- Menus ----------------------------------------------------------------------------------

class MenuTest : public InputTest {
protected:
    // A dialog's shade: a menu item over two window-sized colour layers, in a menu.
    MenuItemSprite* shade(Node* parent, MenuItem::Callback callback = nullptr) {
        // The layers are given no size and so cover the window, which makes the item catch touches
        // anywhere.
        auto* item =
            MenuItemSprite::create(ColorLayer::create({0, 0, 0, 0}),
                                   ColorLayer::create({0, 0, 0, 0}), nullptr, std::move(callback));
        parent->addChild(Menu::create(item));
        return item;
    }
};

// The shade's menu has z 0 in the dialog and the button z 1, so the button hears the touch first.
// It does not claim, so the touch falls through to the item, which claims and swallows it before
// the screen is reached.
TEST_F(MenuTest, AWindowSizedItemInFrontSwallowsEveryTouchAndButtonsAboveItStillWork) {
    Node* screen = child(scene, 0);
    listen(screen, "screen", true, false);
    Layer* dialog = Layer::create();
    scene->addChild(dialog, 10);
    MenuItemSprite* item = shade(dialog);
    // The item takes its size from its layers; were it smaller, touches near the edges would slip
    // past it.
    EXPECT_EQ(item->getContentSize(), Size(720, 1280));
    Node* button = child(dialog, 1);
    listen(button, "button", false, false);
    // Opposite corners as well as the centre, so that a shade that does not reach the edges fails.
    for (Vec2 at : {Vec2(0, 0), Vec2(360, 640), Vec2(719, 1279)}) engine.tap(at);
    EXPECT_EQ(trace, (std::vector<std::string>{"button began", "button began", "button began"}))
        << "nothing reaches the screen beneath";

    trace.clear();
    // With the dialog its menu's listener goes as well, and the screen is offered touches again.
    dialog->removeFromParent();
    engine.tap(Vec2(360, 640));
    EXPECT_EQ(trace, (std::vector<std::string>{"screen began", "screen ended"}));
}

TEST_F(MenuTest, AnItemActsWhenTheTouchIsReleasedOnIt) {
    int activations = 0;
    // The item is 100 by 100 around (360, 640), so it covers x from 310 to 410 and y from 590 to
    // 690. Below, (500, 640) is off it and (400, 680) is on it.
    auto* normal = ColorLayer::create({0, 0, 0, 255}, 100, 100);
    auto* selected = ColorLayer::create({255, 0, 0, 255}, 100, 100);
    auto* item = MenuItemSprite::create(normal, selected, [&](Node* sender) {
        EXPECT_EQ(sender->getContentSize(), Size(100, 100));
        ++activations;
    });
    scene->addChild(Menu::create(item));  // centred on (360, 640)
    engine.touchDown({360, 640});
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(selected->isVisible());
    EXPECT_FALSE(normal->isVisible());
    engine.touchMove({500, 640});
    EXPECT_FALSE(item->isSelected()) << "the finger left the item";
    // Coming back onto the item selects it again, so the release activates it. Only where the
    // finger lifts counts, not that it left in between.
    engine.touchMove({400, 680});
    engine.touchUp({400, 680});
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(normal->isVisible());

    // Starts on the item but ends off it, so the count stays at 1.
    engine.drag(Vec2(360, 640), Vec2(600, 100), 2);
    EXPECT_EQ(activations, 1) << "released outside: nothing";
}

TEST_F(MenuTest, DisabledHiddenAndZeroScaleItemsTakeNoTouch) {
    Node* screen = child(scene, 0);
    listen(screen, "screen", true, false);
    int activations = 0;
    MenuItemSprite* item = shade(scene, [&](Node*) { ++activations; });
    // Each entry switches one obstacle on or off, so the loop can undo it and the next entry is
    // tested by itself.
    const std::pair<const char*, std::function<void(bool)>> blockers[] = {
        {"disabled", [&](bool on) { item->setEnabled(!on); }},
        {"hidden", [&](bool on) { item->setVisible(!on); }},
        {"menu hidden", [&](bool on) { item->getParent()->setVisible(!on); }},
        {"menu disabled", [&](bool on) { static_cast<Menu*>(item->getParent())->setEnabled(!on); }},
        {"scale 0", [&](bool on) { item->setScale(on ? 0.0f : 1.0f); }},
        {"menu scale 0", [&](bool on) { item->getParent()->setScaleY(on ? 0.0f : 1.0f); }},
    };
    for (const auto& [what, block] : blockers) {
        SCOPED_TRACE(what);
        trace.clear();
        block(true);
        engine.tap(Vec2(360, 640));
        // The screen hears both began and ended, so the blocked item must neither act nor swallow
        // the touch.
        EXPECT_EQ(trace, (std::vector<std::string>{"screen began", "screen ended"}));
        block(false);
    }
    EXPECT_EQ(activations, 0);
    // With every obstacle removed the item works again, which shows that the taps above failed
    // because of the obstacles and not because the item was out of reach.
    engine.tap(Vec2(360, 640));
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTest, AnItemCallBackMayRemoveItsWholeDialog) {
    Layer* dialog = Layer::create();
    scene->addChild(dialog);
    // Does not keep the dialog alive, so it shows whether the removal really freed it.
    WeakRef<Layer> weak(dialog);
    // The dialog holds the item whose callback is running, so the menu and item must stay usable
    // until the callback returns although the dialog has left the scene.
    shade(dialog, [dialog](Node*) { dialog->removeFromParent(); });
    engine.tap(Vec2(10, 10));
    EXPECT_FALSE(weak.get());
    engine.tap(Vec2(10, 10));  // nothing left to take it
}

TEST_F(MenuTest, AMenuCleanedUpAndAddedAgainTakesTouchesAgain) {
    int activations = 0;
    auto* item = shade(scene, [&](Node*) { ++activations; });
    Menu* menu = static_cast<Menu*>(item->getParent());
    // Removal takes away the parent's hold on the menu, so this reference keeps it alive until the
    // scene holds it again; the release below balances it.
    menu->retain();
    menu->removeFromParent();
    scene->addChild(menu);
    menu->release();
    // Removal cleaned the menu up and took its listener away, so the tap works only if entering
    // the scene registers it anew.
    engine.tap(Vec2(10, 10));
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTest, AMenuTakenOutAndPutBackFromItsOwnCallBackStillWorks) {
    int activations = 0;
    // Declared apart from its assignment because the callback captures it by reference; it has its
    // value by the time a tap runs the callback.
    MenuItemSprite* item = nullptr;
    item = shade(scene, [&](Node*) {
        ++activations;
        // Without this reference the menu could be destroyed between leaving the scene and being
        // added again.
        RefPtr<Node> menu(item->getParent());
        menu->removeFromParent();  // cleanup unbinds its listener during the dispatch
        scene->addChild(menu.get());
    });
    engine.tap(Vec2(10, 10));
    engine.tap(Vec2(10, 10));
    EXPECT_EQ(activations, 2);
    // Exactly one listener after two rounds: a lost one would make 0, and an old one left
    // registered beside the new would make more.
    EXPECT_EQ(InputDispatcher::instance().touchListenerCount(), 1u);
}

// --- Keys -----------------------------------------------------------------------------------

TEST_F(InputTest, KeyListenersHearReleasedKeysWhileTheirNodeRuns) {
    std::vector<KeyCode> heard;
    auto* l = KeyListener::create();
    l->onKeyReleased = [&](KeyCode key) { heard.push_back(key); };
    Node* node = Node::create();
    // The node has no parent during the first key press, and the frames stepped there empty the
    // release pool, so the test must hold it itself until the release at the end.
    node->retain();
    InputDispatcher::instance().addKeyListener(l, node);
    engine.pressBack();
    // The first key is dropped and not kept for later: the list checked further down starts with
    // the key pressed after the node was added.
    EXPECT_TRUE(heard.empty()) << "held until the node runs";
    scene->addChild(node);
    engine.pressBack();
    engine.releaseKey(KeyCode::other);
    EXPECT_EQ(heard, (std::vector<KeyCode>{KeyCode::back, KeyCode::other}));
    // Pins the number behind the name, so that reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(KeyCode::back), 6);
    node->removeFromParent();
    engine.pressBack();
    // Still the two keys from before: once its node has left the scene, the listener hears
    // nothing.
    EXPECT_EQ(heard.size(), 2u);
    node->release();
}

}  // namespace
}  // namespace engine
