/*
 * Chooses the agent by the access token alone: an empty token yields a null pointer, which the
 * caller has to expect, and any other text yields an HTTP agent built on the caller's client.
 */
#include "desktop/game_social_agent.h"

#include "engine/base/log.h"
#include "engine/services/http_social_agent.h"

namespace desktop {

std::unique_ptr<engine::SocialAgent> createGameSocialAgent(const engine::Settings& settings,
                                                           engine::HttpClient& client) {
    if (settings.socialAccessToken.empty()) {
        engine::log("desktop: no social access token, the social network stays offline");
        return nullptr;
    }
    engine::log("desktop: the social agent speaks HTTP to %s", settings.graphApiBase.c_str());
    return std::make_unique<engine::HttpSocialAgent>(client, settings);
}

}  // namespace desktop
