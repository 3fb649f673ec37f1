#pragma once
// The content of an armature file (JSON, see FORMATS.md): armatures by name, each with its size,
// parts in drawing order and animations of key frames per part.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/resources/picture_ref.h"

namespace engine {

struct ArmatureKeyFrame {
    float time = 0;
    std::optional<Vec2> position;
    std::optional<Vec2> scale;
    std::optional<float> rotation;
    std::optional<float> opacity;
    std::optional<PictureRef> picture;
};

struct ArmaturePart {
    std::string name;
    PictureRef picture;
    Vec2 position;  // from the centre of the armature's content box
    Vec2 anchor{0.5f, 0.5f};
    Vec2 scale{1, 1};
    float rotation = 0;
    float opacity = 255;
    int z = 0;
};

struct ArmatureAnimationData {
    std::string name;
    float duration = 1;
    bool loop = false;
    // One list per part, in the order of the parts; empty for a part without a track.
    std::vector<std::vector<ArmatureKeyFrame>> tracks;
};

struct ArmatureData {
    std::string name;
    Size size;
    std::vector<ArmaturePart> parts;
    std::vector<ArmatureAnimationData> animations;

    const ArmatureAnimationData* animationNamed(std::string_view animation) const;
};

struct ArmatureFile {
    std::vector<std::string> sheets;
    std::vector<ArmatureData> armatures;
};

// The pose of one part at a time of an animation: the rest pose with the track's key frames
// applied (linear between key frames, held outside them).
struct ArmaturePose {
    Vec2 position;
    Vec2 scale;
    float rotation = 0;
    float opacity = 255;
    const PictureRef* picture = nullptr;
};
ArmaturePose poseAt(const ArmaturePart& part, const std::vector<ArmatureKeyFrame>& track,
                    float time);

// The file described by the text, or nothing with the fault in `error`.
std::optional<ArmatureFile> parseArmatureFile(std::string_view json, std::string* error = nullptr);

}  // namespace engine
