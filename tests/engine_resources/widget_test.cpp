/*
 * Drives widgets with simulated touches and checks the events they report and the positions they
 * end at. The scene fixture supplies press, moveTo, release and tap in scene coordinates; buttons
 * made by the helpers here append what they receive to one shared list, which a test clears
 * between gestures. Scroll views are tested together with the widgets inside them, because a drag
 * has to be taken over from the child that was pressed. The remaining tests cover check boxes,
 * loading bars, cloning and the stacking of list items.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/layout_lookup.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "scene_fixture.h"

namespace engine {
namespace {

using Event = Widget::TouchEventType;

// All buttons from addButton write to the same events list, so a test that needs to tell two
// widgets apart gives the second one its own listener and counter.
class WidgetTest : public testing::SceneTest {
protected:
    // A 100 x 50 button centred at (200, 300) of the scene that records its events.
    Button* addButton(Node* parent, Vec2 at = {200, 300}) {
        Button* button = makeButton(at);
        parent->addChild(button);
        return button;
    }
    // Through the scroll view's own addChild, which puts the child in its container.
    Button* addButton(ScrollView* parent, Vec2 at) {
        Button* button = makeButton(at);
        parent->addChild(button);
        return button;
    }
    // Builds the button without a parent, so that each addButton overload can attach it through
    // its own parent type.
    Button* makeButton(Vec2 at) {
        Button* button = Button::create();
        button->setContentSize({100, 50});
        button->setPosition(at);
        button->addTouchEventListener([this, button](Object* sender, Event type) {
            EXPECT_EQ(sender, button);
            events.push_back(type);
        });
        return button;
    }
    std::vector<Event> events;
};

// The button covers x 150 to 250 and y 275 to 325. Leaving it only drops the highlight; whether
// the touch ends or is cancelled is decided by where it is released.
TEST_F(WidgetTest, AButtonEndsOnlyWhenReleasedOnIt) {
    Button* button = addButton(scene);
    press({200, 300});
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(button->getState(), Button::State::pressed);
    moveTo({400, 600});  // dragged off
    EXPECT_FALSE(button->isHighlighted());
    release({400, 600});
    EXPECT_EQ(events, (std::vector<Event>{Event::began, Event::moved, Event::cancelled}));

    events.clear();
    // Pressed near one corner and released near the opposite one, both still inside the button.
    press({160, 280});
    moveTo({400, 600});
    moveTo({240, 320});  // and back on
    release({240, 320});
    EXPECT_EQ(events, (std::vector<Event>{Event::began, Event::moved, Event::moved, Event::ended}));
    EXPECT_FALSE(button->isHighlighted());

    events.clear();
    tap({260, 300});  // just outside
    EXPECT_TRUE(events.empty());
}

TEST_F(WidgetTest, HiddenDisabledOrFlattenedButtonsTakeNoTouch) {
    struct Case {
        const char* what;
        // Lambdas that capture nothing convert to this plain function pointer, so each case gets
        // the holder and button as arguments.
        void (*change)(Node* holder, Button* button);
    };
    const Case cases[] = {
        {"hidden", [](Node*, Button* b) { b->setVisible(false); }},
        {"hidden parent", [](Node* holder, Button*) { holder->setVisible(false); }},
        {"disabled", [](Node*, Button* b) { b->setEnabled(false); }},
        {"touch off", [](Node*, Button* b) { b->setTouchEnabled(false); }},
        {"scaled to 0", [](Node* holder, Button*) { holder->setScale(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node* holder = Node::create();
        scene->addChild(holder);
        Button* button = addButton(holder);
        // A widget underneath catches what the button lets through.
        Button* below = Button::create();
        // Centred at (360, 640), this size covers 0 to 720 by 0 to 1280, which includes the touch
        // point; the order of -1 keeps it beneath the holder.
        below->setContentSize({720, 1280});
        below->setPosition({360, 640});
        int belowEvents = 0;
        below->addTouchEventListener([&](Object*, Event) { ++belowEvents; });
        scene->addChild(below, -1);
        // A holder scaled to 0 has a transform with no inverse, so a touch cannot be mapped into
        // the button's space and has to count as a miss.
        c.change(holder, button);
        events.clear();
        tap({200, 300});
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(belowEvents, 2);  // began and ended
        // Both go before the next case: a leftover button would take its touches, and the lower
        // one's listener refers to belowEvents, which ends with this pass of the loop.
        holder->removeFromParent();
        below->removeFromParent();
    }
}

TEST_F(WidgetTest, AButtonSwallowsWhatItClaims) {
    Button* below = addButton(scene);
    (void)below;
    Button* top = Button::create();
    top->setContentSize({100, 50});
    top->setPosition({200, 300});
    int topEvents = 0;
    top->addTouchEventListener([&](Object*, Event) { ++topEvents; });
    // The same place as the recording button but one order higher, so the touch is offered here
    // first and must go no further.
    scene->addChild(top, 1);
    tap({200, 300});
    EXPECT_EQ(topEvents, 2);
    EXPECT_TRUE(events.empty());
}

TEST_F(WidgetTest, AScrollViewDragCancelsTheButtonInsideAndScrolls) {
    ScrollView* scroll = ScrollView::create();
    scroll->setContentSize({400, 400});
    scroll->setInnerContainerSize({400, 1000});
    scroll->setPosition({0, 100});
    scene->addChild(scroll);
    scroll->jumpToTop();
    // The container's y runs from 400 - 1000 = -600, showing the top of the content, up to 0,
    // showing its bottom.
    EXPECT_EQ(scroll->getInnerContainerPosition().y, -600);
    // At 800 in the container, which shows from 600 up: 200 above the view's bottom, at y 300.
    Button* button = addButton(scroll, {200, 800});
    // The child is added through the scroll view but belongs to its inner container; looking it up
    // by name on the scroll view still finds it.
    EXPECT_EQ(button->getParent(), scroll->getInnerContainer());
    button->setName("inside");
    EXPECT_EQ(scroll->getChildByName("inside"), button);
    EXPECT_EQ(childNamed<Button>(scroll, "inside"), button);

    // A small wobble stays a press.
    press({200, 300});
    // A move of 3 across and 6 up, about 6.7 in all, is below the drag threshold.
    moveTo({203, 306});
    release({203, 306});
    EXPECT_EQ(events, (std::vector<Event>{Event::began, Event::moved, Event::ended}));
    EXPECT_EQ(scroll->getInnerContainerPosition().y, -600);

    // A drag past the threshold turns into a scroll: the button is cancelled at once.
    events.clear();
    press({200, 300});
    // These 5 units stay under the threshold and reach the button as a plain move.
    moveTo({200, 305});
    moveTo({200, 400});
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_EQ(events, (std::vector<Event>{Event::began, Event::moved, Event::cancelled}));
    // The scroll follows the step from the previous point, not from the press: 400 - 305 = 95, and
    // -600 + 95 = -505. The 5 units moved before the drag began are not made up.
    EXPECT_FLOAT_EQ(scroll->getInnerContainerPosition().y, -505);
    moveTo({200, 500});
    release({200, 500});
    EXPECT_EQ(events.size(), 3u);  // nothing after the cancel
    EXPECT_FLOAT_EQ(scroll->getInnerContainerPosition().y, -405);
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(WidgetTest, WhatIsScrolledOutOfViewTakesNoTouchAndADraggedCheckBoxKeepsItsState) {
    ScrollView* scroll = ScrollView::create();
    scroll->setContentSize({400, 400});
    scroll->setInnerContainerSize({400, 1000});
    scroll->setPosition({0, 600});
    scene->addChild(scroll);
    scroll->jumpToTop();
    // At 300 in the container, which shows 600 to 1000: drawn at y 300, below the view.
    addButton(scroll, {200, 300});
    Button* beneath = Button::create();
    beneath->setContentSize({100, 50});
    beneath->setPosition({200, 300});
    int beneathEvents = 0;
    beneath->addTouchEventListener([&](Object*, Event) { ++beneathEvents; });
    scene->addChild(beneath, -1);
    events.clear();
    tap({200, 300});
    EXPECT_TRUE(events.empty()) << "the clipped button took a touch outside its view";
    EXPECT_EQ(beneathEvents, 2);

    CheckBox* box = CheckBox::create();
    box->setContentSize({60, 60});
    box->setPosition({100, 800});  // y 800 on screen
    int changes = 0;
    box->addEventListener([&](Object*, CheckBox::EventType) { ++changes; });
    scroll->addChild(box);
    press({100, 800});
    // One step of 80 crosses the threshold and scrolls the container from -600 to -520. The box
    // moves up by the same 80, so the finger is still over it at release; only the cancelled touch
    // keeps it from toggling.
    moveTo({100, 880});
    release({100, 880});
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(box->isSelected());
    EXPECT_FLOAT_EQ(scroll->getInnerContainerPosition().y, -520);
}

TEST_F(WidgetTest, ScrollViewsBounceBackAndJumpByPercent) {
    ScrollView* scroll = ScrollView::create();
    scroll->setContentSize({400, 400});
    scroll->setInnerContainerSize({400, 1400});
    scene->addChild(scroll);
    scroll->setBounceBoundaries(130, 30);
    struct Jump {
        float percent;
        float y;
    };
    // The range is 400 - 1400 = -1000 at 0 percent to 0 at 100 percent, so 50 gives -500; values
    // outside 0 to 100 are clamped. The last jump leaves the view at the bottom end, where the
    // drag below has to start.
    for (Jump j : {Jump{0, -1000}, Jump{100, 0}, Jump{50, -500}, Jump{-5, -1000}, Jump{250, 0}}) {
        scroll->jumpToPercentVertical(j.percent);
        EXPECT_FLOAT_EQ(scroll->getInnerContainerPosition().y, j.y) << j.percent;
    }
    // At the bottom end, pulled up by 200: it goes 30 past the end and springs back.
    press({200, 200});
    moveTo({200, 400});
    EXPECT_FLOAT_EQ(scroll->getInnerContainerPosition().y, 30);
    release({200, 400});
    EXPECT_TRUE(scroll->isBouncing());
    step(30);
    EXPECT_FALSE(scroll->isBouncing());
    EXPECT_FLOAT_EQ(scroll->getInnerContainerPosition().y, 0);

    // Growing the content keeps the top edge in place on screen.
    scroll->jumpToTop();
    // The top edge is y plus height: -1000 + 1400 = 400 before and -1100 + 1500 = 400 after.
    // Leaving y alone would have pushed the top 100 out of view.
    scroll->setInnerContainerSize({400, 1500});
    EXPECT_FLOAT_EQ(scroll->getInnerContainerPosition().y, -1100);
}

TEST_F(WidgetTest, CheckBoxesReportOnlyTouches) {
    CheckBox* box = CheckBox::create();
    box->setContentSize({60, 60});
    box->setPosition({100, 100});
    std::vector<CheckBox::EventType> changes;
    box->addEventListener([&](Object* sender, CheckBox::EventType type) {
        EXPECT_EQ(sender, box);
        changes.push_back(type);
    });
    scene->addChild(box);
    box->setSelected(true);  // by hand: no event
    EXPECT_TRUE(changes.empty());
    tap({100, 100});
    EXPECT_FALSE(box->isSelected());
    tap({100, 100});
    EXPECT_TRUE(box->isSelected());
    press({100, 100});
    release({300, 300});  // released elsewhere: no change
    EXPECT_TRUE(box->isSelected());
    // Two events for the two full taps, in order; neither setSelected nor the press released
    // elsewhere adds one.
    EXPECT_EQ(changes, (std::vector<CheckBox::EventType>{CheckBox::EventType::unselected,
                                                         CheckBox::EventType::selected}));
}

TEST(LoadingBar, PercentIsClamped) {
    LoadingBar* bar = LoadingBar::create();
    struct Case {
        float set, read;
    };
    for (Case c : {Case{50, 50}, Case{-3, 0}, Case{140, 100}, Case{0, 0}, Case{100, 100}}) {
        bar->setPercent(c.set);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.read) << c.set;
    }
    // A plain TEST has no scene fixture behind it, so the release pool is drained here by hand.
    ReleasePool::current().drain();
}

TEST_F(WidgetTest, ClonesCopyTheTreeAndListViewsStackItems) {
    Panel* row = nullptr;
    (void)row;
    ListView* list = ListView::create();
    list->setContentSize({300, 200});
    list->setItemsMargin(10);
    scene->addChild(list);

    Widget* model = Widget::create();
    model->setContentSize({300, 80});
    model->setName("Panel");
    Text* name = Text::create("me", "", 20);
    name->setName("nameText");
    name->setTextColor({0, 0, 255, 255});
    model->addChild(name);
    Sprite* mark = Sprite::create();
    mark->setName("championSp");
    mark->setPosition({5, 6});
    // The order of 3 differs from the default, so the clone's order can only match if it was
    // copied.
    model->addChild(mark, 3);

    // The model itself becomes item 0. It must also be set as the item model before the default
    // items are pushed, since those are made by cloning it.
    list->pushBackCustomItem(model);
    list->setItemModel(model);
    list->pushBackDefaultItem();
    list->pushBackDefaultItem();
    ASSERT_EQ(list->getItemCount(), 3u);
    Widget* copy = list->getItem(1);
    ASSERT_NE(copy, model);
    EXPECT_EQ(copy->getName(), "Panel");
    auto* copiedName = copy->getChildByName<Text>("nameText");
    ASSERT_NE(copiedName, nullptr);
    EXPECT_EQ(copiedName->getString(), "me");
    EXPECT_EQ(copiedName->getTextColor(), (Color4B{0, 0, 255, 255}));
    auto* copiedMark = copy->getChildByName<Sprite>("championSp");
    ASSERT_NE(copiedMark, nullptr);
    EXPECT_EQ(copiedMark->getPosition(), Vec2(5, 6));
    EXPECT_EQ(copiedMark->getLocalZOrder(), 3);
    // The typed lookup checks the kind as well as the name, so a Text is not handed out as a
    // Button.
    EXPECT_EQ(copy->getChildByName<Button>("nameText"), nullptr);  // wrong kind

    // Three items of 80 with margins of 10 make 260: the container grows and they stack down.
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 260));
    // An item's y is its lower edge: 260 - 80 = 180 for the first, and each next one is 80 + 10 =
    // 90 lower, so the last rests at 0.
    EXPECT_FLOAT_EQ(list->getItem(0)->getPositionY(), 180);
    EXPECT_FLOAT_EQ(list->getItem(1)->getPositionY(), 90);
    EXPECT_FLOAT_EQ(list->getItem(2)->getPositionY(), 0);
}

}  // namespace
}  // namespace engine
