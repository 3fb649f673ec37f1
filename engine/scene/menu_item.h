#pragma once
// Menu items: nodes that a Menu selects while a touch is on them and activates when the touch is
// released on them. A sprite item shows any three nodes as its normal, selected and disabled
// images (a colour layer as well as a sprite); an image item makes those from picture files.

#include <functional>
#include <string>

#include "engine/base/object.h"
#include "engine/scene/node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Node* sender)>;

    static MenuItem* create(Callback callback = nullptr);
    bool init() override;
    bool init(Callback callback);

    // Runs on activation with the item as sender; an empty callback does nothing.
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Runs the callback when the item is enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // The content rectangle in the parent's space.
    Rect rect() const { return getBoundingBox(); }
    // True when a world point falls on the content rectangle; false under a transform that
    // cannot be inverted (a scale of 0), which hits nothing.
    bool containsWorldPoint(Vec2 worldPoint) const;

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

class MenuItemSprite : public MenuItem {
public:
    // `selected` and `disabled` may be nullptr (the normal image stands in).
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  Callback callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);
    using MenuItem::init;
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);

    // Each image becomes a child at the item's origin; the normal one sets the content size.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    Node* normal_ = nullptr;  // children, so owned by the tree
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

class MenuItemImage : public MenuItemSprite {
public:
    // Pictures through the texture loader (engine/base/path_resolver.h); "" for no picture. A
    // missing normal picture leaves an item of size 0, which nothing hits.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile = "", Callback callback = nullptr);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 Callback callback);
    using MenuItemSprite::init;
    bool init(const std::string& normalFile, const std::string& selectedFile,
              const std::string& disabledFile, Callback callback);
};

}  // namespace engine
