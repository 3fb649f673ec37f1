#pragma once
// A scroll view whose children are items laid out one after another: from the top down
// (vertical) or from the left (horizontal), with a margin between them. The inner container
// grows to hold them all.

#include <cstddef>

#include "engine/scene/node_vector.h"
#include "engine/widgets/scroll_view.h"

namespace engine {

class ListView : public ScrollView {
public:
    static ListView* create();
    bool init() override;

    // The widget pushBackDefaultItem copies.
    void setItemModel(Widget* model) { model_ = model; }
    Widget* getItemModel() const { return model_.get(); }
    void pushBackDefaultItem();
    void pushBackCustomItem(Widget* item);
    void insertCustomItem(Widget* item, std::size_t index);
    void removeItem(std::size_t index);
    void removeAllItems();
    Widget* getItem(std::size_t index) const;
    const NodeVector<Widget>& getItems() const { return items_; }
    std::size_t getItemCount() const { return items_.size(); }

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    // Lays the items out again (after an item changed its size).
    void refreshView();

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;
    void copyClonedChildren(const Widget& model) override;

private:
    NodeVector<Widget> items_;
    RefPtr<Widget> model_;
    float margin_ = 0;
};

}  // namespace engine
