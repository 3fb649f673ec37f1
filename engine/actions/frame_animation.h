#pragma once
// Frame animations: a sprite shows a list of sprite frames one after another.
//
// FrameAnimation is the data (frames, seconds per frame, loops, whether to put the sprite's own
// frame back at the end); AnimateFrames is the action that plays it on a Sprite. Frame k of a
// loop shows from k x delay until (k + 1) x delay; when the action ends the last frame stays, or
// the frame the sprite had when the action started comes back.

#include <vector>

#include "engine/actions/finite_action.h"
#include "engine/scene/sprite_frame.h"

namespace engine {

class Sprite;

class FrameAnimation : public Object {
public:
    // Null frames are left out.
    static FrameAnimation* create(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                                  unsigned loops = 1);
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned loops);

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    float getDelayPerFrame() const { return delayPerFrame_; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    // Frames x delay x loops.
    double getDuration() const;

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerFrame_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

// Clones share the FrameAnimation (frames are only read while playing).
class AnimateFrames : public IntervalAction {
public:
    static AnimateFrames* create(FrameAnimation* animation);
    bool init(FrameAnimation* animation);
    AnimateFrames* clone() const override;

    // Does nothing to a target that is not a Sprite, beyond taking its time.
    void startWithTarget(Node* target) override;
    void stop() override;
    void applyProgress(double progress) override;

    FrameAnimation* getAnimation() const { return animation_.get(); }
    // The frame shown now, counted over all loops; -1 before the first tick.
    int getCurrentFrameIndex() const { return shown_; }

private:
    RefPtr<FrameAnimation> animation_;
    Sprite* sprite_ = nullptr;
    RefPtr<SpriteFrame> originalFrame_;
    int shown_ = -1;
};

}  // namespace engine
