// Feeds arbitrary bytes to the armature reader and poses every part of what it accepts at a few
// times of every animation. Crashes, hangs and sanitizer reports are the findings.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/resources/armature_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto file = engine::parseArmatureFile(text);
    if (!file) return 0;
    for (const auto& armature : file->armatures) {
        for (const auto& animation : armature.animations) {
            if (animation.tracks.size() != armature.parts.size()) __builtin_trap();
            for (std::size_t i = 0; i < armature.parts.size(); ++i) {
                for (float t : {0.0f, animation.duration / 2, animation.duration}) {
                    (void)engine::poseAt(armature.parts[i], animation.tracks[i], t);
                }
            }
        }
    }
    return 0;
}
