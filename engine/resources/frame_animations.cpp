#include "engine/resources/frame_animations.h"

#include "engine/resources/sprite_frame_cache.h"

namespace engine {

std::vector<std::string> numberedFrameNames(std::string_view format, int first, int last) {
    const std::size_t mark = format.find("%d");
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) {
        if (mark == std::string_view::npos) {
            names.emplace_back(format);
        } else {
            std::string name(format.substr(0, mark));
            name += std::to_string(i);
            name += format.substr(mark + 2);
            names.push_back(std::move(name));
        }
    }
    return names;
}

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
