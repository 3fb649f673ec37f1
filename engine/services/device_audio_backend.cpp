#include "engine/services/device_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/services/recording_audio_backend.h"

namespace engine {

struct DeviceAudioBackend::Music {
    Mix_Music* music = nullptr;
    ~Music() {
        if (music) Mix_FreeMusic(music);
    }
};

struct DeviceAudioBackend::Chunk {
    Mix_Chunk* chunk = nullptr;
    ~Chunk() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

namespace {

constexpr int kChannels = 32;

int toMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<DeviceAudioBackend> DeviceAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no sound device (%s); sound is off", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        log("audio: cannot open the sound device (%s); sound is off", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<DeviceAudioBackend>(new DeviceAudioBackend());
}

DeviceAudioBackend::~DeviceAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    chunks_.clear();
    music_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

DeviceAudioBackend::Music* DeviceAudioBackend::loadMusic(const AudioSource& source) {
    auto& slot = music_[source.path];
    if (!slot) {
        slot = std::make_unique<Music>();
        slot->music = Mix_LoadMUS(source.path.c_str());
        if (!slot->music)
            log("audio: cannot decode music %s: %s", source.name.c_str(), Mix_GetError());
    }
    return slot->music ? slot.get() : nullptr;
}

DeviceAudioBackend::Chunk* DeviceAudioBackend::loadChunk(const AudioSource& source) {
    auto& slot = chunks_[source.path];
    if (!slot) {
        slot = std::make_unique<Chunk>();
        // The stream is closed here: the mixer does not free it when a decode fails.
        if (SDL_RWops* stream = SDL_RWFromFile(source.path.c_str(), "rb")) {
            slot->chunk = Mix_LoadWAV_RW(stream, 0);
            SDL_RWclose(stream);
        }
        if (!slot->chunk)
            log("audio: cannot decode sound %s: %s", source.name.c_str(), Mix_GetError());
    }
    return slot->chunk ? slot.get() : nullptr;
}

void DeviceAudioBackend::playMusic(const AudioSource& source, bool loop) {
    Mix_HaltMusic();
    if (Music* music = loadMusic(source)) Mix_PlayMusic(music->music, loop ? -1 : 1);
}

void DeviceAudioBackend::pauseMusic() {
    Mix_PauseMusic();
}
void DeviceAudioBackend::resumeMusic() {
    Mix_ResumeMusic();
}
void DeviceAudioBackend::stopMusic() {
    Mix_HaltMusic();
}
void DeviceAudioBackend::setMusicVolume(float volume) {
    Mix_VolumeMusic(toMixerVolume(volume));
}
void DeviceAudioBackend::preloadMusic(const AudioSource& source) {
    loadMusic(source);
}

bool DeviceAudioBackend::playEffect(unsigned id, const AudioSource& source,
                                    const EffectParameters& parameters) {
    Chunk* chunk = loadChunk(source);
    if (!chunk) return false;
    int channel = Mix_PlayChannel(-1, chunk->chunk, parameters.loop ? -1 : 0);
    if (channel < 0) return false;  // every channel busy
    Mix_Volume(channel, toMixerVolume(parameters.gain));
    // Centre keeps both sides at full level; panning attenuates only the far side.
    float pan = std::clamp(parameters.pan, -1.0f, 1.0f);
    auto level = [](float share) { return static_cast<Uint8>(std::lround(share * 255.0f)); };
    Mix_SetPanning(channel, level(pan > 0 ? 1.0f - pan : 1.0f), level(pan < 0 ? 1.0f + pan : 1.0f));
    channelIds_[channel] = id;
    return true;
}

int DeviceAudioBackend::channelOf(unsigned id) const {
    for (const auto& [channel, channelId] : channelIds_) {
        if (channelId == id) return Mix_Playing(channel) ? channel : -1;
    }
    return -1;
}

void DeviceAudioBackend::stopEffect(unsigned id) {
    int channel = channelOf(id);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void DeviceAudioBackend::pauseAllEffects() {
    Mix_Pause(-1);
}
void DeviceAudioBackend::resumeAllEffects() {
    Mix_Resume(-1);
}
void DeviceAudioBackend::stopAllEffects() {
    Mix_HaltChannel(-1);
}
void DeviceAudioBackend::preloadEffect(const AudioSource& source) {
    loadChunk(source);
}

std::unique_ptr<AudioBackend> createAudioBackend(bool tryDevice) {
    if (tryDevice) {
        if (auto device = DeviceAudioBackend::open()) return device;
    }
    return std::make_unique<RecordingAudioBackend>();
}

}  // namespace engine
