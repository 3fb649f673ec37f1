/*
 * Loads the game's resources behind an animated icon and then hands over to the home screen.
 * Creation runs init and initObject, which builds the icon, starts the loads through loadFile and
 * schedules update. The completions only raise loadedCount; update polls it once a frame and, when
 * the count is full, lets frameCount drive the remaining steps. The loads go through a replaceable
 * pair of functions shared by all instances.
 */
#include "game/core/loading_scene.h"

#include <utility>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/resources/armature_data_manager.h"
#include "engine/resources/frame_animations.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/sprite.h"
#include "engine/services/audio_engine.h"
#include "engine/widgets/layout_loader.h"
#include "engine/widgets/layout_lookup.h"
#include "game/core/jni_manager.h"
#include "game/core/manager.h"
#include "game/core/resource_names.h"

// Each name keeps its trailing dot because withSuffix appends the bare extension: "home_material."
// becomes "home_material.png" in loadFile and "home_material.plist" in
// registerSheetsAndPreloadAudio.
const std::array<const char*, 18> LoadingScene::materialNames{
    "award_material.",
    "buy_diamond_material.",
    "buy_heart_dialog_material.",
    "daily_reward_material.",
    "effect_material.",
    "enter_game_dialog_material.",
    "facebook_dialog_material.",
    "failure_tip_material.",
    "game_function_material.",
    "game_material.",
    "game_over_dialog_material.",
    "home_material.",
    "level_select_material.",
    "monster_material.",
    "more_game_material.",
    "pause_dialog_material.",
    "target_material.",
    "win_dialog_material.",
};

const std::array<const char*, 7> LoadingScene::armatureFileNames{
    "gameEffect.ExportJson",    "redMonster.ExportJson",  "greenMonster.ExportJson",
    "blueMonster.ExportJson",   "pinkMonster.ExportJson", "yellowMonster.ExportJson",
    "purpleMonster.ExportJson",
};

const std::array<const char*, 11> LoadingScene::backgroundFileNames{
    "game_water_bg.jpg",
    "home_bg.jpg",
    "level_select_desert_bg_1.jpg",
    "level_select_desert_bg_2.jpg",
    "level_select_desert_bg_3.jpg",
    "level_select_forest_bg_1.jpg",
    "level_select_forest_bg_2.jpg",
    "level_select_forest_bg_3.jpg",
    "level_select_snowfield_bg_1.jpg",
    "level_select_snowfield_bg_2.jpg",
    "level_select_snowfield_bg_3.jpg",
};

// update waits for exactly this total: a count above the number of files would keep the scene
// waiting for good, one below would move on early. The literals repeat the array sizes, so change
// them together with the arrays.
static_assert(18 + 7 + 11 == LoadingScene::kLoadCount);

namespace {

// A function-local static, built on first use, so the loaders can be replaced before any scene
// exists.
LoadingScene::AsyncLoads& asyncLoads() {
    static LoadingScene::AsyncLoads loads;
    return loads;
}

// Each kind of load is checked separately, so replacing one leaves the other with the engine.
void loadTexture(const std::string& file, std::function<void(engine::Texture*)> done) {
    if (asyncLoads().texture) {
        asyncLoads().texture(file, std::move(done));
    } else {
        engine::TextureCache::instance().addImageAsync(file, std::move(done));
    }
}

void loadArmature(const std::string& file, std::function<void(float)> done) {
    if (asyncLoads().armature) {
        asyncLoads().armature(file, std::move(done));
    } else {
        engine::ArmatureDataManager::instance().addArmatureFileInfoAsync(file, std::move(done));
    }
}

std::string withSuffix(const char* base, const char* suffix) {
    return std::string(base) + suffix;
}

}  // namespace

void LoadingScene::setAsyncLoads(AsyncLoads loads) {
    // Replaces both members at once. Call it before creating the scene, since init already starts
    // the loads.
    asyncLoads() = std::move(loads);
}

engine::Scene* LoadingScene::createScene() {
    return engine::Scene::createWith(create());
}

LoadingScene* LoadingScene::create() {
    return engine::createObject<LoadingScene>();
}

bool LoadingScene::init() {
    if (!engine::Layer::init()) return false;
    initObject();
    return true;
}

void LoadingScene::initObject() {
    // Zeroed before loadFile, because a replaced loader may call back at once and its completion
    // must not be lost.
    loadedCount = 0;
    frameCount = 0;
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kLoadingSheet);

    // Without its layout (logged by the loader) the scene still loads and moves on.
    if (engine::Node* layout = engine::loadLayout(kLayoutFile)) {
        addChild(layout);
        if (auto* icon = engine::findByPath<engine::Sprite>(layout, {kPanelName, kIconName})) {
            // Numbers 0 to 4 give loading_icon00.png to loading_icon04.png; at 0.5 s each, one
            // round takes 2.5 s.
            const std::vector<std::string> frames =
                engine::numberedFrameNames(kIconFrameFormat, 0, kIconFrameCount - 1);
            if (engine::FrameAnimation* animation =
                    engine::createFrameAnimation(frames, kIconFrameSeconds)) {
                icon->runAction(
                    engine::RepeatForever::create(engine::AnimateFrames::create(animation)));
            }
        }
    }

    loadFile();
    scheduleUpdate();
}

void LoadingScene::loadFile() {
    // A completion that arrives after the scene has gone finds nothing to count.
    engine::WeakRef<LoadingScene> self(this);
    // One closure serves all 29 pictures, 18 sheets and 11 backgrounds; each load gets its own
    // copy.
    auto onTexture = [self](engine::Texture* texture) {
        if (LoadingScene* scene = self.get()) scene->loadingPngCallBack(texture);
    };
    auto onArmature = [self](float progress) {
        if (LoadingScene* scene = self.get()) scene->loadingArmatureFile(progress);
    };
    for (const char* base : materialNames) loadTexture(withSuffix(base, "png"), onTexture);
    for (const char* file : armatureFileNames) loadArmature(file, onArmature);
    for (const char* file : backgroundFileNames) loadTexture(file, onTexture);
}

// The texture is not looked at, which is why a failed picture still counts.
void LoadingScene::loadingPngCallBack(engine::Texture*) {
    engine::log("png");
    ++loadedCount;
}

// The progress value is ignored: each call counts as one finished file.
void LoadingScene::loadingArmatureFile(float) {
    engine::log("armture");
    ++loadedCount;
}

void LoadingScene::update(float) {
    // frameCount stays at 0 during the wait, so the steps below are timed from the end of loading,
    // not from the scene's start.
    if (loadedCount < kLoadCount) return;
    if (frameCount == 0) {
        registerSheetsAndPreloadAudio();
    } else if (frameCount == kSwitchFrame) {
        JniManager::showAdsInHome();
        Manager::goScene(QXSceneManage::home);
    }
    // Counting on past 40 keeps both branches from running a second time if further updates
    // arrive.
    ++frameCount;
}

void LoadingScene::registerSheetsAndPreloadAudio() {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    // Runs after every picture has reported, so no frame list is registered ahead of its picture's
    // load.
    for (const char* base : materialNames)
        frames.addSpriteFramesWithFile(withSuffix(base, "plist"));
    engine::AudioEngine& audio = engine::AudioEngine::current();
    for (const char* music : musicFileNames) audio.preloadBackgroundMusic(music);
    for (const char* sound : soundEffectFileNames) audio.preloadEffect(sound);
}
