#pragma once
// The social agent of a desktop run. With an access token configured (GAME_SOCIAL_ACCESS_TOKEN)
// it is the agent that speaks HTTP to the configured Graph address, so the game logs in there;
// without one there is none, and the game runs on the engine's offline agent, which is logged
// out and answers every call with a failure.

#include <memory>

#include "engine/services/http_client.h"
#include "engine/services/settings.h"
#include "engine/services/social_agent.h"

namespace desktop {

std::unique_ptr<engine::SocialAgent> createGameSocialAgent(const engine::Settings& settings,
                                                           engine::HttpClient& client);

}  // namespace desktop
