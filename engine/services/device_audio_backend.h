#pragma once
// The sound device through SDL2_mixer. Only the desktop runner makes one, and only when a
// device opens; createAudioBackend() tries the device and falls back to the recording backend.
//
// Effects: pan and gain are applied per channel; pitch is not supported by the mixer and is
// ignored. Decoded files are cached by path for the life of the backend.

#include <map>
#include <memory>
#include <string>

#include "engine/services/audio_backend.h"

namespace engine {

class DeviceAudioBackend final : public AudioBackend {
public:
    // nullptr when no sound device can be opened (the reason is logged).
    static std::unique_ptr<DeviceAudioBackend> open();
    ~DeviceAudioBackend() override;

    void playMusic(const AudioSource& source, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void preloadMusic(const AudioSource& source) override;
    bool playEffect(unsigned id, const AudioSource& source,
                    const EffectParameters& parameters) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void preloadEffect(const AudioSource& source) override;

    // The mixer channel an effect id plays on, -1 when it is not playing any more.
    int channelOf(unsigned id) const;

private:
    DeviceAudioBackend() = default;
    struct Music;
    struct Chunk;
    Music* loadMusic(const AudioSource& source);
    Chunk* loadChunk(const AudioSource& source);

    std::map<std::string, std::unique_ptr<Music>> music_;
    std::map<std::string, std::unique_ptr<Chunk>> chunks_;
    std::map<int, unsigned> channelIds_;  // channel -> id of the effect last started on it
};

// The device backend when wanted and available, else the recording backend.
std::unique_ptr<AudioBackend> createAudioBackend(bool tryDevice);

}  // namespace engine
