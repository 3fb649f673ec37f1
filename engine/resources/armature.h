#pragma once
// A skeletal armature built from registered armature data: parts drawn as pictures, posed by
// the animation being played. Time advances with the frame's per-frame update while the
// armature runs.
//
// Like a sprite, an armature is placed by its anchor (the centre by default) and its content
// size is the armature's size. Its children are drawn from the armature's origin, the centre of
// its content box where the parts are laid out from, so a child at (0, 0) shows on the
// armature's centre. That shift is a drawing matter only: world conversions of the children
// (and so touches on them) do not include it, so effects are what armatures should hold.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/resources/armature_data.h"
#include "engine/resources/picture.h"
#include "engine/scene/node.h"

namespace engine {

class Armature;

// Plays the animations of one armature.
class ArmatureAnimation {
public:
    // Called when a play that does not loop has reached its end (`looped` false), and at the
    // end of each round of a looping play (`looped` true).
    using CompletionCallback =
        std::function<void(Armature* armature, const std::string& animation, bool looped)>;

    // Plays the animation from its start. `loop`: -1 the animation's own setting, 0 once,
    // anything else looping. `transitionFrames` is accepted for callers that pass it; the pose
    // changes at once. An unknown name logs "missing asset: animation <armature> <name>" and
    // leaves the current play alone.
    void play(const std::string& name, int transitionFrames = -1, int loop = -1);
    // Plays the animation at that index among the armature's animations.
    void playWithIndex(int index, int transitionFrames = -1, int loop = -1);
    void stop();
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    bool isPlaying() const { return animation_ && !paused_ && !complete_; }
    bool isComplete() const { return complete_; }
    bool isLooping() const { return looping_; }
    // The name of the animation playing or last played; "" before the first play.
    const std::string& getCurrentAnimationName() const { return name_; }
    // Seconds into the current round.
    float getCurrentTime() const { return time_; }
    void setSpeedScale(float scale) { speed_ = scale; }
    float getSpeedScale() const { return speed_; }
    void setCompletionCallback(CompletionCallback callback) { callback_ = std::move(callback); }

    // Advances the play by dt seconds; the armature calls it from its update.
    void advance(float dt);
    const ArmatureAnimationData* current() const { return animation_; }

private:
    friend class Armature;
    explicit ArmatureAnimation(Armature* armature) : armature_(armature) {}

    Armature* armature_;
    const ArmatureAnimationData* animation_ = nullptr;
    std::string name_;
    float time_ = 0;
    float speed_ = 1;
    bool looping_ = false;
    bool paused_ = false;
    bool complete_ = false;
    CompletionCallback callback_;
};

class Armature : public Node {
public:
    // The armature of that name from a registered file; nullptr (and "missing asset: armature
    // <name>") when none is registered.
    static Armature* create(const std::string& name);
    using Node::init;
    bool init(const std::string& name);

    const std::string& getArmatureName() const { return data_->name; }
    ArmatureAnimation* getAnimation() { return &animation_; }
    const ArmatureAnimation* getAnimation() const { return &animation_; }
    const ArmatureData& data() const { return *data_; }

    // The pose of a part now (rest pose when nothing plays); nothing for an unknown part.
    std::optional<ArmaturePose> partPose(const std::string& partName) const;

    void update(float dt) override;
    void visit(Canvas& canvas, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
               Color3B parentColor) override;
    void draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
              Color3B color) override;

private:
    const Picture* pictureFor(const PictureRef* ref) const;
    std::string pictureKey(const PictureRef& ref) const;

    std::shared_ptr<const ArmatureData> data_;
    ArmatureAnimation animation_{this};
    std::vector<std::size_t> drawOrder_;                 // part indices by z, then file order
    std::unordered_map<std::string, Picture> pictures_;  // by kind and name, each loaded once
    // Every picture reference of the data (they never move) to its loaded picture, so drawing
    // looks pictures up without building keys.
    std::unordered_map<const PictureRef*, const Picture*> byReference_;
};

}  // namespace engine
