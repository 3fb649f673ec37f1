#pragma once
// The outside addresses the game talks to, read from a small JSON settings file and each
// overridable from the environment, plus the social access token, which comes from the
// environment only (a secret never lives in a shipped or committed file).
//
// The file is one JSON object with string members:
//   { "graphApiBase": "https://graph.example", "socialWebBase": "https://www.example",
//     "promotionWebBase": "http://promo.example", "gameScoreObjectAddress": "https://..." }
//
// Environment variables (a variable that is set and not empty wins over the file):
//   GAME_GRAPH_API_BASE          graphApiBase
//   GAME_SOCIAL_WEB_BASE         socialWebBase
//   GAME_PROMOTION_WEB_BASE      promotionWebBase
//   GAME_SCORE_OBJECT_ADDRESS    gameScoreObjectAddress
//   GAME_SOCIAL_ACCESS_TOKEN     socialAccessToken (environment only)
//
// The three bases are scheme and host without a trailing slash; one given with trailing
// slashes has them removed. A missing or malformed file is logged and its values stay empty.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Looks up an environment variable; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

struct Settings {
    std::string graphApiBase;
    std::string socialWebBase;
    std::string promotionWebBase;
    std::string gameScoreObjectAddress;
    std::string socialAccessToken;

    static std::optional<std::string> systemEnvironment(const std::string& name);

    // `source` names the text in log lines.
    static Settings fromJson(std::string_view json,
                             const EnvironmentLookup& environment = systemEnvironment,
                             std::string_view source = "settings");
    static Settings fromFile(const std::string& path,
                             const EnvironmentLookup& environment = systemEnvironment);
    // Only the environment (no file).
    static Settings fromEnvironment(const EnvironmentLookup& environment = systemEnvironment);

    // The settings in use, set by whoever starts the engine; empty until then.
    static const Settings& current();
    static void setCurrent(Settings settings);
};

}  // namespace engine
