/*
 * Plays sound through SDL2_mixer, with both libraries reached through tables of loaded functions.
 * open() is the only way to get an instance, so the other methods can rely on an open device.
 * Files are decoded on first use or preload and kept in two caches by path. Effects are known to
 * callers by id and to the mixer by channel, and channelIds_ links the two.
 */
#include "engine/services/device_audio_backend.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/services/recording_audio_backend.h"
#include "engine/services/sdl_library.h"

namespace engine {

struct DeviceAudioBackend::Music {
    Mix_Music* music = nullptr;
    ~Music() {
        if (music) mixer().FreeMusic(music);
    }
};

struct DeviceAudioBackend::Chunk {
    Mix_Chunk* chunk = nullptr;
    ~Chunk() {
        if (chunk) mixer().FreeChunk(chunk);
    }
};

namespace {

// The limit on effects sounding at once: with all 32 busy, playEffect returns false.
constexpr int kChannels = 32;

int toMixerVolume(float volume) {
    // Maps 0 .. 1 onto the mixer's 0 .. 128 scale, rounding to the nearest step: 0.5 gives 64.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<DeviceAudioBackend> DeviceAudioBackend::open() {
    std::string missing;
    // The second library is not tried when the first fails, so the logged reason belongs to the
    // one that failed.
    if (!sdlLibrary(&missing) || !mixerLibrary(&missing)) {
        log("audio: no sound device (%s); sound is off", missing.c_str());
        return nullptr;
    }
    if (sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no sound device (%s); sound is off", sdl().GetError());
        return nullptr;
    }
    mixer().Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (mixer().OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        log("audio: cannot open the sound device (%s); sound is off", sdl().GetError());
        // Undoes the earlier steps in reverse, because no object exists yet whose destructor would
        // do it.
        mixer().Quit();
        sdl().QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mixer().AllocateChannels(kChannels);
    return std::unique_ptr<DeviceAudioBackend>(new DeviceAudioBackend());
}

DeviceAudioBackend::~DeviceAudioBackend() {
    // The order matters: playback stops before the sounds it reads are freed, and both caches are
    // emptied while the mixer is still open, since their destructors call into it.
    mixer().HaltChannel(-1);
    mixer().HaltMusic();
    chunks_.clear();
    music_.clear();
    mixer().CloseAudio();
    mixer().Quit();
    sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

DeviceAudioBackend::Music* DeviceAudioBackend::loadMusic(const AudioSource& source) {
    auto& slot = music_[source.path];
    if (!slot) {
        // The slot is filled before decoding, so a file that fails stays cached as a failure: it
        // is logged once and not tried again.
        slot = std::make_unique<Music>();
        slot->music = mixer().LoadMUS(source.path.c_str());
        if (!slot->music)
            log("audio: cannot decode music %s: %s", source.name.c_str(), sdl().GetError());
    }
    return slot->music ? slot.get() : nullptr;
}

DeviceAudioBackend::Chunk* DeviceAudioBackend::loadChunk(const AudioSource& source) {
    auto& slot = chunks_[source.path];
    if (!slot) {
        slot = std::make_unique<Chunk>();
        // The stream is closed here: the mixer does not free it when a decode fails.
        if (SDL_RWops* stream = sdl().RWFromFile(source.path.c_str(), "rb")) {
            slot->chunk = mixer().LoadWAV_RW(stream, 0);
            sdl().RWclose(stream);
        }
        if (!slot->chunk)
            log("audio: cannot decode sound %s: %s", source.name.c_str(), sdl().GetError());
    }
    return slot->chunk ? slot.get() : nullptr;
}

void DeviceAudioBackend::playMusic(const AudioSource& source, bool loop) {
    // Halting comes first, so a track that cannot be decoded leaves silence instead of the
    // previous music.
    mixer().HaltMusic();
    if (Music* music = loadMusic(source)) mixer().PlayMusic(music->music, loop ? -1 : 1);
}

void DeviceAudioBackend::pauseMusic() {
    mixer().PauseMusic();
}
void DeviceAudioBackend::resumeMusic() {
    mixer().ResumeMusic();
}
void DeviceAudioBackend::stopMusic() {
    mixer().HaltMusic();
}
void DeviceAudioBackend::setMusicVolume(float volume) {
    mixer().VolumeMusic(toMixerVolume(volume));
}
void DeviceAudioBackend::preloadMusic(const AudioSource& source) {
    loadMusic(source);
}

bool DeviceAudioBackend::playEffect(unsigned id, const AudioSource& source,
                                    const EffectParameters& parameters) {
    Chunk* chunk = loadChunk(source);
    if (!chunk) return false;
    // Channel -1 asks for any free channel. The loop count is the number of extra repeats, so 0
    // plays once and -1 repeats without end; the last -1 sets no time limit.
    int channel = mixer().PlayChannelTimed(-1, chunk->chunk, parameters.loop ? -1 : 0, -1);
    if (channel < 0) return false;  // every channel busy
    mixer().Volume(channel, toMixerVolume(parameters.gain));
    // Centre keeps both sides at full level; panning attenuates only the far side.
    float pan = std::clamp(parameters.pan, -1.0f, 1.0f);
    auto level = [](float share) { return static_cast<Uint8>(std::lround(share * 255.0f)); };
    // A pan of 0.5 gives left 128 and right 255; a pan of -0.25 gives left 255 and right 191.
    mixer().SetPanning(channel, level(pan > 0 ? 1.0f - pan : 1.0f),
                       level(pan < 0 ? 1.0f + pan : 1.0f));
    // Overwrites the channel's previous id, so an old id cannot reach the new sound: if id 7 ended
    // on channel 3 and id 9 starts there, looking up 7 gives -1.
    channelIds_[channel] = id;
    return true;
}

int DeviceAudioBackend::channelOf(unsigned id) const {
    for (const auto& [channel, channelId] : channelIds_) {
        // Entries are not removed when an effect ends, so the mixer is asked whether the channel
        // is still active. A paused channel counts as playing and can still be stopped.
        if (channelId == id) return mixer().Playing(channel) ? channel : -1;
    }
    return -1;
}

void DeviceAudioBackend::stopEffect(unsigned id) {
    int channel = channelOf(id);
    if (channel >= 0) mixer().HaltChannel(channel);
}

void DeviceAudioBackend::pauseAllEffects() {
    mixer().Pause(-1);
}
void DeviceAudioBackend::resumeAllEffects() {
    mixer().Resume(-1);
}
void DeviceAudioBackend::stopAllEffects() {
    mixer().HaltChannel(-1);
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
