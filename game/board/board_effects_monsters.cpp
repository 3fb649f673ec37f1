// The effects of special monsters and the bonus shots: sweep beams, broken-by-skill flashes,
// arrow trails, the new-skill burst and the bonus-shot arrow.

#include <array>

#include "engine/resources/armature.h"
#include "game/board/board_effect_parts.h"
#include "game/board/board_effects.h"

using namespace board_effects;

namespace {

// Beam pictures by colour; a type without a colour sweeps in yellow.
constexpr std::array<const char*, kColourCount> kBeamFrames{
    "red_hor_effect.png",    "blue_hor_effect.png", "green_hor_effect.png",
    "purple_hor_effect.png", "pink_hor_effect.png", "yellow_hor_effect.png",
};
constexpr const char* kColourlessBeamFrame = "yellow_hor_effect.png";
// The beam flares from a sliver to a long bar, then stretches on while fading.
constexpr float kBeamStartScaleX = 0.1f;
constexpr float kBeamStartScaleY = 0.2f;
// Out of 255; the flare brings the beam to full opacity.
constexpr std::uint8_t kBeamStartOpacity = 100;
constexpr float kBeamFlareSeconds = 0.3f;
constexpr float kBeamFlareScaleX = 10;
constexpr float kBeamFlareScaleY = 2.5f;
constexpr float kBeamFadeSeconds = 0.2f;
constexpr float kBeamFadeScaleX = 12;
constexpr float kBeamFadeScaleY = 3;
constexpr float kColumnDegrees = 90;

constexpr const char* kSkillBrokenFrame = "hor_ver_monster_broken.png";
constexpr float kSkillBrokenGrowSeconds = 0.3f;
constexpr float kSkillBrokenFadeSeconds = 0.2f;
// A factor on the caller's scale, not a scale of its own: a flash grown to 2 flares to 2.6.
constexpr float kSkillBrokenFadeGrowth = 1.3f;

constexpr const char* kArrowParticles = "noxious_fart.plist";
constexpr float kArrowParticleScale = 1.5f;

constexpr const char* kSkillEffectArmature = "gameEffect";
constexpr const char* kCreateSkillAnimation = "absorbEffect";
constexpr float kCreateSkillScale = 2;
constexpr float kCreateSkillSeconds = 1;

constexpr const char* kShootArrowFrame = "arrow_effect.png";
constexpr const char* kShootArrowParticles = "arrow_fire.plist";
constexpr float kShootArrowParticleScale = 2;

}  // namespace

engine::Sprite* BoardEffects::createEffectHorVer(engine::Vec2 position, bool horizontal,
                                                 QXBlockType type) {
    // The type's value is the index into kBeamFrames, so the order of the pictures must match the
    // colour values of QXBlockType. The test comes first to keep types without a colour from
    // indexing the array.
    const char* frame = IsColourBlockType(type) ? kBeamFrames[static_cast<std::size_t>(type)]
                                                : kColourlessBeamFrame;
    engine::Sprite* beam = frameSprite(frame);
    beam->setPosition(position);
    beam->setScale(kBeamStartScaleX, kBeamStartScaleY);
    beam->setOpacity(kBeamStartOpacity);
    // The pictures lie along a row. Scaling works on the beam's own axes, so a turned beam still
    // stretches along its length and needs no second set of scales.
    if (!horizontal) beam->setRotation(kColumnDegrees);
    // Flare and fade follow each other, 0.3 + 0.2 = 0.5 s in all, and then the beam is removed.
    beam->runAction(thenRemove({
        engine::Spawn::create(
            {engine::ScaleTo::create(kBeamFlareSeconds, kBeamFlareScaleX, kBeamFlareScaleY),
             engine::FadeTo::create(kBeamFlareSeconds, 255)}),
        engine::Spawn::create(
            {engine::ScaleTo::create(kBeamFadeSeconds, kBeamFadeScaleX, kBeamFadeScaleY),
             engine::FadeTo::create(kBeamFadeSeconds, 0)}),
    }));
    return beam;
}

engine::Sprite* BoardEffects::createMonsterBrokenBySkill(engine::Vec2 position, float scale) {
    engine::Sprite* flash = frameSprite(kSkillBrokenFrame);
    flash->setPosition(position);
    // ScaleTo starts from the current scale, so the flash has to be set to 0 to grow from nothing.
    flash->setScale(0);
    // The same time is passed for the flare and the fade, so both end together. With a scale of 1
    // the flash grows to 1 in 0.3 s, then reaches 1.3 as it vanishes 0.2 s later.
    flash->runAction(growThenFlareOut(kSkillBrokenGrowSeconds, scale, kSkillBrokenFadeSeconds,
                                      scale * kSkillBrokenFadeGrowth, kSkillBrokenFadeSeconds));
    return flash;
}

engine::ParticleSystem* BoardEffects::createArrow(engine::Vec2 position) {
    engine::ParticleSystem* trail = selfRemovingParticles(kArrowParticles, kArrowParticleScale);
    // Without its particle file the trail is nullptr, and this is passed on for the caller to
    // test.
    if (trail) trail->setPosition(position);
    return trail;
}

engine::Armature* BoardEffects::createCreateSkillMonsterEffect(engine::Vec2 position) {
    engine::Armature* burst = engine::Armature::create(kSkillEffectArmature);
    if (!burst) return nullptr;
    burst->getAnimation()->play(kCreateSkillAnimation, -1, 0);
    burst->setPosition(position);
    burst->setScale(kCreateSkillScale);
    // The delay alone decides when the burst goes, not the end of the animation, so a longer
    // animation also needs a longer kCreateSkillSeconds.
    burst->runAction(thenRemove({engine::Delay::create(kCreateSkillSeconds)}));
    return burst;
}

engine::Sprite* BoardEffects::createWinGameShootArrowEffect(engine::Vec2 position, float angle) {
    engine::Sprite* arrow = frameSprite(kShootArrowFrame);
    arrow->setPosition(position);
    arrow->setRotation(angle);
    // The fire trail goes with the arrow, which its caller removes.
    if (auto* fire = engine::ParticleSystem::create(kShootArrowParticles)) {
        fire->setScale(kShootArrowParticleScale);
        const engine::Size size = arrow->getContentSize();
        // Half the content size puts the fire at the middle of the arrow's picture; as a child it
        // follows the arrow's moves and its turn.
        fire->setPosition(size.width / 2, size.height / 2);
        arrow->addChild(fire);
    }
    return arrow;
}
