/*
 * Small factories turn frame names, particle files and action lists into the sprites, emitters and
 * sequences that effects are put together from. A missing picture does not stop an effect, since
 * an empty sprite or a plain delay takes its place, but a missing emitter comes back as nullptr
 * and callers must test for it. The two ready-made sequences both end through thenRemove.
 */
#include "game/board/board_effect_parts.h"

#include "engine/resources/frame_animations.h"
#include "engine/resources/sprite_frame_cache.h"

namespace board_effects {

engine::Sprite* frameSprite(const std::string& frameName) {
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::instance().getSpriteFrameByName(frameName);
    return frame ? engine::Sprite::createWithSpriteFrame(frame) : engine::Sprite::create();
}

engine::FiniteTimeAction* playFrames(const std::vector<std::string>& frameNames, float seconds) {
    engine::FrameAnimation* animation = engine::createFrameAnimation(frameNames, seconds);
    if (!animation) {
        // Five frames of 0.07 s, for example, become a delay of 0.35 s.
        return engine::Delay::create(seconds * static_cast<float>(frameNames.size()));
    }
    return engine::AnimateFrames::create(animation);
}

engine::ParticleSystem* selfRemovingParticles(const std::string& file, float scale) {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
    if (!particles) return nullptr;
    particles->setScale(scale);
    particles->setAutoRemoveOnFinish(true);
    return particles;
}

engine::Sequence* thenRemove(std::initializer_list<engine::FiniteTimeAction*> actions) {
    std::vector<engine::FiniteTimeAction*> steps(actions);
    // Removal has to be the last step, because its clean-up also stops the node's remaining
    // actions.
    steps.push_back(engine::RemoveSelf::create(true));
    return engine::Sequence::create(steps);
}

engine::Sequence* growThenFlareOut(float growSeconds, float grownScale, float flareSeconds,
                                   float flareScale, float fadeSeconds) {
    return thenRemove({
        engine::ScaleTo::create(growSeconds, grownScale),
        engine::Spawn::create({engine::ScaleTo::create(flareSeconds, flareScale),
                               engine::FadeOut::create(fadeSeconds)}),
    });
}

engine::Sequence* playFadeAndRemove(const std::vector<std::string>& frameNames, float frameSeconds,
                                    float fadeSeconds, float lingerSeconds) {
    // The linger keeps the invisible node alive for its children, such as particles, which would
    // otherwise be removed with it.
    return thenRemove({playFrames(frameNames, frameSeconds), engine::FadeOut::create(fadeSeconds),
                       engine::Delay::create(lingerSeconds)});
}

}  // namespace board_effects
