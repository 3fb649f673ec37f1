/*
 * Runs social tests on top of GameTest, with test addresses in the settings and an empty scene. A
 * login is scripted on the agent first, then requested through the manager, and its reply is
 * delivered by stepping a frame. Toast texts are read back from the running scene's direct
 * children.
 */
#include "social_fixture.h"

#include "engine/scene/label.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game/core/manager.h"
#include "game/core/message_dialog_layer.h"

namespace game_social_test {

void SocialTest::SetUp() {
    GameTest::SetUp();
    settings.graphApiBase = kGraph;
    settings.socialWebBase = "https://social.test";
    settings.promotionWebBase = "http://promotion.test";
    settings.gameScoreObjectAddress = "https://social.test/score-object";
    engine::Settings::setCurrent(settings);
    // toastTexts needs a running scene to search.
    engine.runScene(engine::Scene::create());
}

void SocialTest::TearDown() {
    engine::Settings::setCurrent({});
    GameTest::TearDown();
}

void SocialTest::logIn(const std::string& userId) {
    agent.scriptLogin(engine::kSocialSuccess, "logged in", userId);
    social->login();
    deliver();
}

std::vector<std::string> SocialTest::toastTexts() const {
    std::vector<std::string> texts;
    for (engine::Node* child : engine.runningScene()->getChildren()) {
        auto* toast = dynamic_cast<MessageDialogLayer*>(child);
        if (!toast) continue;
        auto* background =
            toast->getChildByName<engine::Sprite>(MessageDialogLayer::kBackgroundName);
        auto* text = background
                         ? background->getChildByName<engine::Label>(MessageDialogLayer::kTextName)
                         : nullptr;
        texts.push_back(text ? text->getString() : "(no text)");
    }
    return texts;
}

void SocialTest::winLevel(int level, int score) {
    Manager::setLevelMaxRecord(level, LevelRecord(score, 1));
    // The highest passed level only goes up: winning level 3 after level 5 leaves it at 5.
    if (Manager::getPassMaxLevel() < level) Manager::setPassMaxLevel(level);
}

}  // namespace game_social_test
