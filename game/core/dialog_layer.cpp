/*
 * Assembles a dialog from a shade and a layout, then drives its entrance, button pulses and exit
 * with engine actions. A derived dialog calls one of the init functions first, because the later
 * steps work on the rootNode and maskItem set there. The touch handlers and the close-out share
 * closing_, which turns true once and is never reset, so one object serves for one showing.
 */
#include "game/core/dialog_layer.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene_runner.h"
#include "engine/widgets/layout_loader.h"

namespace {

engine::FiniteTimeAction* fadeTo(float seconds, std::uint8_t opacity) {
    return engine::FadeTo::create(seconds, opacity);
}

}  // namespace

bool DialogLayer::initDialog(const std::string& layoutFile, std::uint8_t shadeOpacity,
                             float shadeSeconds) {
    return initDialogWithLayout(engine::loadLayout(layoutFile), shadeOpacity, shadeSeconds);
}

bool DialogLayer::initDialogWithLayout(engine::Node* layout, std::uint8_t shadeOpacity,
                                       float shadeSeconds) {
    if (!layout || !engine::Layer::init()) return false;
    // The shade is added before the layout, so at equal z-order the layout is drawn over it.
    buildShade(shadeOpacity, shadeSeconds);

    const engine::Size window = engine::SceneRunner::instance().getWinSize();
    rootNode = layout;
    rootNode->setAnchorPoint({0.5f, 0.5f});
    rootNode->setPosition(window.width / 2, window.height / 2);
    addChild(rootNode);
    return true;
}

void DialogLayer::buildShade(std::uint8_t shadeOpacity, float shadeSeconds) {
    const engine::Size window = engine::SceneRunner::instance().getWinSize();
    const engine::Color4B clearBlack{0, 0, 0, 0};
    engine::ColorLayer* normal =
        engine::ColorLayer::create(clearBlack, window.width, window.height);
    engine::ColorLayer* selected =
        engine::ColorLayer::create(clearBlack, window.width, window.height);
    maskItem = engine::MenuItemSprite::create(normal, selected);
    // Each image gets its own fade, since an action drives one node at a time; equal fades keep
    // the shade looking the same while pressed.
    normal->runAction(fadeTo(shadeSeconds, shadeOpacity));
    selected->runAction(fadeTo(shadeSeconds, shadeOpacity));

    // The menu sits at the window's middle, so the item at its origin covers the whole window.
    engine::Menu* menu = engine::Menu::create();
    menu->addItem(maskItem);
    addChild(menu);
}

void DialogLayer::onReleased(engine::Widget* widget, std::function<void()> action) {
    if (!widget) return;
    widget->addTouchEventListener(
        [this, action = std::move(action)](engine::Object*, engine::Widget::TouchEventType type) {
            // closing_ is read when the touch arrives, not when the listener is registered, so
            // buttons wired up long before the close still go quiet.
            if (type != engine::Widget::TouchEventType::ended || closing_ || !action) return;
            action();
        });
}

void DialogLayer::onTouchEvent(engine::Widget* widget,
                               std::function<void(engine::Widget::TouchEventType)> handler) {
    if (!widget) return;
    widget->addTouchEventListener(
        [this, handler = std::move(handler)](engine::Object*, engine::Widget::TouchEventType type) {
            // A press that began before the close gets no ended or cancelled event afterwards, so
            // a handler must not rely on one to undo its pressed look.
            if (closing_ || !handler) return;
            handler(type);
        });
}

void DialogLayer::runPopIn() {
    engine::Node* target = getPopTarget();
    if (!target) return;
    // Set at once rather than by an action, so the panel is not seen at full size before the first
    // step. The steps add up to 0.4 + 0.15 + 0.05 = 0.6 s.
    target->setScale(0);
    target->setOpacity(0);
    target->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::ScaleTo::create(kPopPeakSeconds, kPopPeakScale),
                               engine::FadeIn::create(kPopPeakSeconds)}),
        engine::ScaleTo::create(kPopDipSeconds, kPopDipScale),
        engine::ScaleTo::create(kPopSettleSeconds, 1.0f),
    }));
}

void DialogLayer::runButtonPulses(const std::vector<engine::Node*>& buttons) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Clamping the index keeps it inside the four delays: the sixth button has i = 5 and reads
        // entry 3, 1.2 s. The third starts at 1.0 s and settles at 1.35 s.
        const float delay = kButtonDelays[std::min(i, kButtonDelays.size() - 1)];
        runPulse(buttons[i], delay);
    }
}

// The scales are absolute, so the node ends at 1.0 whatever scale its layout gave it.
void DialogLayer::runPulse(engine::Node* node, float delay, float peakScale, float dipScale) {
    if (!node) return;
    node->runAction(engine::Sequence::create({
        engine::Delay::create(delay),
        engine::ScaleTo::create(kPulsePeakSeconds, peakScale),
        engine::ScaleTo::create(kPulseDipSeconds, dipScale),
        engine::ScaleTo::create(kPulseSettleSeconds, 1.0f),
    }));
}

void DialogLayer::fadeShadeTo(std::uint8_t opacity, float seconds) {
    if (!maskItem) return;
    for (engine::Node* image : {maskItem->getNormalImage(), maskItem->getSelectedImage()}) {
        if (!image) continue;
        // Without this, a longer opening fade would outlast the closing one and darken the shade
        // again: closed 0.2 s after opening, a 0.3 s fade ends at 0.5 s, the opening one at 1.0 s.
        image->stopAllActions();
        image->runAction(fadeTo(seconds, opacity));
    }
}

bool DialogLayer::latchClose() {
    if (closing_) return false;
    closing_ = true;
    return true;
}

bool DialogLayer::closeOut(std::function<void()> followUp, float seconds) {
    // Latching comes before any visible change, so a second call cannot restart the shrink or
    // queue another follow-up.
    if (!latchClose()) return false;
    fadeShadeTo(0, seconds);
    engine::Node* target = getPopTarget();
    if (!target) return true;
    // Shrink from wherever the pop-in has got to.
    target->stopAllActions();
    target->runAction(engine::Sequence::create({
        engine::Spawn::create(
            {engine::ScaleTo::create(seconds, 0.0f), engine::FadeOut::create(seconds)}),
        engine::CallFunc::create([this, followUp = std::move(followUp)] {
            // The follow-up may take the dialog out of the tree; keep it until this returns.
            engine::RefPtr<DialogLayer> keep(this);
            // A follow-up replaces the removal, so it has to take the dialog away itself, by
            // removing it or changing the scene.
            if (followUp) {
                followUp();
            } else {
                removeFromParent(true);
            }
        }),
    }));
    return true;
}
