#pragma once
// The settings of a particle emitter as a property list describes them (see FORMATS.md).

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

struct ParticleConfig {
    float duration = -1;  // -1: emits until stopped
    int maxParticles = 100;
    float emissionRate = 0;  // particles a second; filled in when absent
    float life = 1;
    float lifeVariance = 0;
    float speed = 0;
    float speedVariance = 0;
    float angle = 90;  // degrees, counter-clockwise from +x
    float angleVariance = 0;
    Vec2 sourcePositionVariance;
    Vec2 gravity;
    float startSize = 16;
    float startSizeVariance = 0;
    float endSize = -1;  // -1: the start size
    float endSizeVariance = 0;
    Color4F startColor{1, 1, 1, 1};
    Color4F startColorVariance{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 0};
    Color4F endColorVariance{0, 0, 0, 0};
    float startSpin = 0;
    float startSpinVariance = 0;
    float endSpin = 0;
    float endSpinVariance = 0;
    std::string textureFileName;
};

// Live particles are capped at this, whatever a file asks for.
constexpr int kMaxParticlesPerEmitter = 10000;

// The settings described by the property-list text, or nothing with the fault in `error`.
std::optional<ParticleConfig> parseParticleConfig(std::string_view xml,
                                                  std::string* error = nullptr);

}  // namespace engine
