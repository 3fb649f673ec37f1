#pragma once
// Small null-safe setters the shops and the top bar share: a layout that lacks a node has
// already logged it as a missing asset, and the screen goes on without it.

#include <string>

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_atlas.h"

// A button's sprite-sheet pictures while it is enabled; a disabled button shows its disabled
// picture for all three.
struct ButtonPictures {
    const char* normal;
    const char* pressed;
    const char* disabled;
};

void setAtlasText(engine::TextAtlas* label, const std::string& text);
void setShown(engine::Node* node, bool shown);
// Enables or disables the button (a disabled one takes no touch) with the pictures of the state.
void setButtonEnabled(engine::Button* button, bool enabled, const ButtonPictures& pictures);
