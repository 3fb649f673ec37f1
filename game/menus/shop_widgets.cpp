/*
 * Hands text, visibility and button state on to a widget and does nothing when the pointer is
 * null.
 */
#include "game/menus/shop_widgets.h"

void setAtlasText(engine::TextAtlas* label, const std::string& text) {
    if (label) label->setString(text);
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void setButtonEnabled(engine::Button* button, bool enabled, const ButtonPictures& pictures) {
    if (!button) return;
    constexpr auto kFrame = engine::Widget::TextureResType::frame;
    if (enabled) {
        // All three pictures are loaded again on each call, so a button disabled earlier gets its
        // normal and pressed ones back.
        button->loadTextures(pictures.normal, pictures.pressed, pictures.disabled, kFrame);
    } else {
        button->loadTextures(pictures.disabled, pictures.disabled, pictures.disabled, kFrame);
    }
    button->setEnabled(enabled);
}
