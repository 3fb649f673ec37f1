#pragma once
// A particle emitter set up from a particle property list (see FORMATS.md). Particles are
// emitted at the emitter's position and then move on their own in world space, so a moving
// emitter leaves a trail. After its duration the emitter stops emitting; set to remove itself
// when done, it leaves its parent once the last particle has died. Each emitter draws its random
// numbers from its own seeded generator, so effects never disturb the game's random sequence.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/base/texture.h"
#include "engine/resources/particle_config.h"
#include "engine/scene/node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    // From a property-list file through the search paths; nullptr (and one log line) when the
    // file is missing or malformed.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture* texture);
    using Node::init;
    bool init(const ParticleConfig& config, Texture* texture);

    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    // -1 emits until stopped.
    void setDuration(float seconds) { config_.duration = seconds; }
    float getDuration() const { return config_.duration; }
    // Stops emitting; the live particles live on.
    void stopSystem();
    // Starts again from time 0 with no particles.
    void resetSystem();
    bool isActive() const { return active_; }
    std::size_t getParticleCount() const { return particles_.size(); }
    const ParticleConfig& config() const { return config_; }
    // Seeds this emitter's random numbers (tests).
    void setRandomSeed(std::uint32_t seed) { random_.seed(seed); }

    void update(float dt) override;
    void draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
              Color3B color) override;

private:
    struct Particle {
        Vec2 position;  // world space
        Vec2 velocity;
        Color4F color;
        Color4F colorStep;
        float size = 0;
        float sizeStep = 0;
        float spin = 0;
        float spinStep = 0;
        float life = 0;
    };
    float spread(float base, float variance);
    void emit();

    ParticleConfig config_;
    RefPtr<Texture> texture_;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
    float elapsed_ = 0;
    float emitCarry_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
};

}  // namespace engine
