#pragma once
// A toast: a picture with a line of text that pops up in the middle of the window, stays for a
// moment, fades and removes itself (1.4 s in all). It handles no touches, so they reach what
// lies below. Shown through Manager::displayMessage.

#include <string>

#include "engine/scene/scene.h"

class MessageDialogLayer : public engine::Layer {
public:
    static constexpr const char* kFontFile = "Arlrdbd.ttf";
    static constexpr float kFontSize = 37;
    static constexpr float kTextWidth = 500;  // the text wraps at this width
    static constexpr const char* kBackgroundFile = "tip_dialog_bg.png";
    static constexpr float kPopSeconds = 0.3f;   // fade and scale in; also the fade out
    static constexpr float kStaySeconds = 0.8f;  // fully shown
    static constexpr float kStartScale = 0.5f;
    // Names of the picture (a child of the layer) and the text (a child of the picture).
    static constexpr const char* kBackgroundName = "background";
    static constexpr const char* kTextName = "text";

    // nullptr (and no object) when the set-up fails.
    static MessageDialogLayer* create(const std::string& text);
    using engine::Layer::init;
    virtual bool init(const std::string& text);
};
