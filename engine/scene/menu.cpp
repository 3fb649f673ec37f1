/*
 * Follows one touch at a time and turns it into the activation of a child item. The dispatcher
 * calls the four touch handlers through listener_: touchBegan decides whether the touch is
 * claimed, touchMoved shifts the selection, and touchEnded or touchCancelled finishes. They share
 * tracking_, true while a claimed touch is down, and selected_, which is changed through select so
 * that items hear about each change.
 */
#include "engine/scene/menu.h"

#include "engine/scene/scene_runner.h"

namespace engine {

Menu* Menu::create() {
    return createWithItems({});
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    Menu* menu = new (std::nothrow) Menu();
    if (menu && menu->initWithItems(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

bool Menu::init() {
    return initWithItems({});
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    Size window = SceneRunner::instance().getVisibleSize();
    setPosition(window.width / 2, window.height / 2);
    for (MenuItem* item : items) {
        if (item) addChild(item);
    }
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    // The handlers run while the menu runs, and the listener is unbound when the menu is
    // cleaned up, so a plain pointer to the menu is safe in them.
    listener_->onTouchBegan = [this](Touch* touch) { return touchBegan(touch); };
    listener_->onTouchMoved = [this](Touch* touch) { touchMoved(touch); };
    listener_->onTouchEnded = [this](Touch* touch) { touchEnded(touch); };
    listener_->onTouchCancelled = [this](Touch* touch) { touchCancelled(touch); };
    InputDispatcher::instance().addTouchListener(listener_.get(), this);
    return true;
}

void Menu::onEnter() {
    // A menu cleaned up and added again binds its listener anew.
    if (listener_ && !listener_->isRegistered()) {
        InputDispatcher::instance().addTouchListener(listener_.get(), this);
    }
    Layer::onEnter();
}

void Menu::onExit() {
    // A touch may still be down when the menu leaves. If tracking_ stayed true, touchBegan would
    // refuse all later touches.
    if (selected_) selected_->unselected();
    selected_.reset();
    tracking_ = false;
    Layer::onExit();
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    const auto& children = getChildren();
    // Children are sorted in drawing order, so walking from the back meets the front-most item
    // first. Children that are not menu items are passed over.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->containsWorldPoint(worldPoint)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (selected_.get() == item) return;
    if (selected_) selected_->unselected();
    selected_ = item;
    if (selected_) selected_->selected();
}

bool Menu::touchBegan(Touch* touch) {
    // A second finger is refused while the first is followed, so it cannot disturb the selection.
    if (!enabled_ || tracking_ || !isVisibleInTree()) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    tracking_ = true;
    select(item);
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (!tracking_) return;
    // Off every item this selects nullptr but keeps tracking_, so sliding back onto an item
    // selects it again.
    select(itemAt(touch->getLocation()));
}

void Menu::touchEnded(Touch* touch) {
    if (!tracking_) return;
    // Keep the menu and the item alive through a callback that removes them.
    RefPtr<Menu> self(this);
    RefPtr<MenuItem> item(itemAt(touch->getLocation()));
    // Only an item that was already showing selected is activated; a release over a different one
    // activates nothing.
    if (item != selected_) item.reset();
    // The selection and tracking_ are cleared before activate, so the callback finds the menu
    // idle.
    select(nullptr);
    tracking_ = false;
    if (item) item->activate();
}

void Menu::touchCancelled(Touch* /*touch*/) {
    select(nullptr);
    tracking_ = false;
}

void Menu::alignItemsVertically(float padding) {
    const auto& children = getChildren();
    // Starting at -padding cancels the one padding too many that the loop adds. Heights 40 and 20
    // with padding 5 give 65, so y starts at 32.5 and the centres land at 12.5 and -22.5. This
    // counts on centred anchors, which MenuItem::init sets.
    float height = -padding;
    for (Node* child : children) {
        height += child->getContentSize().height * child->getScaleY() + padding;
    }
    float y = height / 2;
    for (Node* child : children) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    const auto& children = getChildren();
    float width = -padding;
    for (Node* child : children) {
        width += child->getContentSize().width * child->getScaleX() + padding;
    }
    // The row starts at the left edge and follows the children's drawing order, so a change of z
    // order also changes the layout.
    float x = -width / 2;
    for (Node* child : children) {
        float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

}  // namespace engine
