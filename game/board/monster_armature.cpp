#include "game/board/monster_armature.h"

// Stand-in until the engine's skeletal armature node exists: a plain node that remembers the
// animation it was asked to play.
namespace {

class StandInArmature : public engine::Node {
public:
    std::string animation;
};

}  // namespace

engine::Node* createMonsterArmature(const std::string& name) {
    auto* armature = engine::createObject<StandInArmature>();
    if (armature) armature->setName(name);
    return armature;
}

void playMonsterArmature(engine::Node* armature, const std::string& animation) {
    if (auto* standIn = dynamic_cast<StandInArmature*>(armature)) standIn->animation = animation;
}

std::string playingMonsterArmatureAnimation(const engine::Node* armature) {
    auto* standIn = dynamic_cast<const StandInArmature*>(armature);
    return standIn ? standIn->animation : std::string();
}
