#pragma once
// A headless engine on the test platform with the asset pack behind the file system (toasts
// need its font and picture), outside addresses of our own, an empty running scene for the
// toasts, and the social manager as at process start.

#include <string>
#include <vector>

#include "engine/services/settings.h"
#include "engine/testing/engine_test.h"
#include "engine/testing/test_platform.h"
#include "game/social/facebook_manager.h"

namespace game_social_test {

class SocialTest : public engine::EngineTest {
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

    engine::TestPlatform platform;
    engine::ScriptedSocialAgent& agent = platform.social();
    FacebookManager* social = FacebookManager::getInstance();
    engine::Settings settings;
};

}  // namespace game_social_test
