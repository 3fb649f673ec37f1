#pragma once
// What the audio engine asks of a sound output. The engine resolves names to files and hands
// out effect ids; a backend only plays, pauses and stops. Two backends exist: a recording one
// that plays nothing (tests, headless runs) and one on the sound device (the desktop window).

#include <string>

namespace engine {

// A sound as the game named it and the file it was found at.
struct AudioSource {
    std::string name;
    std::string path;
};

struct EffectParameters {
    bool loop = false;
    float pitch = 1.0f;  // playback speed factor
    float pan = 0.0f;    // -1 left .. 0 centre .. 1 right
    float gain = 1.0f;   // 0 .. 1
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts the track from its beginning, replacing any current one.
    virtual void playMusic(const AudioSource& source, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void preloadMusic(const AudioSource& source) = 0;

    // Starts an effect under an id the engine chose; false when it could not be played.
    virtual bool playEffect(unsigned id, const AudioSource& source,
                            const EffectParameters& parameters) = 0;
    // Unknown or finished ids are ignored.
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void preloadEffect(const AudioSource& source) = 0;
};

}  // namespace engine
