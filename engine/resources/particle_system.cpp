/*
 * Runs emitters from parsed settings: each update first adds the particles that have come due,
 * then moves and ages the live ones, then drops the dead. A particle takes its random values and
 * per-second rates of change from config_ once, at birth, so later steps only add. Stopping and
 * running out of duration both clear active_, and self-removal waits until the particle list is
 * empty as well.
 */
#include "engine/resources/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/resources/file_system.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/canvas.h"

namespace engine {
namespace {

// Counts up from 1, so emitters initialised in the same order get the same seeds on every run.
std::uint32_t nextSeed() {
    static std::uint32_t counter = 1;
    return counter++;
}

Color4F clampColor(Color4F c) {
    return {std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f), std::clamp(c.b, 0.f, 1.f),
            std::clamp(c.a, 0.f, 1.f)};
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto& files = FileSystem::instance();
    std::string fullPath = files.fullPathFor(plistFile);
    auto text = fullPath.empty() ? std::nullopt : files.readText(fullPath);
    if (!text) {
        logMissingAsset("particle", plistFile);
        return nullptr;
    }
    std::string error;
    auto config = parseParticleConfig(*text, &error);
    if (!config) {
        log("bad particle file %s: %s", plistFile.c_str(), error.c_str());
        return nullptr;
    }
    Texture* texture = nullptr;
    if (!config->textureFileName.empty()) {
        // The texture is looked for beside the property list first: fx/fire.plist naming spark.png
        // tries fx/spark.png. Without a slash rfind gives npos, which plus one wraps to 0, so the
        // prefix is empty.
        std::string beside = fullPath.substr(0, fullPath.rfind('/') + 1) + config->textureFileName;
        texture = TextureCache::instance().addImage(files.exists(beside) ? beside
                                                                         : config->textureFileName);
    }
    return createWithConfig(*config, texture);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture* texture) {
    return createObject<ParticleSystem>(config, texture);
}

bool ParticleSystem::init(const ParticleConfig& config, Texture* texture) {
    config_ = config;
    // A negative count becomes 0. Clamping comes before the reserve below, so a huge count in a
    // file cannot ask for a huge block.
    config_.maxParticles = std::clamp(config_.maxParticles, 0, kMaxParticlesPerEmitter);
    texture_ = texture;
    random_.seed(nextSeed());
    particles_.reserve(static_cast<std::size_t>(config_.maxParticles));
    setAnchorPoint({0.5f, 0.5f});
    scheduleUpdate();
    return true;
}

float ParticleSystem::spread(float base, float variance) {
    // No random number is drawn for a zero variance, so giving a setting a variance shifts every
    // later value of the same seed. A base of 90 with variance 10 lands between 80 and 100.
    if (variance == 0) return base;
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    return base + variance * unit(random_);
}

void ParticleSystem::emit() {
    Particle p;
    p.life = std::max(spread(config_.life, config_.lifeVariance), 0.0f);
    // Such a particle would die at once, and the steps below divide by life. The caller still
    // counts it as emitted, so its loop ends even when no particle is ever added.
    if (p.life <= 0) return;
    Vec2 origin = convertToWorldSpace({0, 0});
    p.position = origin + Vec2(spread(0, config_.sourcePositionVariance.x),
                               spread(0, config_.sourcePositionVariance.y));
    float angle = degreesToRadians(spread(config_.angle, config_.angleVariance));
    float speed = spread(config_.speed, config_.speedVariance);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    Color4F start = clampColor({spread(config_.startColor.r, config_.startColorVariance.r),
                                spread(config_.startColor.g, config_.startColorVariance.g),
                                spread(config_.startColor.b, config_.startColorVariance.b),
                                spread(config_.startColor.a, config_.startColorVariance.a)});
    Color4F end = clampColor({spread(config_.endColor.r, config_.endColorVariance.r),
                              spread(config_.endColor.g, config_.endColorVariance.g),
                              spread(config_.endColor.b, config_.endColorVariance.b),
                              spread(config_.endColor.a, config_.endColorVariance.a)});
    p.color = start;
    // Change per second: alpha going from 1 to 0 over a life of 2 steps by -0.5.
    p.colorStep = {(end.r - start.r) / p.life, (end.g - start.g) / p.life,
                   (end.b - start.b) / p.life, (end.a - start.a) / p.life};
    p.size = std::max(spread(config_.startSize, config_.startSizeVariance), 0.0f);
    // A negative end size keeps the size drawn at birth, and endSizeVariance then plays no part.
    float endSize = config_.endSize < 0
                        ? p.size
                        : std::max(spread(config_.endSize, config_.endSizeVariance), 0.0f);
    p.sizeStep = (endSize - p.size) / p.life;
    p.spin = spread(config_.startSpin, config_.startSpinVariance);
    p.spinStep = (spread(config_.endSpin, config_.endSpinVariance) - p.spin) / p.life;
    particles_.push_back(p);
}

void ParticleSystem::stopSystem() {
    active_ = false;
    emitCarry_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCarry_ = 0;
    particles_.clear();
}

void ParticleSystem::update(float dt) {
    // Written as a negation so that a NaN step is refused too.
    if (!(dt > 0)) return;
    if (active_) {
        float emitFor = dt;
        // The last step emits only for the time left: duration 1, elapsed 0.75 and dt 0.5 give
        // 0.25 seconds. Those particles still come out below although active_ is already false. A
        // negative duration never gets here.
        if (config_.duration >= 0 && elapsed_ + dt >= config_.duration) {
            emitFor = std::max(config_.duration - elapsed_, 0.0f);
            active_ = false;
        }
        elapsed_ += dt;
        if (config_.emissionRate > 0) {
            // Fractions of a particle carry over between steps: 20 a second with dt 0.125 makes
            // 2.5, so two come out and 0.5 stays; the next step reaches 3 and emits three.
            emitCarry_ += emitFor * config_.emissionRate;
            while (emitCarry_ >= 1 &&
                   particles_.size() < static_cast<std::size_t>(config_.maxParticles)) {
                emit();
                emitCarry_ -= 1;
            }
            // A full emitter does not save up particles for later.
            emitCarry_ = std::min(emitCarry_, 1.0f);
        }
    }
    // Particles emitted just above take this whole step too. Velocity changes before position, so
    // gravity already acts on the first move.
    for (Particle& p : particles_) {
        p.life -= dt;
        p.velocity += config_.gravity * dt;
        p.position += p.velocity * dt;
        p.color = clampColor({p.color.r + p.colorStep.r * dt, p.color.g + p.colorStep.g * dt,
                              p.color.b + p.colorStep.b * dt, p.color.a + p.colorStep.a * dt});
        p.size = std::max(p.size + p.sizeStep * dt, 0.0f);
        p.spin += p.spinStep * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.life <= 0; });
    if (!active_ && particles_.empty() && autoRemove_ && getParent()) {
        // The parent may hold the last reference, so this one keeps the object alive until the
        // call has returned.
        RefPtr<ParticleSystem> keep(this);
        removeFromParent();
    }
}

