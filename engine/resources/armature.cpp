/*
 * Poses an armature's parts afresh at each draw, from data and pictures that init resolves once.
 * From frame to frame only the clock in ArmatureAnimation moves: update advances it, and draw and
 * partPose hand it to poseAt. No pose is stored, so a new animation or time shows at the next
 * draw. init has to succeed first, because play, visit, draw and partPose read data_ unchecked.
 */
#include "engine/resources/armature.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/resources/armature_data_manager.h"

namespace engine {

void ArmatureAnimation::play(const std::string& name, int /*transitionFrames*/, int loop) {
    const ArmatureAnimationData* animation = armature_->data().animationNamed(name);
    if (!animation) {
        logMissingAsset("animation", armature_->getArmatureName() + " " + name);
        return;
    }
    animation_ = animation;
    name_ = name;
    time_ = 0;
    looping_ = loop < 0 ? animation->loop : loop != 0;
    paused_ = false;
    complete_ = false;
}

void ArmatureAnimation::playWithIndex(int index, int transitionFrames, int loop) {
    const auto& animations = armature_->data().animations;
    if (index < 0 || static_cast<std::size_t>(index) >= animations.size()) {
        logMissingAsset("animation", armature_->getArmatureName() + " #" + std::to_string(index));
        return;
    }
    play(animations[static_cast<std::size_t>(index)].name, transitionFrames, loop);
}

void ArmatureAnimation::stop() {
    paused_ = true;
}

// Does nothing before the first play, while paused, after completion, or for a dt that is zero,
// negative or NaN. resume does not revive a completed play, as it leaves complete_ set.
void ArmatureAnimation::advance(float dt) {
    if (!animation_ || paused_ || complete_ || !(dt > 0)) return;
    float duration = animation_->duration;
    time_ += dt * speed_;
    if (time_ < duration) return;
    // The callback may play something else: note what finished first.
    std::string finished = name_;
    if (looping_) {
        // fmod keeps the overshoot, so rounds do not drift: with a duration of 1, time 0.9 and a
        // step of 2.3 give 3.2, which becomes 0.2. The callback still runs once, though three ends
        // were passed.
        time_ = std::fmod(time_, duration);
        if (callback_) callback_(armature_, finished, true);
    } else {
        time_ = duration;
        // Set before the callback runs: a play() made there clears it, and setting it afterwards
        // would end that new play at once. time_ rests at the duration, so the last pose stays on
        // show.
        complete_ = true;
        if (callback_) callback_(armature_, finished, false);
    }
}

Armature* Armature::create(const std::string& name) {
    if (!ArmatureDataManager::instance().armatureNamed(name)) {
        logMissingAsset("armature", name);
        return nullptr;
    }
    return createObject<Armature>(name);
}

std::string Armature::pictureKey(const PictureRef& ref) const {
    return (ref.kind == PictureRef::Kind::Frame ? "frame:" : "file:") + ref.name;
}

bool Armature::init(const std::string& name) {
    data_ = ArmatureDataManager::instance().armatureNamed(name);
    if (!data_) return false;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(data_->size);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // Indices are sorted, not the parts, because an animation's tracks are matched to parts by
    // index. Parts with z 1, 0, 1 draw in the order 1, 0, 2.
    drawOrder_.resize(data_->parts.size());
    for (std::size_t i = 0; i < drawOrder_.size(); ++i) drawOrder_[i] = i;
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [this](std::size_t a, std::size_t b) {
        return data_->parts[a].z < data_->parts[b].z;
    });
    // Resolve every picture once, so a missing one is logged once, not every frame.
    auto resolve = [this](const PictureRef& ref) {
        if (ref.empty()) return;
        std::string key = pictureKey(ref);
        auto found = pictures_.find(key);
        // A picture that turns out empty is stored as well, so later references do not load it
        // again.
        if (found == pictures_.end()) {
            Picture picture;
            picture.load(ref);
            found = pictures_.emplace(std::move(key), std::move(picture)).first;
        }
        // Pointers to unordered_map elements stay valid as the map grows. Empty pictures get no
        // entry, so pictureFor returns null and draw skips the part.
        if (!found->second.empty()) byReference_[&ref] = &found->second;
    };
    for (const auto& part : data_->parts) resolve(part.picture);
    for (const auto& animation : data_->animations) {
        for (const auto& track : animation.tracks) {
            for (const auto& key : track) {
                if (key.picture) resolve(*key.picture);
            }
        }
    }
    scheduleUpdate();
    return true;
}

