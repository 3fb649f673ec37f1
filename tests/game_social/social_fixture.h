#pragma once
// The game on the test platform (GameTest: the asset pack, whose font and picture the toasts
// need, and the game's state reset, the social manager's included), with outside addresses of
// our own and an empty running scene for the toasts.

#include <string>
#include <vector>

#include "engine/services/settings.h"
#include "game/social/facebook_manager.h"
#include "tests/game_support/level_scene_test.h"

namespace game_social_test {

class SocialTest : public game_testing::GameTest {
protected:
    static constexpr const char* kGraph = "https://graph.test";
    static constexpr const char* kMe = "1001";

    void SetUp() override;
    void TearDown() override;

    // Delivers what the agent has posted: one frame drains the main-thread queue.
    void deliver() { engine.stepFrames(1); }
    // Logs in through the manager with the scripted agent as `userId`, and delivers the reply.
    void logIn(const std::string& userId = kMe);
    // The texts of the toasts on the running scene.
    std::vector<std::string> toastTexts() const;
    // Stores a won level's best score and makes it the highest passed level.
    static void winLevel(int level, int score);

    engine::ScriptedSocialAgent& agent = platform.social();
    FacebookManager* social = FacebookManager::getInstance();
    engine::Settings settings;
};

}  // namespace game_social_test
