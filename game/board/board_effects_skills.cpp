// The player skills' effects: the lightning, the bomb, the hammer and the earthquake that
// shakes the board under them.

#include <algorithm>
#include <vector>

#include "engine/scene/scene_runner.h"
#include "game/board/board_effect_parts.h"
#include "game/board/board_effects.h"

using namespace board_effects;

namespace {

// The darkening behind the lightning, the bomb and the hammer: black, 1.4 times the window and
// offset by a fifth of it so that it covers the window with a margin wherever the board is; it
// fades in to 150, holds, and fades out.
constexpr float kDarkLayerSizeFactor = 1.4f;
constexpr float kDarkLayerOffsetFactor = -0.2f;
constexpr std::uint8_t kDarkLayerOpacity = 150;
constexpr float kDarkLayerFadeSeconds = 0.05f;
constexpr float kLightningHoldSeconds = 1.1f;
constexpr float kBombHoldSeconds = 0.7f;

// The lightning's bolts: twelve frames of 0.08 s, then a thinning of 0.08 s.
constexpr const char* kBoltFrame = "lightning_effect_1.png";
constexpr const char* kBoltFrameFormat = "lightning_effect_%d.png";
constexpr int kBoltPictures = 5;
constexpr int kBoltFrameCount = 12;
constexpr float kBoltFrameSeconds = 0.08f;
constexpr float kBoltThinSeconds = 0.08f;
constexpr float kQuarterTurnDegrees = 90;
constexpr const char* kLightningBurstFrame = "lightning_broken_effect.png";
constexpr float kLightningBurstGrowSeconds = 0.56f;
constexpr float kLightningBurstFadeSeconds = 0.24f;
constexpr float kLightningBurstFadeScale = 1.5f;

// The bomb's explosion: ten frames of 0.07 s a little left of and above the target, then a fade.
constexpr const char* kExplosionFrameFormat = "bomb_effect_%d.png";
constexpr int kExplosionFrameCount = 10;
constexpr float kExplosionFrameSeconds = 0.07f;
constexpr float kExplosionFadeSeconds = 0.07f;
constexpr float kExplosionLingerSeconds = 1.0f;
constexpr float kExplosionScale = 1.5f;
constexpr engine::Vec2 kExplosionOffset{-10, 15};
constexpr const char* kBombLightFrame = "bomb_effect_light.png";
constexpr float kBombLightGrowSeconds = 0.4f;
constexpr float kBombLightGrowScale = 1.2f;
constexpr float kBombLightFadeSeconds = 0.3f;
constexpr float kBombLightFadeScale = 1.7f;

// The hammer: a flash, and 0.2 s later its particles; the node goes a second after those start.
constexpr const char* kHammerFlashFrame = "hor_ver_monster_broken.png";
constexpr float kHammerFlashGrowSeconds = 0.2f;
constexpr float kHammerFlashBurstSeconds = 0.1f;
constexpr float kHammerFlashBurstScale = 2;
constexpr float kHammerFlashFadeSeconds = 0.2f;
constexpr float kHammerParticleDelaySeconds = 0.2f;
constexpr const char* kHammerParticles = "hammer_attack.plist";
constexpr float kHammerParticleScale = 2.5f;
constexpr float kHammerLingerSeconds = 1.0f;

// The earthquake: a shake to (10, 10) and (-10, -10) every 0.1 s, 0.05 s each way, started
// 0.025 s after the node first moves to (10, 10); then back to the origin in 0.025 s.
constexpr engine::Vec2 kQuakeHigh{10, 10};
constexpr engine::Vec2 kQuakeLow{-10, -10};
constexpr float kQuakeEdgeSeconds = 0.025f;
constexpr float kQuakeHalfShakeSeconds = 0.05f;
constexpr double kQuakeShakeSeconds = 0.1;

// One bolt standing on the target, turned and mirrored to reach its way, playing its frames.
engine::Sprite* makeBolt(engine::Vec2 target, float rotation, float scaleY,
                         const std::vector<std::string>& frames) {
    engine::Sprite* bolt = frameSprite(kBoltFrame);
    bolt->setAnchorPoint({0.5f, 0});
    bolt->setPosition(target);
    bolt->setRotation(rotation);
    bolt->setScaleY(scaleY);
    bolt->runAction(thenRemove({playFrames(frames, kBoltFrameSeconds),
                                engine::ScaleTo::create(kBoltThinSeconds, 0, scaleY)}));
    return bolt;
}

std::vector<std::string> boltFrames(int (*pictureOfFrame)(int k)) {
    std::vector<int> pictures;
    for (int k = 1; k <= kBoltFrameCount; ++k) pictures.push_back(pictureOfFrame(k));
    return numberedFrameNames(kBoltFrameFormat, pictures);
}

}  // namespace

