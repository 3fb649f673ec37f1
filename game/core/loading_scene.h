#pragma once
// The first scene of every run: a turning loading icon while 36 pictures and armature files load
// in the background. Once all 36 have reported, it registers the sprite sheets and preloads the
// music and the sound effects in one frame, and 40 frames later asks the host for the home-screen
// advertisement and switches to the home screen.
//
// A load that never reports leaves the scene waiting, with the icon turning; nothing times out.
// A file that fails to load still reports, and counts like any other.

#include <array>
#include <functional>
#include <string>

#include "engine/base/texture.h"
#include "engine/scene/scene.h"

class LoadingScene : public engine::Layer {
public:
    static constexpr int kLoadCount = 36;
    // Frames after the one that first sees every load done: 0 registers and preloads, this one
    // asks for the advertisement and switches to the home screen.
    static constexpr int kSwitchFrame = 40;

    static constexpr const char* kLoadingSheet = "loading_material.plist";
    static constexpr const char* kLayoutFile = "LoadingScene.csb";
    static constexpr const char* kPanelName = "bg";
    static constexpr const char* kIconName = "loadingSp";
    static constexpr const char* kIconFrameFormat = "loading_icon0%d.png";
    static constexpr int kIconFrameCount = 5;
    static constexpr float kIconFrameSeconds = 0.5f;

    // Sprite-sheet base names; the picture is "<base>png", the frame list "<base>plist".
    static const std::array<const char*, 18> materialNames;
    static const std::array<const char*, 7> armatureFileNames;
    static const std::array<const char*, 11> backgroundFileNames;

    // Where the scene's asynchronous loads go. By default the engine's texture cache and armature
    // registry; tests put their own here to deliver completions in an order of their choosing.
    struct AsyncLoads {
        std::function<void(const std::string& file, std::function<void(engine::Texture*)> done)>
            texture;
        std::function<void(const std::string& file, std::function<void(float progress)> done)>
            armature;
    };
    // Empty members fall back to the engine's loaders.
    static void setAsyncLoads(AsyncLoads loads);

    // A new scene holding LoadingScene::create().
    static engine::Scene* createScene();
    static LoadingScene* create();
    bool init() override;
    void initObject();

    // Starts the 36 loads: the 18 sheet pictures, the 7 armature files, the 11 backgrounds.
    void loadFile();
    void loadingPngCallBack(engine::Texture* texture);
    void loadingArmatureFile(float progress);

    void update(float dt) override;

    int getLoadedCount() const { return loadedCount; }
    int getFrameCount() const { return frameCount; }

private:
    // Frame 0 after the loads: the sheets' frame lists, then the music and the sounds.
    void registerSheetsAndPreloadAudio();

    int loadedCount = 0;
    int frameCount = 0;
};
