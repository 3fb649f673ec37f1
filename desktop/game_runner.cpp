#include "desktop/game_runner.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "desktop/desktop_runner.h"
#include "desktop/game_options.h"
#include "desktop/game_run_report.h"
#include "desktop/game_services.h"
#include "desktop/runner_options.h"
#include "desktop/sdl_window.h"
#include "engine/resources/loader_thread.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/scene_runner.h"
#include "engine/services/folder_lock.h"
#include "engine/services/sdl_library.h"
#include "engine/services/settings.h"
#include "game/app/game_app.h"
#include "game/core/manager.h"
#include "game/social/facebook_manager.h"

#ifndef MONSTER_LINK_ASSET_PACK
#define MONSTER_LINK_ASSET_PACK "assets"
#endif

namespace desktop {
namespace {

// Keys of the window that make the host report: 1 and 2 a purchase, V and D a watched video.
int reportKeys(void*, SDL_Event* event) {
    if (event->type != SDL_KEYUP) return 1;
    switch (event->key.keysym.sym) {
        case SDLK_1:
            DesktopHost::reportPurchase(1);
            break;
        case SDLK_2:
            DesktopHost::reportPurchase(2);
            break;
        case SDLK_v:
            DesktopHost::reportVideoWatched(1);
            break;
        case SDLK_d:
            DesktopHost::reportVideoWatched(2);
            break;
        default:
            break;
    }
    return 1;
}

void makeScheduledReports(const std::vector<ScheduledReport>& reports, std::uint64_t frame) {
    for (const ScheduledReport& report : reports) {
        if (report.afterFrame != frame) continue;
        if (report.kind == ScheduledReport::Kind::purchase) {
            DesktopHost::reportPurchase(report.value);
        } else {
            DesktopHost::reportVideoWatched(report.value);
        }
    }
}

void waitForLoaders() {
    engine::TextureCache::instance().waitForPendingLoads();
    engine::LoaderThread::instance().waitUntilIdle();
}

}  // namespace

int runGame(int argc, const char* const* argv) {
    const engine::EnvironmentLookup& environment = engine::Settings::systemEnvironment;
    ParsedGameOptions game = parseGameOptions(argc, argv, MONSTER_LINK_ASSET_PACK, environment);
    if (game.helpAsked) {
        std::printf("%s%s", runnerUsage(), game.message.c_str());
        return 0;
    }
    // A wrong option gets the whole usage: the runner's options and the game's.
    const std::string gameOptions =
        gameUsage(MONSTER_LINK_ASSET_PACK, defaultDataDirectory(environment));
    if (!game.options) {
        std::fprintf(stderr, "%s%s%s", game.message.c_str(), runnerUsage(), gameOptions.c_str());
        return 2;
    }
    std::vector<const char*> runnerArgv;
    for (const std::string& arg : game.runnerArguments) runnerArgv.push_back(arg.c_str());
    ParsedOptions runner =
        parseRunnerOptions(static_cast<int>(runnerArgv.size()), runnerArgv.data());
    if (!runner.options) {
        std::fprintf(stderr, "%s%s", runner.message.c_str(), gameOptions.c_str());
        return 2;
    }
    if (std::string problem = assetPackProblem(game.options->assetDirectory); !problem.empty()) {
        std::fprintf(stderr, "%s\n(--assets DIR names the pack; the build assembles one in %s)\n",
                     problem.c_str(), MONSTER_LINK_ASSET_PACK);
        return 2;
    }

    // Two copies on one data folder would each write their own values over the other's: the
    // folder is claimed before anything in it is read or written, for the whole run.
    std::string lockFailure;
    std::unique_ptr<engine::FolderLock> dataLock =
        engine::FolderLock::acquire(game.options->dataDirectory, lockFailure);
    if (!dataLock) {
        std::fprintf(stderr,
                     "cannot use the data folder: %s\n(--data DIR keeps the state elsewhere)\n",
                     lockFailure.c_str());
        return 1;
    }

    // The runner opens a window under the same condition; the sound device goes with it.
    const bool windowExpected = !runner.options->headless && displayNamed();
    GameServices services(*game.options, windowExpected);

    GameApp app;

    DesktopRunner desktopRunner(app.application(), *runner.options);
    GameRunReport report;
    const std::vector<ScheduledReport> reports = game.options->reports;
    const bool socialLogin = game.options->socialLogin;
    int startLevel = game.options->startLevel;
    desktopRunner.setAfterFrame([&](std::uint64_t frame) {
        report.afterFrame(frame);
        // --level: the level opens as soon as the loading scene has handed over to home.
        if (startLevel > 0 &&
            sceneKindName(engine::SceneRunner::instance().getRunningScene()) == "home") {
            Manager::goScene(startLevel);
            startLevel = 0;
        }
        makeScheduledReports(reports, frame);
        if (socialLogin && frame == 1) FacebookManager::getInstance()->login();
        if (!desktopRunner.isWindowed()) waitForLoaders();
    });
    // Keys come only from a window; a headless run does not even open the window's library.
    const engine::SdlLibrary* sdl = windowExpected ? engine::sdlLibrary() : nullptr;
    if (sdl) sdl->AddEventWatch(reportKeys, nullptr);
    int result = desktopRunner.run();
    if (sdl) sdl->DelEventWatch(reportKeys, nullptr);
    return result;
}

}  // namespace desktop
