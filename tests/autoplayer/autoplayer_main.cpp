// autoplayer: plays levels headless through the game's real touch path and prints, per level,
// won or lost, the steps used, the score, the stars and the frames simulated, then
// "won W of N levels within their steps".
//
//   autoplayer [LEVELS] [--buy-steps] [--seed N]
//     LEVELS       "1-120" (the default), "7", or "1,5,9-12"
//     --buy-steps  buy five steps with diamonds (granted for the run) when a level runs out
//     --seed N     the random seed (default 1)

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/testing/headless_engine.h"
#include "engine/testing/test_platform.h"
#include "game/core/manager.h"
#include "tests/autoplayer/auto_player.h"
#include "tests/autoplayer/headless_game.h"

namespace {

// "1-120", "7" or "1,5,9-12" into level numbers; empty on a malformed list.
std::vector<int> parseLevels(const std::string& text) {
    std::vector<int> levels;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t comma = text.find(',', at);
        std::string part =
            text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        std::size_t dash = part.find('-');
        char* end = nullptr;
        long first = std::strtol(part.c_str(), &end, 10);
        long last = first;
        if (dash != std::string::npos) last = std::strtol(part.c_str() + dash + 1, &end, 10);
        if (part.empty() || first < 1 || last > 120 || first > last) return {};
        for (long level = first; level <= last; ++level) levels.push_back(static_cast<int>(level));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return levels;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> levels = parseLevels("1-120");
    bool buySteps = false;
    unsigned seed = 1;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--buy-steps") {
            buySteps = true;
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else {
            levels = parseLevels(arg);
            if (levels.empty()) {
                std::fprintf(stderr, "autoplayer: %s: not a list of levels 1 to 120\n",
                             arg.c_str());
                return 2;
            }
        }
    }

    engine::HeadlessEngine engine;
    engine::TestPlatform platform;
    engine::Log::setEcho(false);
    autoplayer::setUpGameOnPack(platform, ASSET_PACK_DIR);
    engine::HeadlessEngine::seedRandom(seed);
    autoplayer::AutoPlayer player(engine);

    int wonWithinSteps = 0;
    int wonAtAll = 0;
    for (int level : levels) {
        Manager::setHeartNumber(5);
        // Each level is played with a new player's stock of skills: one of each.
        for (QXFunctionSkill skill :
             {QXFunctionSkill::bomb, QXFunctionSkill::lightning, QXFunctionSkill::hammer}) {
            Manager::setFunctionSkillNumber(skill, 1);
        }
        Manager::setEnterGameTimes(0);
        Manager::setDiamondNumber(buySteps ? 1000 : 0);
        Manager::goScene(level);
        autoplayer::LevelResult result = player.playRunningLevel({.buyFiveSteps = buySteps});
        const bool withinSteps = result.won && result.boughtSteps == 0;
        wonWithinSteps += withinSteps ? 1 : 0;
        wonAtAll += result.won ? 1 : 0;
        std::printf(
            "level %3d: %-4s steps used %3d (%d bought), score %6d, stars %d, frames %6llu%s%s\n",
            level, result.won ? "won" : "lost", result.stepsUsed, result.boughtSteps, result.score,
            result.stars, static_cast<unsigned long long>(result.frames),
            result.fault.empty() ? "" : ", fault: ", result.fault.c_str());
        if (!result.won && !result.missing.empty())
            std::printf("           missing %s\n", result.missing.c_str());
        std::fflush(stdout);
    }
    const std::vector<std::string> missing = engine::HeadlessEngine::missingAssets();
    for (const std::string& line : missing) std::printf("%s\n", line.c_str());
    if (buySteps) {
        std::printf("won %d of %zu levels with five bought steps allowed\n", wonAtAll,
                    levels.size());
    }
    std::printf("won %d of %zu levels within their steps\n", wonWithinSteps, levels.size());
    return missing.empty() ? 0 : 1;
}
