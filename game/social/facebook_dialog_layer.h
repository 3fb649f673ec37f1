#pragma once
// The connect dialog: a small modal dialog about the player's social network account, opened by
// the home screen in one of three states. It offers the first connection with its reward
// (confirm logs in), tells that the account is connected (confirm closes; the home screen's
// login hook opens it after a successful login), or asks whether to log out (confirm logs out).
// Both buttons close it with the dialog frame's close-out; it plays no sound.
//
//     if (FacebookDialogLayer* dialog = FacebookDialogLayer::create(facebookState::logout))
//         homeLayer->addChild(dialog, 0);
//
// The login the confirm button starts ends in its own time, handled by FacebookManager,
// whether this dialog is still closing or already gone.

#include "game/core/dialog_layer.h"

namespace engine {
class Button;
class Sprite;
class Text;
}  // namespace engine

// What the dialog offers.
enum class facebookState : int { connect = 0, connected = 1, logout = 2 };

class FacebookDialogLayer : public DialogLayer {
public:
    static constexpr const char* kLayoutFile = "facebookDialog.csb";
    static constexpr const char* kConnectText =
        "The first time you connect to facebook you will get 10 diamonds.";
    static constexpr const char* kConnectedText =
        "You have already connect  to facebook, have fun with your friends.";
    static constexpr const char* kLogoutText = "Are you sure to logout the facebook?";

    // nullptr when the layout cannot be loaded.
    static FacebookDialogLayer* create(facebookState state);
    using DialogLayer::init;
    virtual bool init(facebookState state);

    // The sentence and whether the title shows, by state.
    static const char* contentTextFor(facebookState state);
    static bool showsTitle(facebookState state) { return state == facebookState::connect; }

    // Confirm: log in, close or log out and close, by state.
    void confirm();
    // Plays the close-out and removes the dialog.
    void close();

    facebookState getDialogState() const { return dialogState; }
    engine::Button* getConfirmButton() const { return confirmButton; }
    engine::Button* getCloseButton() const { return closeButton; }

private:
    engine::Button* closeButton = nullptr;
    engine::Button* confirmButton = nullptr;
    facebookState dialogState = facebookState::connect;
};
