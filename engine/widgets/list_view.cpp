/*
 * Keeps an ordered list of items beside the inner container that shows them, and works out their
 * positions from that list. Adding or removing items and changing the margin end in refreshView,
 * which sizes the container first and then places the items. List and container must change
 * together, or an item would be placed without being shown, or shown without being placed.
 */
#include "engine/widgets/list_view.h"

#include <algorithm>

namespace engine {

ListView* ListView::create() {
    return createObject<ListView>();
}

bool ListView::init() {
    return ScrollView::init();
}

void ListView::pushBackDefaultItem() {
    if (!model_) return;
    pushBackCustomItem(model_->clone());
}

void ListView::pushBackCustomItem(Widget* item) {
    insertCustomItem(item, items_.size());
}

void ListView::insertCustomItem(Widget* item, std::size_t index) {
    if (!item) return;
    // An index past the end appends.
    index = std::min(index, items_.size());
    items_.insert(index, item);
    getInnerContainer()->addChild(item);
    refreshView();
}

void ListView::removeItem(std::size_t index) {
    if (index >= items_.size()) return;
    Widget* item = items_.at(index);
    getInnerContainer()->removeChild(item);
    items_.erase(index);
    refreshView();
}

void ListView::removeAllItems() {
    // Children put into the container through addChild are not items and stay there.
    for (Widget* item : items_) getInnerContainer()->removeChild(item);
    items_.clear();
    refreshView();
}

Widget* ListView::getItem(std::size_t index) const {
    return index < items_.size() ? items_.at(index) : nullptr;
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    refreshView();
}

void ListView::refreshView() {
    // Direction both is laid out as vertical.
    bool vertical = getDirection() != Direction::horizontal;
    float total = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Size size = items_.at(i)->getContentSize();
        total += (vertical ? size.height : size.width) + (i > 0 ? margin_ : 0);
    }
    Size view = getContentSize();
    setInnerContainerSize(vertical ? Size(view.width, total) : Size(total, view.height));
    // Read back because the container is at least as large as the view: heights 40 and 60 with
    // margin 10 total 110, yet in a view 200 high the cursor starts at 200. With anchors of 0.5
    // the items then land at y 180 and 120.
    Size inner = getInnerContainerSize();
    float cursor = vertical ? inner.height : 0;
    for (Widget* item : items_) {
        Size size = item->getContentSize();
        Vec2 anchor = item->getAnchorPoint();
        if (vertical) {
            item->setPosition(size.width * anchor.x, cursor - size.height * (1 - anchor.y));
            cursor -= size.height + margin_;
        } else {
            item->setPosition(cursor + size.width * anchor.x,
                              inner.height - size.height * (1 - anchor.y));
            cursor += size.width + margin_;
        }
    }
}

Widget* ListView::createCloneInstance() const {
    return ListView::create();
}

void ListView::copySpecialProperties(const Widget& model) {
    ScrollView::copySpecialProperties(model);
    const auto& other = static_cast<const ListView&>(model);
    model_ = other.model_;
    margin_ = other.margin_;
}

void ListView::copyClonedChildren(const Widget& model) {
    const auto& other = static_cast<const ListView&>(model);
    // Pushing each copy fills the clone's own item list, which the inherited version would not do.
    for (Widget* item : other.items_) pushBackCustomItem(item->clone());
}

}  // namespace engine