void Armature::visit(Canvas& canvas, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
                     Color3B parentColor) {
    if (!isVisible()) return;
    AffineTransform world = parentWorld * getNodeToParentTransform();
    auto multiply = [](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(static_cast<int>(a) * b / 255);
    };
    std::uint8_t opacity = multiply(getOpacity(), parentOpacity);
    Color3B own = getColor();
    Color3B color{multiply(own.r, parentColor.r), multiply(own.g, parentColor.g),
                  multiply(own.b, parentColor.b)};
    // Kept apart from world because draw adds the same half size itself, through centre.
    AffineTransform childWorld =
        world * AffineTransform{1, 0, 0, 1, data_->size.width / 2, data_->size.height / 2};
    visitContent(canvas, world, childWorld, opacity, color);
}

void Armature::update(float dt) {
    animation_.advance(dt);
}

// The lookup is by address: ref must point into data_, as the pointers from poseAt do, and a copy
// of a PictureRef is not found.
const Picture* Armature::pictureFor(const PictureRef* ref) const {
    if (!ref) return nullptr;
    auto found = byReference_.find(ref);
    return found != byReference_.end() ? found->second : nullptr;
}

std::optional<ArmaturePose> Armature::partPose(const std::string& partName) const {
    for (std::size_t i = 0; i < data_->parts.size(); ++i) {
        const ArmaturePart& part = data_->parts[i];
        if (part.name != partName) continue;
        const ArmatureAnimationData* animation = animation_.current();
        static const std::vector<ArmatureKeyFrame> none;
        const auto& track = animation ? animation->tracks[i] : none;
        return poseAt(part, track, animation_.getCurrentTime());
    }
    return std::nullopt;
}

void Armature::draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
                    Color3B color) {
    const ArmatureAnimationData* animation = animation_.current();
    static const std::vector<ArmatureKeyFrame> none;
    Vec2 centre{data_->size.width / 2, data_->size.height / 2};
    for (std::size_t index : drawOrder_) {
        const ArmaturePart& part = data_->parts[index];
        ArmaturePose pose =
            poseAt(part, animation ? animation->tracks[index] : none, animation_.getCurrentTime());
        const Picture* picture = pictureFor(pose.picture);
        if (!picture) continue;
        Size size = picture->size();
        float radians = degreesToRadians(pose.rotation);
        float c = std::cos(radians), s = std::sin(radians);
        // Scale, then turn clockwise, then move to the part's place.
        AffineTransform local{c * pose.scale.x,           -s * pose.scale.x,
                              s * pose.scale.y,           c * pose.scale.y,
                              centre.x + pose.position.x, centre.y + pose.position.y};
        // poseAt does not limit the opacity, and converting an out-of-range float to a byte is
        // undefined. A pose opacity of 127.5 under a node opacity of 200 gives 100.
        float alpha = std::clamp(pose.opacity, 0.0f, 255.0f) * static_cast<float>(opacity) / 255;
        // The rectangle puts the part's anchor at the local origin, so scaling and turning happen
        // about it: a 40 x 20 picture anchored at (0.5, 0.5) starts at (-20, -10).
        picture->draw(canvas, world * local,
                      Rect(-part.anchor.x * size.width, -part.anchor.y * size.height, size.width,
                           size.height),
                      {color.r, color.g, color.b, static_cast<std::uint8_t>(alpha)});
    }
}

}  // namespace engine
