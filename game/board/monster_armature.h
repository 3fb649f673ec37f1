#pragma once
// The skeletal armatures a monster shows while it carries or previews a skill. Made and played
// in this one place, so that Monster does not depend on how armatures are built.

#include <string>

#include "engine/scene/node.h"

// A registered armature of that name, or nullptr when there is none.
engine::Node* createMonsterArmature(const std::string& name);
// Plays an animation of the armature with the animation's own transition and looping.
void playMonsterArmature(engine::Node* armature, const std::string& animation);
// The name of the animation the armature plays, "" when none.
std::string playingMonsterArmatureAnimation(const engine::Node* armature);
