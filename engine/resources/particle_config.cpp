/*
 * Reads a particle emitter's settings from an XML property list into a ParticleConfig. The numbers
 * go through Settings, which keeps the config's own default for an absent key and remembers the
 * first unusable one, so a single check can refuse the whole config. Limits are applied after
 * that, and the emission rate comes last because it depends on the limited values.
 */
#include "engine/resources/particle_config.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/property_list.h"

namespace engine {
namespace {

class Settings {
public:
    explicit Settings(const PropertyListValue& dict) : dict_(dict) {}
    // A null value counts as absent. Infinity, NaN and magnitudes above 1e9 are unusable and leave
    // `out` alone; 1e9 itself passes.
    void read(const char* key, float& out) {
        const Variant& value = dict_.scalarAt(key);
        if (value.isNull()) return;
        double number = value.asDouble();
        if (!std::isfinite(number) || std::fabs(number) > 1e9) {
            if (bad_.empty()) bad_ = key;
            return;
        }
        out = static_cast<float>(number);
    }
    // The prefix "startColor" reads startColorRed, startColorGreen, startColorBlue and
    // startColorAlpha; an absent channel keeps its own default.
    void color(const char* prefix, Color4F& out) {
        std::string base = prefix;
        read((base + "Red").c_str(), out.r);
        read((base + "Green").c_str(), out.g);
        read((base + "Blue").c_str(), out.b);
        read((base + "Alpha").c_str(), out.a);
    }
    const std::string& bad() const { return bad_; }

private:
    // Held by reference, so the dict must outlive this object.
    const PropertyListValue& dict_;
    std::string bad_;
};

}  // namespace

std::optional<ParticleConfig> parseParticleConfig(std::string_view xml, std::string* error) {
    std::string fault;
    auto root = parsePropertyList(xml, &fault);
    if (root && !root->isDict()) fault = "the root is not a dict";
    if (!root || !root->isDict()) {
        if (error) *error = fault;
        return std::nullopt;
    }
    ParticleConfig config;
    Settings s(*root);
    float maxParticles = static_cast<float>(config.maxParticles);
    s.read("duration", config.duration);
    s.read("maxParticles", maxParticles);
    s.read("particleLifespan", config.life);
    s.read("particleLifespanVariance", config.lifeVariance);
    s.read("speed", config.speed);
    s.read("speedVariance", config.speedVariance);
    s.read("angle", config.angle);
    s.read("angleVariance", config.angleVariance);
    s.read("sourcePositionVariancex", config.sourcePositionVariance.x);
    s.read("sourcePositionVariancey", config.sourcePositionVariance.y);
    s.read("gravityx", config.gravity.x);
    s.read("gravityy", config.gravity.y);
    s.read("startParticleSize", config.startSize);
    s.read("startParticleSizeVariance", config.startSizeVariance);
    s.read("finishParticleSize", config.endSize);
    s.read("finishParticleSizeVariance", config.endSizeVariance);
    s.color("startColor", config.startColor);
    s.color("startColorVariance", config.startColorVariance);
    s.color("finishColor", config.endColor);
    s.color("finishColorVariance", config.endColorVariance);
    s.read("rotationStart", config.startSpin);
    s.read("rotationStartVariance", config.startSpinVariance);
    s.read("rotationEnd", config.endSpin);
    s.read("rotationEndVariance", config.endSpinVariance);
    if (!s.bad().empty()) {
        if (error) *error = "bad number for " + s.bad();
        return std::nullopt;
    }
    // Clamping comes before the cast, as converting a float outside int's range is undefined. A
    // negative count becomes 0 and a fraction is dropped.
    config.maxParticles = static_cast<int>(
        std::clamp(maxParticles, 0.f, static_cast<float>(kMaxParticlesPerEmitter)));
    config.life = std::max(config.life, 0.f);
    // -1 means that no rate was given; a negative rate in the file is treated the same.
    float rate = -1;
    s.read("emissionRate", rate);
    if (rate >= 0) {
        config.emissionRate = rate;
    } else {
        // With maxParticles 100 and life 2 the rate is 50. A life of 0 cannot be divided by, so
        // the count itself is used.
        config.emissionRate = config.life > 0
                                  ? static_cast<float>(config.maxParticles) / config.life
                                  : static_cast<float>(config.maxParticles);
    }
    config.textureFileName = root->scalarAt("textureFileName").asString();
    return config;
}

}  // namespace engine
