// Music and sound effects of the game-state service, under the two stored switches.

#include <cstddef>

#include "engine/services/audio_engine.h"
#include "engine/services/key_value_store.h"
#include "game/core/manager.h"
#include "game/core/manager_run_state.h"
#include "game/core/persisted_value.h"
#include "game/core/resource_names.h"

namespace {

engine::AudioEngine& audio() {
    return engine::AudioEngine::current();
}

// What playSoundEffect answers when sounds are off: the unsigned int with all bits set.
constexpr unsigned int kSoundNotPlayed = static_cast<unsigned int>(-1);

}  // namespace

void Manager::playMusic(QXMusic music) {
    const std::string file = musicFileNames[static_cast<std::size_t>(music)];
    std::string& current = managerRunState().currentMusicFile;
    // The track already requested keeps running; a track asked for while music is off is the
    // one that starts when music is switched on.
    if (getIsOpenMusic() && file != current) audio().playBackgroundMusic(file, true);
    current = file;
}

const std::string& Manager::getCurrentMusicFile() {
    return managerRunState().currentMusicFile;
}

void Manager::setOpenMusic(bool open) {
    if (open) {
        const std::string& current = managerRunState().currentMusicFile;
        if (!current.empty()) audio().playBackgroundMusic(current, true);
    } else {
        audio().pauseBackgroundMusic();
    }
    writePersisted(persisted::kOpenMusic, open);
}

void Manager::setOpenSoundEffect(bool open) {
    if (open) {
        audio().resumeAllEffects();
    } else {
        audio().pauseAllEffects();
    }
    writePersisted(persisted::kOpenSoundEffect, open);
}

unsigned int Manager::playSoundEffect(QXSoundEffect effect) {
    return playSoundEffect(static_cast<int>(effect), false);
}

unsigned int Manager::playSoundEffect(QXSoundEffect effect, bool loop) {
    return playSoundEffect(static_cast<int>(effect), loop);
}

unsigned int Manager::playSoundEffect(int index) {
    return playSoundEffect(index, false);
}

unsigned int Manager::playSoundEffect(int index, bool loop) {
    if (!getIsOpenSoundEffect()) return kSoundNotPlayed;
    // Callers pass table indices 0 to 43; an index outside the table plays nothing rather than
    // reading past it.
    if (index < 0 || index >= kSoundEffectCount) return kSoundNotPlayed;
    return audio().playEffect(soundEffectFileNames[static_cast<std::size_t>(index)], loop, 1.0f,
                              0.0f, 1.0f);
}

void Manager::stopSoundEffect(unsigned int id) {
    audio().stopEffect(id);
}

void Manager::setBackgroundMusicVolume(float volume) {
    audio().setBackgroundMusicVolume(volume);
}
