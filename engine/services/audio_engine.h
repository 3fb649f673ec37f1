#pragma once
// The game's sound: one background music track and any number of sound effects, by file name.
//
// Names are turned into files by the resolver given at construction ("" when there is none).
// A name that resolves to nothing plays nothing and logs "missing asset: music <name>" or
// "missing asset: sound <name>", once per name. Effects get ids from 1 upwards; 0 is never an
// effect, and stopping an id that is unknown or already finished does nothing.
//
// One engine is current for the process (AudioEngine::current()); whoever starts the engine
// sets it. Until then a silent engine with a recording backend answers. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/services/audio_backend.h"

namespace engine {

using AudioPathResolver = std::function<std::string(const std::string& name)>;

class AudioEngine {
public:
    static constexpr unsigned kNoEffect = 0;

    AudioEngine(std::unique_ptr<AudioBackend> backend, AudioPathResolver resolver);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    static AudioEngine& current();
    // Not owned; nullptr goes back to the silent default.
    static void setCurrent(AudioEngine* engine);

    // Starts the track from its beginning (also when it is the one already playing).
    void playBackgroundMusic(const std::string& name, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    // 0 .. 1, clamped.
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }
    bool isBackgroundMusicPlaying() const { return musicState_ == MusicState::Playing; }
    // The name last started ("" when none or stopped).
    const std::string& currentMusicName() const { return musicName_; }
    void preloadBackgroundMusic(const std::string& name);

    // Plays an effect and returns its id; kNoEffect when the file is missing or cannot be played.
    unsigned playEffect(const std::string& name, bool loop = false, float pitch = 1.0f,
                        float pan = 0.0f, float gain = 1.0f);
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void preloadEffect(const std::string& name);

    AudioBackend& backend() { return *backend_; }

private:
    enum class MusicState { Stopped, Playing, Paused };
    // The source of a name, or an empty path after logging it as missing.
    AudioSource resolve(const std::string& kind, const std::string& name);
    unsigned nextId();

    std::unique_ptr<AudioBackend> backend_;
    AudioPathResolver resolver_;
    std::unordered_set<std::string> reportedMissing_;
    std::string musicName_;
    MusicState musicState_ = MusicState::Stopped;
    float musicVolume_ = 1.0f;
    unsigned lastId_ = 0;
};

}  // namespace engine
