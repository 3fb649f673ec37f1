// The breaks and chip bursts of monsters, ice cubes, frozen monsters and stones.

#include "engine/base/random.h"
#include "game/board/board_effect_parts.h"
#include "game/board/board_effects.h"
#include "game/core/geometry_helpers.h"

using namespace board_effects;

namespace {

// The ordinary break: five frames of 0.07 s, a fade of 0.07 s, a second's wait; its particles at
// 1.3 times their size.
constexpr const char* kNormalBrokenFrameFormat = "monster_broken_effect_%d.png";
constexpr int kNormalBrokenFrameCount = 5;
constexpr float kNormalBrokenFrameSeconds = 0.07f;
constexpr float kNormalBrokenFadeSeconds = 0.07f;
constexpr float kNormalBrokenLingerSeconds = 1.0f;
constexpr const char* kBlockBrokenParticles = "block_broken.plist";
constexpr float kBlockBrokenParticleScale = 1.3f;

// Every burst has ten chips and goes after a second.
constexpr int kChipCount = 10;
constexpr float kBurstSeconds = 1.0f;

// How a burst's chips look and move. Scales are drawn as whole percentages.
struct ChipBurst {
    const char* frameFormat;
    int frameKinds;  // frame (i mod kinds) + 1 of chip i
    int minScalePercent;
    int maxScalePercent;
    double minSeconds;
    double maxSeconds;
    // Ice cube chips stay hidden for a moment, then jump out of their own sector and fall; the
    // others fly straight out at any angle, spinning.
    bool jumps;
    // The size goes to 1 over the first half of the flight and to 0 over the second, or it holds
    // over the first half.
    bool growsFirst;
};

// Ice cube chips jump out of their own sector of 36 degrees.
constexpr float kJumpDelaySeconds = 0.2f;
constexpr float kJumpDrop = 30;
constexpr int kJumpSectorDegrees = 36;
constexpr int kMinJumpHeight = 40;
constexpr int kMaxJumpHeight = 80;
// Every chip starts 20 to 50 units out and ends 250 to 350 units out.
constexpr int kMinStartDistance = 20;
constexpr int kMaxStartDistance = 50;
constexpr int kMinEndDistance = 250;
constexpr int kMaxEndDistance = 350;
// Flying chips turn 2 to 5 times round, either way.
constexpr int kMinSpinDegrees = 720;
constexpr int kMaxSpinDegrees = 1800;

constexpr ChipBurst kWoodBrickUpBurst{"wood_brick_chip_%d.png", 8, 200, 250, 0.3, 0.5, true, true};
constexpr ChipBurst kWoodBrickBurst{
    "wood_brick_over_chip_%d.png", 8, 200, 250, 0.3, 0.5, true, true};
constexpr ChipBurst kFrozenBurst{"wood_ship_%d.png", kChipCount, 50, 70, 0.6, 0.8, false, false};
constexpr ChipBurst kStoneBurst{"stone_chip_%d.png", 6, 120, 150, 0.6, 0.8, false, true};

engine::Vec2 pointAt(int degrees, int distance) {
    return GetVec2ForAngleAndDistance(static_cast<float>(degrees), static_cast<float>(distance));
}

engine::Sprite* makeChip(const ChipBurst& burst, int i) {
    engine::Sprite* chip =
        frameSprite(numberedFrameName(burst.frameFormat, i % burst.frameKinds + 1));
    chip->setScale(static_cast<float>(
                       engine::Random::intInRange(burst.minScalePercent, burst.maxScalePercent)) *
                   0.01f);
    const auto t =
        static_cast<float>(engine::Random::realInRange(burst.minSeconds, burst.maxSeconds));
    const int angle = burst.jumps ? engine::Random::intInRange(i * kJumpSectorDegrees,
                                                               (i + 1) * kJumpSectorDegrees)
                                  : engine::Random::intInRange(0, 360);
    chip->setPosition(
        pointAt(angle, engine::Random::intInRange(kMinStartDistance, kMaxStartDistance)));
    const engine::Vec2 end =
        pointAt(angle, engine::Random::intInRange(kMinEndDistance, kMaxEndDistance));

    engine::FiniteTimeAction* size =
        burst.growsFirst
            ? static_cast<engine::FiniteTimeAction*>(engine::Sequence::create(
                  {engine::ScaleTo::create(t / 2, 1), engine::ScaleTo::create(t / 2, 0)}))
            : engine::Sequence::create(
                  {engine::Delay::create(t / 2), engine::ScaleTo::create(t / 2, 0)});
    if (burst.jumps) {
        const auto height =
            static_cast<float>(engine::Random::intInRange(kMinJumpHeight, kMaxJumpHeight));
        chip->setVisible(false);
        chip->runAction(thenRemove(
            {engine::Delay::create(kJumpDelaySeconds), engine::Show::create(),
             engine::Spawn::create(
                 {engine::JumpTo::create(t, {end.x, end.y - kJumpDrop}, height, 1), size})}));
    } else {
        const int spin = engine::Random::intInRange(kMinSpinDegrees, kMaxSpinDegrees);
        const bool clockwise = engine::Random::intInRange(0, 1) == 1;
        chip->runAction(thenRemove({engine::Spawn::create(
            {engine::MoveTo::create(t, end),
             engine::RotateTo::create(t, static_cast<float>(clockwise ? spin : -spin)), size})}));
    }
    return chip;
}

engine::Node* makeBurst(const ChipBurst& burst, engine::Vec2 position) {
    engine::Node* node = engine::Node::create();
    node->setPosition(position);
    for (int i = 0; i < kChipCount; ++i) node->addChild(makeChip(burst, i));
    node->runAction(thenRemove({engine::Delay::create(kBurstSeconds)}));
    return node;
}

}  // namespace

engine::Sprite* BoardEffects::createEffectNormalBroken(engine::Vec2 position) {
    const auto frames = numberedFrameNames(kNormalBrokenFrameFormat, 1, kNormalBrokenFrameCount);
    engine::Sprite* sprite = frameSprite(frames.front());
    sprite->setPosition(position);
    sprite->runAction(playFadeAndRemove(frames, kNormalBrokenFrameSeconds, kNormalBrokenFadeSeconds,
                                        kNormalBrokenLingerSeconds));
    if (auto* particles = selfRemovingParticles(kBlockBrokenParticles, kBlockBrokenParticleScale)) {
        const engine::Size size = sprite->getContentSize();
        particles->setPosition(size.width / 2, size.height / 2);
        sprite->addChild(particles);
    }
    return sprite;
}

engine::Node* BoardEffects::createWoodBrickUpBreakEffect(engine::Vec2 position) {
    return makeBurst(kWoodBrickUpBurst, position);
}

engine::Node* BoardEffects::createWoodBrickBreakEffect(engine::Vec2 position) {
    return makeBurst(kWoodBrickBurst, position);
}

engine::Node* BoardEffects::createFrozenBreakEffect(engine::Vec2 position) {
    return makeBurst(kFrozenBurst, position);
}

engine::Node* BoardEffects::createStoneBreakEffect(engine::Vec2 position) {
    return makeBurst(kStoneBurst, position);
}
