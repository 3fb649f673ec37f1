/*
 * Turns a layout description into a tree of live nodes. loadLayout reads the file,
 * loadLayoutFromText parses it, and buildLayout hands the root description to makeNode. makeNode
 * creates one node, applies the shared properties, and calls addChildren, which calls makeNode
 * again for each child, so a subtree is complete before it is attached to its parent.
 * Type-specific properties are set in makeWidget, before the shared ones. Failures come back as
 * nullptr: a bad child is skipped, while a bad root, text or file yields no layout.
 */
#include "engine/widgets/layout_loader.h"

#include "engine/base/log.h"
#include "engine/resources/file_system.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_atlas.h"

namespace engine {
namespace {

// When the frame or texture cannot be found, or the reference is of neither kind, the sprite stays
// as Sprite::create made it.
void showPicture(Sprite& sprite, const PictureRef& picture) {
    if (picture.kind == PictureRef::Kind::Frame) {
        if (SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(picture.name)) {
            sprite.setSpriteFrame(frame);
        }
    } else if (picture.kind == PictureRef::Kind::File) {
        if (Texture* texture = TextureCache::instance().addImage(picture.name)) {
            sprite.setTexture(texture);
        }
    }
}

// Declared early because addChildren and makeNode call each other.
Node* makeNode(const LayoutNodeDesc& desc);

void addChildren(Node& parent, const LayoutNodeDesc& desc) {
    // A ListView is also a ScrollView, so for a list both pointers are set and the list has to be
    // tested first below.
    auto* list = dynamic_cast<ListView*>(&parent);
    auto* scroll = dynamic_cast<ScrollView*>(&parent);
    for (const auto& childDesc : desc.children) {
        Node* child = makeNode(childDesc);
        // Skips the child together with everything below it; its siblings are still built.
        if (!child) continue;
        // Only widgets can be list items. Any other child of a list, such as a plain sprite, falls
        // through to the scroll branch.
        if (list && dynamic_cast<Widget*>(child)) {
            list->pushBackCustomItem(static_cast<Widget*>(child));
        } else if (scroll) {
            scroll->addChild(child, childDesc.z);
        } else {
            parent.addChild(child, childDesc.z);
        }
    }
}

// Sprites and texts keep the size of what they show.
void applyCommon(Node& node, const LayoutNodeDesc& desc, bool applySize) {
    node.setName(desc.name);
    // Replaces the centre anchor that the init of buttons, check boxes and image views sets.
    node.setAnchorPoint(desc.anchor);
    // Comes after makeWidget has loaded the pictures, so an explicit size wins: a button with a
    // 120 by 50 picture and a layout size of 200 by 80 ends at 200 by 80. Without a size in the
    // layout it stays 120 by 50.
    if (desc.hasSize && applySize) node.setContentSize(desc.size);
    node.setPosition(desc.position);
    node.setScale(desc.scale.x, desc.scale.y);
    node.setRotation(desc.rotation);
    node.setVisible(desc.visible);
    node.setOpacity(desc.opacity);
    node.setColor(desc.color);
    // Set on the node itself as well, since pushBackCustomItem is given no z and the root is not
    // added to a parent here.
    node.setLocalZOrder(desc.z);
    // Without a tag in the layout, the node keeps the one it was created with.
    if (desc.hasTag) node.setTag(desc.tag);
    node.setCascadeOpacityEnabled(true);
    node.setCascadeColorEnabled(true);
    if (auto* widget = dynamic_cast<Widget*>(&node)) {
        widget->setEnabled(desc.enabled);
        // Overrides the touch flag from init, so a button whose description has touchEnabled false
        // does not keep the true set there.
        widget->setTouchEnabled(desc.touchEnabled);
    }
}

// Sets only what is particular to each type; name, position, size and the like follow in
// applyCommon. Returns nullptr when creation fails.
Node* makeWidget(const LayoutNodeDesc& desc) {
    switch (desc.type) {
        case LayoutNodeType::Button: {
            Button* button = Button::create();
            if (button) button->loadPictures(desc.normal, desc.pressed, desc.disabled);
            return button;
        }
        case LayoutNodeType::CheckBox: {
            CheckBox* box = CheckBox::create();
            if (!box) return nullptr;
            box->loadPictures(desc.normal, desc.cross, desc.disabled);
            // Sets the state without calling a listener.
            box->setSelected(desc.selected);
            return box;
        }
        case LayoutNodeType::Text: {
            Text* text = Text::create();
            if (!text) return nullptr;
            text->setFontName(desc.font);
            text->setFontSize(desc.fontSize);
            text->setTextColor(desc.textColor);
            // Any alignment other than Center or Right is treated as left.
            text->setTextHorizontalAlignment(
                desc.hAlign == LayoutTextAlign::Center  ? Text::Alignment::center
                : desc.hAlign == LayoutTextAlign::Right ? Text::Alignment::right
                                                        : Text::Alignment::left);
            text->setWrapWidth(desc.wrapWidth);
            text->setString(desc.text);
            return text;
        }
        case LayoutNodeType::TextAtlas: {
            TextAtlas* atlas = TextAtlas::create();
            if (atlas) {
                atlas->setProperty(desc.text, desc.atlas, desc.itemWidth, desc.itemHeight,
                                   desc.startChar);
            }
            return atlas;
        }
        case LayoutNodeType::LoadingBar: {
            LoadingBar* bar = LoadingBar::create();
            if (!bar) return nullptr;
            bar->loadPicture(desc.picture);
            bar->setPercent(desc.percent);
            bar->setDirection(desc.fillsFromRight ? LoadingBar::Direction::right
                                                  : LoadingBar::Direction::left);
            return bar;
        }
        case LayoutNodeType::Image: {
            ImageView* image = ImageView::create();
            if (image) image->loadPicture(desc.picture);
            return image;
        }
        case LayoutNodeType::Panel: {
            Panel* panel = Panel::create();
            if (!panel) return nullptr;
            panel->setBackGroundColor(desc.backgroundColor);
            panel->setBackGroundColorOpacity(desc.backgroundOpacity);
            panel->setBackGroundPicture(desc.picture);
            panel->setClippingEnabled(desc.clip);
            return panel;
        }
        case LayoutNodeType::ScrollView:
        case LayoutNodeType::ListView: {
            // Both types share the scroll settings below; only a list also gets its item margin.
            ScrollView* scroll =
                desc.type == LayoutNodeType::ListView ? ListView::create() : ScrollView::create();
            if (!scroll) return nullptr;
            // Vertical is the fallback for any direction other than Horizontal or Both.
            scroll->setDirection(
                desc.direction == LayoutDirection::Horizontal ? ScrollView::Direction::horizontal
                : desc.direction == LayoutDirection::Both     ? ScrollView::Direction::both
                                                              : ScrollView::Direction::vertical);
            scroll->setBounceEnabled(desc.bounce);
            scroll->setClippingEnabled(desc.clip);
            if (auto* list = dynamic_cast<ListView*>(scroll)) list->setItemsMargin(desc.itemMargin);
            return scroll;
        }
        // Node and Sprite do not get here, as makeNode handles them itself; any other type without
        // a case gives no node.
        default:
            return nullptr;
    }
}

Node* makeNode(const LayoutNodeDesc& desc) {
    Node* node = nullptr;
    if (desc.type == LayoutNodeType::Node) {
        node = Node::create();
    } else if (desc.type == LayoutNodeType::Sprite) {
        Sprite* sprite = Sprite::create();
        if (sprite) showPicture(*sprite, desc.picture);
        node = sprite;
    } else {
        node = makeWidget(desc);
    }
    if (!node) return nullptr;
    // For these three types the layout's size is ignored; a text takes its line width from
    // wrapWidth instead.
    applyCommon(*node, desc,
                desc.type != LayoutNodeType::Sprite && desc.type != LayoutNodeType::Text &&
                    desc.type != LayoutNodeType::TextAtlas);
    if (auto* scroll = dynamic_cast<ScrollView*>(node)) {
        // Without an inner size the container is as large as the view: a 300 by 200 view gets a
        // 300 by 200 container.
        scroll->setInnerContainerSize(desc.hasInnerSize ? desc.innerSize : desc.size);
    }
    addChildren(*node, desc);
    // The jumps come last, once the inner size and the children are in place, so the view starts
    // at its upper left corner.
    if (auto* scroll = dynamic_cast<ScrollView*>(node)) {
        scroll->jumpToTop();
        scroll->jumpToLeft();
    }
    return node;
}

}  // namespace

Node* buildLayout(const LayoutDocument& document) {
    // The root takes the same path as any child, so its own position, scale and z are applied too.
    return makeNode(document.root);
}

// sourceName is used only in the log line, to tell which layout failed to parse.
Node* loadLayoutFromText(std::string_view json, const std::string& sourceName) {
    std::string error;
    auto document = parseLayout(json, &error);
    if (!document) {
        log("bad layout %s: %s", sourceName.c_str(), error.c_str());
        return nullptr;
    }
    return buildLayout(*document);
}

Node* loadLayout(const std::string& fileName) {
    auto text = FileSystem::instance().readText(fileName);
    if (!text) {
        // An unreadable file is logged as a missing asset, but text that does not parse as "bad
        // layout". The caller gets nullptr in both cases, so only the log tells them apart.
        logMissingAsset("layout", fileName);
        return nullptr;
    }
    return loadLayoutFromText(*text, fileName);
}

}  // namespace engine
