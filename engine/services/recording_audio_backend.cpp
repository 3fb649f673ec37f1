/*
 * Turns each audio call into a change of stored state: music lives in one record that is
 * overwritten in place, while effects pile up in a list in the order they were played. Pausing
 * touches just what is playing and resuming just what is paused, so a stopped sound stays stopped
 * through both.
 */
#include "engine/services/recording_audio_backend.h"

#include <algorithm>

namespace engine {

// The pointer leads into the effects_ vector, so the next playEffect() or clear() may leave it
// dangling. When an id was played twice, the oldest entry is found.
const RecordingAudioBackend::Effect* RecordingAudioBackend::effect(unsigned id) const {
    auto it = std::find_if(effects_.begin(), effects_.end(),
                           [id](const Effect& effect) { return effect.id == id; });
    return it == effects_.end() ? nullptr : &*it;
}

RecordingAudioBackend::Effect* RecordingAudioBackend::findEffect(unsigned id) {
    return const_cast<Effect*>(static_cast<const RecordingAudioBackend*>(this)->effect(id));
}

int RecordingAudioBackend::effectCount(const std::string& name) const {
    return static_cast<int>(
        std::count_if(effects_.begin(), effects_.end(),
                      [&](const Effect& effect) { return effect.name == name; }));
}

void RecordingAudioBackend::clear() {
    // The volume is a setting, not a recorded event, so it outlives the reset, while the start
    // count goes back to 0.
    float volume = music_.volume;
    music_ = Music{};
    music_.volume = volume;
    effects_.clear();
    preloaded_.clear();
}

void RecordingAudioBackend::playMusic(const AudioSource& source, bool loop) {
    music_.name = source.name;
    music_.path = source.path;
    music_.loop = loop;
    music_.state = State::Playing;
    ++music_.starts;
}

void RecordingAudioBackend::pauseMusic() {
    if (music_.state == State::Playing) music_.state = State::Paused;
}

void RecordingAudioBackend::resumeMusic() {
    if (music_.state == State::Paused) music_.state = State::Playing;
}

void RecordingAudioBackend::stopMusic() {
    music_.state = State::Stopped;
}

bool RecordingAudioBackend::playEffect(unsigned id, const AudioSource& source,
                                       const EffectParameters& parameters) {
    // Stopping changes an entry's state but does not remove it, so effectCount() goes on counting
    // stopped effects until clear().
    effects_.push_back(Effect{id, source.name, source.path, parameters, State::Playing});
    return true;
}

void RecordingAudioBackend::stopEffect(unsigned id) {
    if (Effect* effect = findEffect(id)) effect->state = State::Stopped;
}

void RecordingAudioBackend::pauseAllEffects() {
    for (auto& effect : effects_) {
        if (effect.state == State::Playing) effect.state = State::Paused;
    }
}

void RecordingAudioBackend::resumeAllEffects() {
    for (auto& effect : effects_) {
        if (effect.state == State::Paused) effect.state = State::Playing;
    }
}

void RecordingAudioBackend::stopAllEffects() {
    for (auto& effect : effects_) effect.state = State::Stopped;
}

}  // namespace engine
