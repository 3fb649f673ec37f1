#pragma once
// A menu: a window-sized layer whose menu items are its children. It claims a touch that begins
// on an enabled, visible item (the front-most one) and swallows it, so nothing behind the menu
// sees that touch; the item under the finger shows selected, and the item under the finger when
// the touch is released is activated. A touch that hits no item passes on. Nothing is claimed
// while the menu is disabled or hidden (or under a hidden ancestor).
//
// Like the other layers, a menu places its bottom-left corner at its position; it starts at the
// middle of the window, so an item at (0, 0) is centred on the window.

#include <vector>

#include "engine/base/object.h"
#include "engine/input/input_dispatcher.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/scene.h"

namespace engine {

class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    // Any number of items; nullptr entries are skipped.
    template <class... Items>
    static Menu* create(MenuItem* first, Items... rest) {
        return createWithItems(std::vector<MenuItem*>{first, rest...});
    }

    bool init() override;
    bool initWithItems(const std::vector<MenuItem*>& items);

    void addItem(MenuItem* item) { addChild(item); }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // The item a touch at that world point would take, or nullptr.
    MenuItem* itemAt(Vec2 worldPoint) const;
    // The item under the touch being followed, or nullptr.
    MenuItem* getSelectedItem() const { return selected_.get(); }

    // Lays the items out in a column (or a row), centred on the menu's origin.
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

    void onEnter() override;
    void onExit() override;

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);
    void select(MenuItem* item);

    RefPtr<TouchListener> listener_;
    RefPtr<MenuItem> selected_;
    bool enabled_ = true;
    bool tracking_ = false;
};

}  // namespace engine
