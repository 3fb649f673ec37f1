#pragma once
// A backend that plays nothing and remembers everything asked of it, for tests and headless
// runs. One-shot effects never finish on their own here; they stay "playing" until stopped.

#include <string>
#include <vector>

#include "engine/services/audio_backend.h"

namespace engine {

class RecordingAudioBackend final : public AudioBackend {
public:
    enum class State { Stopped, Playing, Paused };

    struct Music {
        std::string name;  // "" before the first track
        std::string path;
        bool loop = false;
        State state = State::Stopped;
        int starts = 0;  // how many times a track was started from its beginning
        float volume = 1.0f;
    };

    struct Effect {
        unsigned id = 0;
        std::string name;
        std::string path;
        EffectParameters parameters;
        State state = State::Playing;
    };

    const Music& music() const { return music_; }
    // Every effect played, oldest first, with its present state.
    const std::vector<Effect>& effects() const { return effects_; }
    // The effect with that id, nullptr when none was played under it.
    const Effect* effect(unsigned id) const;
    // How many effects of that name were played.
    int effectCount(const std::string& name) const;
    const std::vector<std::string>& preloaded() const { return preloaded_; }
    void clear();

    void playMusic(const AudioSource& source, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void setMusicVolume(float volume) override { music_.volume = volume; }
    void preloadMusic(const AudioSource& source) override { preloaded_.push_back(source.name); }
    bool playEffect(unsigned id, const AudioSource& source,
                    const EffectParameters& parameters) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void preloadEffect(const AudioSource& source) override { preloaded_.push_back(source.name); }

private:
    Effect* findEffect(unsigned id);
    Music music_;
    std::vector<Effect> effects_;
    std::vector<std::string> preloaded_;
};

}  // namespace engine
