/*
 * Composes the board pieces' animations from the engine's scale, rotate, fade and frame steps,
 * using the timings held in the constants below. Nothing here starts an action or keeps hold of
 * one: the caller picks the node that runs it. Those wrapped in RepeatForever never finish by
 * themselves and last until they are stopped, while the pop, the turn and the fade-out run once
 * and end.
 */
#include "game/board/monster_actions.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/resources/frame_animations.h"

namespace {

// The neutral monster's idle frames: 1 to 8, then 1 again.
constexpr int kNeutralIdleFrameCount = 8;
constexpr const char* kNeutralIdleFrameFormat = "monster_neutral_action_%d.png";
constexpr float kNeutralIdleFrameSeconds = 0.1f;
constexpr float kNeutralIdlePauseSeconds = 2.0f;

// A linked monster pops from its resting scale 2/3 to 0.7333333 and back.
constexpr float kSelectPopSeconds = 0.15f;
// Ten percent above the resting scale: 0.6666667 * 1.1 = 0.7333333. Changing the resting scale
// means changing this and the squash scales too.
constexpr float kSelectPopScale = 0.7333333f;
constexpr float kRestingPieceScale = 0.6666667f;

constexpr float kSquashSeconds = 0.5f;
// Five percent either side of the resting 2/3: 0.6666667 * 1.05 = 0.7 and 0.6666667 * 0.95 =
// 0.6333333.
constexpr float kSquashWide = 0.7f;
constexpr float kSquashNarrow = 0.6333333f;

constexpr float kTipPulseSeconds = 0.5f;
constexpr float kTipPulseLarge = 1.1f;
constexpr float kTipPulseSmall = 0.9f;

constexpr float kMarkerSpinSeconds = 1.0f;
constexpr float kMarkerSpinDegrees = 180.0f;

constexpr float kGlowSeconds = 0.5f;
constexpr float kGlowLarge = 1.1f;
constexpr float kGlowSmall = 0.9f;
constexpr std::uint8_t kGlowDim = 100;
constexpr std::uint8_t kGlowBright = 255;

std::vector<std::string> neutralIdleFrameNames() {
    std::vector<std::string> names =
        engine::numberedFrameNames(kNeutralIdleFrameFormat, 1, kNeutralIdleFrameCount);
    // Repeating frame 1 closes the cycle before the pause. front() needs a non-empty list, so the
    // frame count must stay at least 1.
    names.push_back(names.front());
    return names;
}

engine::RepeatForever* forever(engine::FiniteTimeAction* first, engine::FiniteTimeAction* second) {
    return engine::RepeatForever::create(engine::Sequence::create({first, second}));
}

}  // namespace

engine::Action* makeNeutralIdleAction() {
    engine::FrameAnimation* frames =
        engine::createFrameAnimation(neutralIdleFrameNames(), kNeutralIdleFrameSeconds);
    // The caller has to check for null before running the result. Otherwise one round lasts 9 *
    // 0.1 + 2.0 = 2.9 s.
    if (!frames) return nullptr;
    return engine::RepeatForever::create(engine::Sequence::create(
        {engine::AnimateFrames::create(frames), engine::Delay::create(kNeutralIdlePauseSeconds)}));
}

// The callback sits last in the sequence, 0.3 s after the start, so a squash begun there does not
// compete with the pop for the node's scale.
engine::Action* makeSelectPopAction(std::function<void(engine::Node*)> then) {
    return engine::Sequence::create({
        engine::ScaleTo::create(kSelectPopSeconds, kSelectPopScale),
        engine::ScaleTo::create(kSelectPopSeconds, kRestingPieceScale),
        engine::CallFunc::create(std::move(then)),
    });
}

engine::Action* makeSquashAction() {
    return forever(engine::ScaleTo::create(kSquashSeconds, kSquashWide, kSquashNarrow),
                   engine::ScaleTo::create(kSquashSeconds, kSquashNarrow, kSquashWide));
}

engine::Action* makeTipPulseAction() {
    return forever(engine::ScaleTo::create(kTipPulseSeconds, kTipPulseLarge),
                   engine::ScaleTo::create(kTipPulseSeconds, kTipPulseSmall));
}

// RotateBy adds to the current angle, so each repeat turns further; a RotateTo would reach its
// angle once and then stand still.
engine::Action* makeMarkerSpinAction() {
    return engine::RepeatForever::create(
        engine::RotateBy::create(kMarkerSpinSeconds, kMarkerSpinDegrees));
}

engine::Action* makeEffectTurnAction(float seconds, float degrees) {
    return engine::RotateTo::create(seconds, degrees);
}

// Scale and fade share one duration, so each Spawn ends both together: the glow is dimmest at its
// largest and fully opaque at its smallest.
engine::Action* makeCrossGlowAction() {
    return forever(engine::Spawn::create({engine::ScaleTo::create(kGlowSeconds, kGlowLarge),
                                          engine::FadeTo::create(kGlowSeconds, kGlowDim)}),
                   engine::Spawn::create({engine::ScaleTo::create(kGlowSeconds, kGlowSmall),
                                          engine::FadeTo::create(kGlowSeconds, kGlowBright)}));
}

// The removal must stay last, because the parent lets go of the node there; a pointer kept without
// a reference may dangle afterwards.
engine::Action* makeFadeOutAndRemoveAction(float seconds) {
    return engine::Sequence::create(
        {engine::FadeOut::create(seconds), engine::RemoveSelf::create(true)});
}
