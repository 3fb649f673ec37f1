/*
 * Builds numbered frame names and turns lists of names into animations. The names are plain text
 * until createFrameAnimation looks each one up in the sprite frame cache, so the sheets must be
 * registered before that call.
 */
#include "engine/resources/frame_animations.h"

#include "engine/resources/sprite_frame_cache.h"

namespace engine {

std::string numberedFrameName(std::string_view format, int number) {
    std::string name(format);
    const std::size_t mark = name.find("%d");
    // Just the first "%d" is replaced, and without padding: "icon0%d.png" with 12 gives
    // "icon012.png".
    if (mark != std::string::npos) name.replace(mark, 2, std::to_string(number));
    return name;
}

std::vector<std::string> numberedFrameNames(std::string_view format, int first, int last) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number) {
        names.push_back(numberedFrameName(format, number));
    }
    return names;
}

std::vector<std::string> numberedFrameNames(std::string_view format,
                                            const std::vector<int>& numbers) {
    std::vector<std::string> names;
    names.reserve(numbers.size());
    for (int number : numbers) names.push_back(numberedFrameName(format, number));
    return names;
}

FrameAnimation* createFrameAnimation(const std::vector<std::string>& frameNames,
                                     float delayPerFrame, unsigned loops) {
    std::vector<SpriteFrame*> frames;
    frames.reserve(frameNames.size());
    auto& cache = SpriteFrameCache::instance();
    for (const auto& name : frameNames) {
        // A missing frame shortens the animation instead of leaving a gap: five names at 0.1
        // seconds with one missing run for 0.4 seconds a loop.
        if (SpriteFrame* frame = cache.getSpriteFrameByName(name)) frames.push_back(frame);
    }
    if (frames.empty()) return nullptr;
    return FrameAnimation::create(frames, delayPerFrame, loops);
}

}  // namespace engine
