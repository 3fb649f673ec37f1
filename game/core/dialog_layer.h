#pragma once
// The frame every popping dialog is built on: a full-window shade that dims what lies beneath
// and takes every touch that reaches it, the dialog's layout centred in the window above it, the
// pop-in, the buttons bouncing into view one after another, and the close-out, after which the
// dialog removes itself or hands over to a follow-up of its own.
//
// A dialog derives from DialogLayer and builds itself in its set-up:
//
//     bool PauseDialogLayer::init() {
//         if (!initDialog("pauseDialog.csb", kPauseShadeOpacity)) return false;
//         resumeButton = findWidget<engine::Button>("resumeButton");
//         onReleased(resumeButton, [this] {
//             Manager::playSoundEffect(QXSoundEffect::buttonClick);
//             closeOut([this] { if (resumeCallback) resumeCallback(); removeFromParent(true); });
//         });
//         ...                                   // texts, icons, states
//         runPopIn();
//         runButtonPulses({quitButton, restartButton, resumeButton});
//         return true;
//     }
//
// The close-out latches the dialog: from the first closing press on, no button of the dialog
// reacts any more, so a double tap cannot spend a heart twice or change the scene twice.
// Dialogs that leave without the close-out (changing the scene at once) call latchClose() first.
//
// Everything is timed by engine actions on the dialog's own nodes: a scene change that removes
// the dialog stops them, and no follow-up runs then.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/menu_item.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/layout_lookup.h"
#include "engine/widgets/widget.h"

class DialogLayer : public engine::Layer {
public:
    // The shade: the opacity it fades to and how long it takes, as a rule.
    static constexpr std::uint8_t kShadeOpacity = 150;
    static constexpr float kShadeSeconds = 1.0f;
    // The close-out: shade fade and panel shrink, as a rule.
    static constexpr float kCloseSeconds = 0.3f;
    // The layout node the widgets are looked up under.
    static constexpr const char* kPanelName = "bg";

    // Pop-in: from scale 0 and transparent, up to 1.2 while fading in, down to 0.9, then 1.0.
    static constexpr float kPopPeakScale = 1.2f;
    static constexpr float kPopPeakSeconds = 0.4f;
    static constexpr float kPopDipScale = 0.9f;
    static constexpr float kPopDipSeconds = 0.15f;
    static constexpr float kPopSettleSeconds = 0.05f;
    // The whole pop-in, for what starts when it ends.
    static constexpr float kPopInSeconds = kPopPeakSeconds + kPopDipSeconds + kPopSettleSeconds;

    // Button pulses: after its delay a button grows to 1.2, dips to 0.9 and settles at 1.0.
    static constexpr std::array<float, 4> kButtonDelays{0.6f, 0.8f, 1.0f, 1.2f};
    static constexpr float kPulsePeakScale = 1.2f;
    static constexpr float kPulseDipScale = 0.9f;
    static constexpr float kPulsePeakSeconds = 0.15f;
    static constexpr float kPulseDipSeconds = 0.15f;
    static constexpr float kPulseSettleSeconds = 0.05f;

    // The shade item and the layout's root; nullptr before the set-up.
    engine::MenuItemSprite* getMaskItem() const { return maskItem; }
    engine::Node* getRootNode() const { return rootNode; }
    // True from the first closing press (or latchClose) on.
    bool isClosing() const { return closing_; }

protected:
    // The opening's frame: the layer's own set-up, the shade fading to `shadeOpacity` in
    // `shadeSeconds`, and the layout file loaded as rootNode, centred above the shade. False when
    // the layer's set-up fails or the layout cannot be loaded (logged by the loader), so that no
    // shade is left over the screen without a dialog to close it.
    bool initDialog(const std::string& layoutFile, std::uint8_t shadeOpacity = kShadeOpacity,
                    float shadeSeconds = kShadeSeconds);
    // The same with a layout already built (nullptr fails).
    bool initDialogWithLayout(engine::Node* layout, std::uint8_t shadeOpacity = kShadeOpacity,
                              float shadeSeconds = kShadeSeconds);

    // The widget of that name under the layout's "bg", as a T; nullptr, with a "missing asset:"
    // line, when it is absent or of another kind.
    template <class T>
    T* findWidget(const std::string& name) const {
        return engine::findByPath<T>(rootNode, {kPanelName, name});
    }

    // What a touch that ends on the widget does. Ignored from the moment the dialog closes.
    // A null widget is skipped.
    void onReleased(engine::Widget* widget, std::function<void()> action);
    // Every touch event of the widget (began, moved, ended, cancelled), for buttons that react to
    // the press itself; ignored from the moment the dialog closes.
    void onTouchEvent(engine::Widget* widget,
                      std::function<void(engine::Widget::TouchEventType)> handler);

    // The node the pop-in and the close-out act on: rootNode, unless the dialog names a part of
    // its layout (a panel that pops while another part of the layout moves on its own).
    void setPopTarget(engine::Node* node) { popTarget_ = node; }
    engine::Node* getPopTarget() const { return popTarget_ ? popTarget_ : rootNode; }

    // Pops the pop target in (0.6 s) from scale 0 and transparent.
    void runPopIn();
    // Pulses the buttons in after the staggered delays 0.6, 0.8, 1.0 and 1.2 s; a fifth and later
    // buttons share the last delay. Null entries are skipped.
    void runButtonPulses(const std::vector<engine::Node*>& buttons);
    // One pulse after `delay`: up to `peakScale`, down to `dipScale`, back to 1.0.
    static void runPulse(engine::Node* node, float delay, float peakScale = kPulsePeakScale,
                         float dipScale = kPulseDipScale);

    // Fades both shade images to an opacity (stopping a fade still running).
    void fadeShadeTo(std::uint8_t opacity, float seconds);

    // Marks the dialog as closing; false when it already was.
    bool latchClose();
    // The close-out: latches the dialog, fades the shade out and shrinks and fades the pop target
    // from wherever it is (a pop-in or pulse still running stops) over `seconds`, then runs
    // `followUp`; without one the dialog removes itself from its parent with cleanup. False, and
    // nothing done, when the dialog is already closing.
    bool closeOut(std::function<void()> followUp = nullptr, float seconds = kCloseSeconds);

    // The shade: a menu item whose normal and selected images are two full-window black colour
    // layers. Enabled and covering every point, it makes its menu take every touch that reaches
    // it; it has no callback, so tapping the shade does nothing.
    engine::MenuItemSprite* maskItem = nullptr;
    // The root of the dialog's layout, anchored at its middle and placed at the window's middle.
    engine::Node* rootNode = nullptr;

private:
    void buildShade(std::uint8_t shadeOpacity, float shadeSeconds);

    engine::Node* popTarget_ = nullptr;  // in rootNode's subtree; nullptr: rootNode itself
    bool closing_ = false;
};
