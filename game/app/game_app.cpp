#include "game/app/game_app.h"

#include "engine/base/log.h"
#include "engine/resources/file_system.h"
#include "engine/scene/scene_runner.h"
#include "engine/services/audio_engine.h"
#include "engine/services/wall_clock.h"
#include "game/app/upper_layers_install.h"
#include "game/core/loading_scene.h"
#include "game/core/manager.h"

void getTime() {
    const engine::CalendarTime today = engine::WallClock::localCalendar();
    engine::log("日期 %d,%d", today.dayOfYear, today.yearsSince1900);
}

void GameApp::initContextAttributes() {
    engine::View::setContextAttributes(kContextAttributes);
}

bool GameApp::applicationDidFinishLaunching() {
    engine::SceneRunner& runner = engine::SceneRunner::instance();
    runner.setProjection2D(true);
    if (!runner.getView()) {
        // The view takes the window the platform already has, so that touches keep mapping
        // onto the design area.
        if (engine::View* view = engine::View::create(kViewTitle, runner.getWindowSize())) {
            runner.setView(view);
        }
    }
    runner.setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::exactFit);
    runner.setDisplayStats(false);
    runner.setAnimationInterval(kFrameInterval);
    runner.setProjection2D(true);

    engine::FileSystem& files = engine::FileSystem::instance();
    for (const char* path : kSearchPaths) files.addSearchPath(path);

    installUpperLayers();
    engine::Scene* loading = LoadingScene::createScene();
    getTime();
    runner.runWithScene(loading);
    return true;
}

void GameApp::applicationDidEnterBackground() {
    engine::SceneRunner::instance().stopAnimation();
    engine::AudioEngine& audio = engine::AudioEngine::current();
    audio.pauseBackgroundMusic();
    audio.pauseAllEffects();
}

void GameApp::applicationWillEnterForeground() {
    engine::SceneRunner::instance().startAnimation();
    // Switching on again restarts the remembered track from its beginning and resumes the
    // paused effects; a switch that is off leaves its audio paused.
    if (Manager::getIsOpenMusic()) Manager::setOpenMusic(true);
    if (Manager::getIsOpenSoundEffect()) Manager::setOpenSoundEffect(true);
}