void ParticleSystem::draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
                          Color3B color) {
    if (particles_.empty() || !world.isInvertible()) return;
    // Particles live in world space: bring them back into this node's space to draw.
    AffineTransform toNode = world.inverse();
    for (const Particle& p : particles_) {
        // Multiplying by world when drawing undoes this for the position, so the particle stays
        // where it is in the world while the node's scale and rotation still shape its square.
        Vec2 at = toNode.apply(p.position);
        float radians = degreesToRadians(p.spin);
        float c = std::cos(radians), s = std::sin(radians);
        AffineTransform local{c, -s, s, c, at.x, at.y};
        float half = p.size / 2;
        // Colours are kept within 0 to 1, so the products fit a byte; fractions are cut, 0.5 of
        // 255 giving 127.
        Color4B tint{static_cast<std::uint8_t>(p.color.r * static_cast<float>(color.r)),
                     static_cast<std::uint8_t>(p.color.g * static_cast<float>(color.g)),
                     static_cast<std::uint8_t>(p.color.b * static_cast<float>(color.b)),
                     static_cast<std::uint8_t>(p.color.a * static_cast<float>(opacity))};
        Rect dest(-half, -half, p.size, p.size);
        if (texture_) {
            canvas.drawTexture(*texture_, Rect(Vec2(), texture_->contentSize()), false, dest,
                               world * local, tint);
        } else {
            canvas.fillRect(dest, world * local, tint);
        }
    }
}

}  // namespace engine
