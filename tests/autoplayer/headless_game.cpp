/*
 * Sets up a process in one call: it mounts the pack, loads the files named in LoadingScene's lists
 * into the shared caches, then installs the screens.
 */
#include "tests/autoplayer/headless_game.h"

#include <string>

#include "engine/resources/armature_data_manager.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"
#include "game/app/upper_layers_install.h"
#include "game/core/asset_folders.h"
#include "game/core/loading_scene.h"

namespace autoplayer {

void setUpGameOnPack(engine::TestPlatform& platform, const char* packDirectory) {
    // The pack is mounted first because the loads below name their files through it.
    platform.useFiles(packDirectory, kAssetSearchPaths);
    // One base name serves both files of a sheet, so it must already end with whatever comes
    // before the extension.
    for (const char* base : LoadingScene::materialNames) {
        engine::TextureCache::instance().addImage(std::string(base) + "png");
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(std::string(base) + "plist");
    }
    for (const char* file : LoadingScene::armatureFileNames) {
        engine::ArmatureDataManager::instance().addArmatureFileInfo(file);
    }
    for (const char* file : LoadingScene::backgroundFileNames) {
        engine::TextureCache::instance().addImage(file);
    }
    installUpperLayers();
}

}  // namespace autoplayer
