#pragma once
// The game's own part of the desktop command line; everything else goes to the runner
// (desktop/runner_options.h).
//
//   --assets DIR            the asset pack (default: the pack the build assembled)
//   --data DIR              where the game keeps its state (default: $XDG_DATA_HOME/monster-link,
//                           else ~/.local/share/monster-link)
//   --offline               the host says the network is down
//   --answer-requests       the host answers every purchase and video request at once
//   --purchase-at F:PACK    the host reports purchase PACK (1 or 2) after frame F (repeatable)
//   --video-at F:KIND       the host reports video KIND (1 or 2) watched after frame F
//                           (repeatable)
//   --social-login          log in to the social network after the first frame (the HTTP agent
//                           needs GAME_SOCIAL_ACCESS_TOKEN; see the README)
//   --level N               open level N's scene once the loading scene has reached home

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/settings.h"

namespace desktop {

// A host report the run makes after a given frame.
struct ScheduledReport {
    enum class Kind { purchase, video };
    Kind kind = Kind::purchase;
    std::uint64_t afterFrame = 0;
    int value = 0;
    bool operator==(const ScheduledReport&) const = default;
};

struct GameOptions {
    std::string assetDirectory;
    std::string dataDirectory;
    bool offline = false;
    bool answerRequests = false;
    bool socialLogin = false;
    std::vector<ScheduledReport> reports;
    int startLevel = 0;  // 1 to 120; 0 for none
};

struct ParsedGameOptions {
    std::optional<GameOptions> options;        // empty when the line is wrong or asks for help
    std::vector<std::string> runnerArguments;  // the program name, then what the runner reads
    std::string message;                       // why (one line), or the usage text
    bool helpAsked = false;
};

// The per-user data folder: $XDG_DATA_HOME/monster-link when that is an absolute path, else
// $HOME/.local/share/monster-link, else "monster-link-data" in the working directory.
std::string defaultDataDirectory(const engine::EnvironmentLookup& environment);

ParsedGameOptions parseGameOptions(int argc, const char* const* argv,
                                   const std::string& defaultAssetDirectory,
                                   const engine::EnvironmentLookup& environment);
// The game's options with the defaults of this run, and where the state is kept.
std::string gameUsage(const std::string& defaultAssetDirectory,
                      const std::string& defaultDataDirectory);

}  // namespace desktop
