/*
 * Plays a list of sprite frames by turning progress into a slot number counted over all loops,
 * then into a frame of the list. The action looks up its sprite and keeps the sprite's frame at
 * the start, swaps frames as slots change, and may put the first one back in stop.
 */
#include "engine/actions/frame_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/sprite.h"

namespace engine {

FrameAnimation* FrameAnimation::create(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                                       unsigned loops) {
    return createObject<FrameAnimation>(frames, delayPerFrame, loops);
}

bool FrameAnimation::init(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                          unsigned loops) {
    frames_.clear();
    frames_.reserve(frames.size());
    for (SpriteFrame* frame : frames) {
        // Dropping nulls here lets playback use each entry unchecked, and the duration counts only
        // the frames kept.
        if (frame) frames_.emplace_back(frame);
    }
    delayPerFrame_ = std::max(0.0f, delayPerFrame);
    loops_ = loops;
    return true;
}

double FrameAnimation::getDuration() const {
    return static_cast<double>(delayPerFrame_) * static_cast<double>(frames_.size()) * loops_;
}

AnimateFrames* AnimateFrames::create(FrameAnimation* animation) {
    return createObject<AnimateFrames>(animation);
}

bool AnimateFrames::init(FrameAnimation* animation) {
    if (!animation) return false;
    animation_ = animation;
    // The length is fixed here while applyProgress reads the loop count live, so setLoops belongs
    // before this call.
    return initWithDuration(static_cast<float>(animation->getDuration()));
}

AnimateFrames* AnimateFrames::clone() const {
    return create(animation_.get());
}

void AnimateFrames::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    originalFrame_ = sprite_ ? sprite_->getSpriteFrame() : nullptr;
    shown_ = -1;
}

void AnimateFrames::stop() {
    if (sprite_ && animation_->getRestoreOriginalFrame() && originalFrame_) {
        sprite_->setSpriteFrame(originalFrame_.get());
    }
    // With the sprite cleared, a second stop restores nothing and applyProgress returns early.
    sprite_ = nullptr;
    originalFrame_.reset();
    IntervalAction::stop();
}

void AnimateFrames::applyProgress(double progress) {
    const auto& frames = animation_->getFrames();
    const auto total = static_cast<long long>(frames.size()) * animation_->getLoops();
    // A zero total, from no frames or no loops, would otherwise give index -1 below, and an empty
    // list a modulo by zero.
    if (!sprite_ || total == 0) return;
    // The frame whose slot holds this moment; the last one from the end of its slot on.
    auto index = static_cast<long long>(std::floor(std::clamp(progress, 0.0, 1.0) * total));
    // Progress 1 lands one past the last slot: 4 frames in 2 loops give 8, lowered to 7, which
    // shows frame 7 % 4 = 3.
    index = std::min(index, total - 1);
    // Several ticks usually fall in one slot; the sprite is touched only when the slot changes.
    if (index == shown_) return;
    shown_ = static_cast<int>(index);
    sprite_->setSpriteFrame(frames[static_cast<std::size_t>(index) % frames.size()].get());
}

}  // namespace engine
