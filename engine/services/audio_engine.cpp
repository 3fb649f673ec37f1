/*
 * Turns sound names into files and passes the playable ones to a backend, keeping for itself the
 * music state, the volume and the effect ids. Play and preload requests go through resolve()
 * first, and an empty path ends the request before the backend is asked to play or load. Pause,
 * resume and stop of music are gated by the recorded state, while the effect-wide calls go
 * straight through.
 */
#include "engine/services/audio_engine.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/services/recording_audio_backend.h"

namespace engine {
namespace {

AudioEngine* currentEngine = nullptr;

}  // namespace

// A null backend is replaced here, so the other methods use backend_ without checking it.
AudioEngine::AudioEngine(std::unique_ptr<AudioBackend> backend, AudioPathResolver resolver)
    : backend_(backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>()),
      resolver_(std::move(resolver)) {}

AudioEngine::~AudioEngine() {
    // Clears the pointer only if it is this engine's own, so destroying an old engine leaves a
    // newer current one in place.
    if (currentEngine == this) currentEngine = nullptr;
}

AudioEngine& AudioEngine::current() {
    if (currentEngine) return *currentEngine;
    static AudioEngine silent(std::make_unique<RecordingAudioBackend>(),
                              [](const std::string&) { return std::string(); });
    return silent;
}

void AudioEngine::setCurrent(AudioEngine* engine) {
    currentEngine = engine;
}

AudioSource AudioEngine::resolve(const std::string& kind, const std::string& name) {
    AudioSource source{name, resolver_ ? resolver_(name) : std::string()};
    // The kind is part of the key, so one name missing both as music and as sound is logged once
    // for each. The resolver still runs on every request, so a file that turns up later is found.
    if (source.path.empty() && reportedMissing_.insert(kind + '\n' + name).second) {
        logMissingAsset(kind, name);
    }
    return source;
}

unsigned AudioEngine::nextId() {
    // Skips 0, which means no effect, and the largest unsigned value; with 32 bits, 4294967294 is
    // followed by 1.
    if (++lastId_ == kNoEffect || lastId_ == ~0u) lastId_ = 1;
    return lastId_;
}

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    AudioSource source = resolve("music", name);
    if (source.path.empty()) {
        // The old track is replaced by silence rather than left playing.
        stopBackgroundMusic();
        return;
    }
    backend_->playMusic(source, loop);
    musicName_ = name;
    musicState_ = MusicState::Playing;
}

void AudioEngine::pauseBackgroundMusic() {
    if (musicState_ != MusicState::Playing) return;
    backend_->pauseMusic();
    musicState_ = MusicState::Paused;
}

void AudioEngine::resumeBackgroundMusic() {
    if (musicState_ != MusicState::Paused) return;
    backend_->resumeMusic();
    musicState_ = MusicState::Playing;
}

void AudioEngine::stopBackgroundMusic() {
    // The backend is told to stop for a paused track as well as a playing one, but not when
    // nothing was started.
    if (musicState_ != MusicState::Stopped) backend_->stopMusic();
    musicState_ = MusicState::Stopped;
    musicName_.clear();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // The clamped value is what the getter returns: 1.5 is stored and sent as 1.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend_->setMusicVolume(musicVolume_);
}

void AudioEngine::preloadBackgroundMusic(const std::string& name) {
    AudioSource source = resolve("music", name);
    if (!source.path.empty()) backend_->preloadMusic(source);
}

unsigned AudioEngine::playEffect(const std::string& name, bool loop, float pitch, float pan,
                                 float gain) {
    AudioSource source = resolve("sound", name);
    if (source.path.empty()) return kNoEffect;
    EffectParameters parameters{loop, pitch, std::clamp(pan, -1.0f, 1.0f),
                                std::clamp(gain, 0.0f, 1.0f)};
    // An id is used up even when the backend then refuses the effect, so ids may have gaps.
    unsigned id = nextId();
    return backend_->playEffect(id, source, parameters) ? id : kNoEffect;
}

void AudioEngine::stopEffect(unsigned id) {
    if (id != kNoEffect) backend_->stopEffect(id);
}

void AudioEngine::pauseAllEffects() {
    backend_->pauseAllEffects();
}
void AudioEngine::resumeAllEffects() {
    backend_->resumeAllEffects();
}
void AudioEngine::stopAllEffects() {
    backend_->stopAllEffects();
}

void AudioEngine::preloadEffect(const std::string& name) {
    AudioSource source = resolve("sound", name);
    if (!source.path.empty()) backend_->preloadEffect(source);
}

}  // namespace engine
