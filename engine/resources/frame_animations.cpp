#include "engine/resources/frame_animations.h"

#include "engine/resources/sprite_frame_cache.h"

namespace engine {

FrameAnimation* createFrameAnimation(const std::vector<std::string>& frameNames,
                                     float delayPerFrame, unsigned loops) {
    std::vector<SpriteFrame*> frames;
    frames.reserve(frameNames.size());
    auto& cache = SpriteFrameCache::instance();
    for (const auto& name : frameNames) {
        if (SpriteFrame* frame = cache.getSpriteFrameByName(name)) frames.push_back(frame);
    }
    if (frames.empty()) return nullptr;
    return FrameAnimation::create(frames, delayPerFrame, loops);
}

}  // namespace engine
