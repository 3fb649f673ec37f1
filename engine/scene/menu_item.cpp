/*
 * Holds the state and callback of a clickable node and, for sprite items, keeps one of up to three
 * child images visible to match that state. Menu calls selected, unselected and activate as a
 * touch moves and ends, and uses containsWorldPoint to find the item hit. MenuItemSprite extends
 * the state changes so that each ends in updateImagesVisibility, and MenuItemImage only loads
 * textures into sprites and hands them on.
 */
#include "engine/scene/menu_item.h"

#include "engine/base/path_resolver.h"
#include "engine/scene/sprite.h"

namespace engine {

MenuItem* MenuItem::create(Callback callback) {
    return createObject<MenuItem>(std::move(callback));
}

bool MenuItem::init() {
    return init(nullptr);
}

bool MenuItem::init(Callback callback) {
    // Menu's align methods place items by their centres, so they depend on this anchor.
    setAnchorPoint({0.5f, 0.5f});
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove the item (and its menu); keep both alive until it returns, and
    // keep the callback itself, which it may replace.
    RefPtr<MenuItem> self(this);
    Callback callback = callback_;
    callback(this);
}

void MenuItem::selected() {
    selected_ = true;
}
void MenuItem::unselected() {
    selected_ = false;
}
void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

bool MenuItem::containsWorldPoint(Vec2 worldPoint) const {
    AffineTransform toWorld = getNodeToWorldTransform();
    if (!toWorld.isInvertible()) return false;
    // The point is taken into the item's space instead of the item's box into the world, so a
    // rotated or skewed item is hit by its true shape. For a 100 x 40 item at scale 2 centred on
    // (200, 100), the point (290, 100) becomes (95, 20), which is inside.
    Vec2 local = toWorld.inverse().apply(worldPoint);
    Size size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

// --- Sprite items ---------------------------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       Callback callback) {
    return createObject<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!MenuItem::init(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    // Setting the same image again must stop here, or the removal below would take out the very
    // image being set.
    if (slot == image) return;
    if (image) {
        // The image's origin goes on the item's origin, whatever kind of node it is.
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    // The old image is released by its parent here and may be destroyed, so slot is overwritten
    // right after and the old pointer is not used again.
    if (slot) removeChild(slot, true);
    // addChild refuses an image that already has another parent. The slot then becomes nullptr, so
    // it never points at a node this item does not hold.
    slot = image && image->getParent() == this ? image : nullptr;
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // The size follows the normal image alone, so the touch area does not change when another
    // image is shown.
    setContentSize(normal_ ? normal_->getContentSize() : Size());
}
void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selected_, image);
}
void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
}

void MenuItemSprite::updateImagesVisibility() {
    // Disabled wins over selected, and a missing image falls back to the normal one. An item that
    // is both disabled and selected, with no disabled image, therefore shows the normal image and
    // not the selected one.
    Node* shown = normal_;
    if (!isEnabled()) {
        if (disabled_) shown = disabled_;
    } else if (isSelected() && selected_) {
        shown = selected_;
    }
    for (Node* image : {normal_, selected_, disabled_}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemSprite::selected() {
    // The base call comes first because updateImagesVisibility reads the flag it sets.
    MenuItem::selected();
    updateImagesVisibility();
}
void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}
void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// --- Image items ----------------------------------------------------------------------------

namespace {
Node* spriteFromFile(const std::string& file) {
    // An empty name is a normal way to leave an image out, so the loader is not asked for it. The
    // nullptr is accepted by the image setters.
    if (file.empty()) return nullptr;
    Texture* texture = loadTexture(file);
    return texture ? Sprite::createWithTexture(texture) : nullptr;
}
}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Callback callback) {
    return createObject<MenuItemImage>(normalFile, selectedFile, disabledFile, std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Callback callback) {
    return create(normalFile, selectedFile, "", std::move(callback));
}

bool MenuItemImage::init(const std::string& normalFile, const std::string& selectedFile,
                         const std::string& disabledFile, Callback callback) {
    return MenuItemSprite::init(spriteFromFile(normalFile), spriteFromFile(selectedFile),
                                spriteFromFile(disabledFile), std::move(callback));
}

}  // namespace engine