engine::ColorLayer* BoardEffects::createDarkLayer(float holdSeconds) {
    const engine::Size window = engine::SceneRunner::instance().getWinSize();
    engine::ColorLayer* layer = engine::ColorLayer::create(
        {0, 0, 0, 0}, window.width * kDarkLayerSizeFactor, window.height * kDarkLayerSizeFactor);
    layer->setPosition(window.width * kDarkLayerOffsetFactor,
                       window.height * kDarkLayerOffsetFactor);
    layer->runAction(thenRemove({engine::FadeTo::create(kDarkLayerFadeSeconds, kDarkLayerOpacity),
                                 engine::Delay::create(holdSeconds),
                                 engine::FadeOut::create(kDarkLayerFadeSeconds)}));
    return layer;
}

engine::ColorLayer* BoardEffects::createLightningEffect(engine::Vec2 position) {
    engine::ColorLayer* layer = createDarkLayer(kLightningHoldSeconds);
    const engine::Vec2 target = position - layer->getPosition();
    // The sideways bolts count the pictures up, the upright ones down.
    const auto sideways = boltFrames([](int k) { return k % kBoltPictures + 1; });
    const auto upright = boltFrames([](int k) { return kBoltPictures - (k + 1) % kBoltPictures; });
    layer->addChild(makeBolt(target, kQuarterTurnDegrees, 1, sideways));   // right
    layer->addChild(makeBolt(target, kQuarterTurnDegrees, -1, sideways));  // left
    layer->addChild(makeBolt(target, 0, 1, upright));                      // up
    layer->addChild(makeBolt(target, 0, -1, upright));                     // down

    engine::Sprite* burst = frameSprite(kLightningBurstFrame);
    burst->setPosition(target);
    burst->setScale(0);
    burst->runAction(growThenFlareOut(kLightningBurstGrowSeconds, 1, kLightningBurstFadeSeconds,
                                      kLightningBurstFadeScale, kLightningBurstFadeSeconds));
    layer->addChild(burst);
    return layer;
}

engine::ColorLayer* BoardEffects::createSudokuEffect(engine::Vec2 position) {
    engine::ColorLayer* layer = createDarkLayer(kBombHoldSeconds);
    const engine::Vec2 target = position - layer->getPosition();

    const auto frames = numberedFrameNames(kExplosionFrameFormat, 1, kExplosionFrameCount);
    engine::Sprite* explosion = frameSprite(frames.front());
    explosion->setPosition(target + kExplosionOffset);
    explosion->setScale(kExplosionScale);
    explosion->runAction(playFadeAndRemove(frames, kExplosionFrameSeconds, kExplosionFadeSeconds,
                                           kExplosionLingerSeconds));
    layer->addChild(explosion);

    engine::Sprite* light = frameSprite(kBombLightFrame);
    light->setPosition(target);
    light->setScale(0);
    light->runAction(growThenFlareOut(kBombLightGrowSeconds, kBombLightGrowScale,
                                      kBombLightFadeSeconds, kBombLightFadeScale,
                                      kBombLightFadeSeconds));
    layer->addChild(light);
    return layer;
}

engine::Node* BoardEffects::createHammerAttackEffect(engine::Vec2 position) {
    engine::Node* node = engine::Node::create();
    node->setPosition(position);

    engine::Sprite* flash = frameSprite(kHammerFlashFrame);
    flash->setScale(0);
    flash->runAction(growThenFlareOut(kHammerFlashGrowSeconds, 1, kHammerFlashBurstSeconds,
                                      kHammerFlashBurstScale, kHammerFlashFadeSeconds));
    node->addChild(flash);

    node->runAction(thenRemove({
        engine::Delay::create(kHammerParticleDelaySeconds),
        engine::CallFunc::create([](engine::Node* owner) {
            if (auto* particles = selfRemovingParticles(kHammerParticles, kHammerParticleScale))
                owner->addChild(particles);
        }),
        engine::Delay::create(kHammerLingerSeconds),
    }));
    return node;
}

void BoardEffects::createEarthquakeEffect(float duration, engine::Node* node) {
    if (!node) return;
    node->runAction(engine::MoveTo::create(kQuakeEdgeSeconds, kQuakeHigh));
    // The count is worked out in double precision from the float: 2 for 0.3 s, 5 for 0.7 s and 10
    // for 1.1 s.
    const int shakes =
        static_cast<int>((static_cast<double>(duration) - kQuakeShakeSeconds) / kQuakeShakeSeconds);
    for (int i = 0; i < shakes; ++i) {
        node->runAction(engine::Sequence::create({
            engine::Delay::create(static_cast<float>(i * kQuakeShakeSeconds + kQuakeEdgeSeconds)),
            engine::MoveTo::create(kQuakeHalfShakeSeconds, kQuakeHigh),
            engine::MoveTo::create(kQuakeHalfShakeSeconds, kQuakeLow),
        }));
    }
    node->runAction(engine::Sequence::create({
        engine::Delay::create(
            static_cast<float>(std::max(shakes, 0) * kQuakeShakeSeconds + kQuakeEdgeSeconds)),
        engine::MoveTo::create(kQuakeEdgeSeconds, {0, 0}),
    }));
}
