/*
 * Builds the account dialog for one state and carries out what its confirm button stands for. The
 * state given to init picks the sentence and the title at once and is kept for confirm, which runs
 * later. Login and logout are handed to FacebookManager, and no result comes back here.
 */
#include "game/social/facebook_dialog_layer.h"

#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/social/facebook_manager.h"

FacebookDialogLayer* FacebookDialogLayer::create(facebookState state) {
    return engine::createObject<FacebookDialogLayer>(state);
}

const char* FacebookDialogLayer::contentTextFor(facebookState state) {
    switch (state) {
        case facebookState::connect:
            return kConnectText;
        case facebookState::connected:
            return kConnectedText;
        case facebookState::logout:
            return kLogoutText;
    }
    // Reached only with a value outside the three enumerators, such as a cast can make.
    return "";
}

bool FacebookDialogLayer::init(facebookState state) {
    if (!initDialog(kLayoutFile)) return false;
    dialogState = state;

    closeButton = findWidget<engine::Button>("closeButton");
    confirmButton = findWidget<engine::Button>("confirmButton");
    // Title and sentence are set once below and not needed again, so only the buttons are kept as
    // members.
    engine::Sprite* title = findWidget<engine::Sprite>("titleSp");
    engine::Text* content = findWidget<engine::Text>("contentText");
    onReleased(confirmButton, [this] { confirm(); });
    onReleased(closeButton, [this] { close(); });

    if (title) title->setVisible(showsTitle(state));
    if (content) content->setString(contentTextFor(state));

    runPopIn();
    runButtonPulses({confirmButton, closeButton});
    return true;
}

void FacebookDialogLayer::confirm() {
    switch (dialogState) {
        case facebookState::connect:
            FacebookManager::getInstance()->login();
            break;
        case facebookState::connected:
            break;
        case facebookState::logout:
            FacebookManager::getInstance()->logout();
            break;
    }
    // Every state ends here, so the dialog goes without waiting for the login's reply.
    close();
}

void FacebookDialogLayer::close() {
    closeOut();
}
