#pragma once
// What the board's effects are built from: pictures by frame name, numbered frame animations,
// particle emitters that go when they are done, and the self-removal every effect ends with.

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/resources/frame_animations.h"
#include "engine/resources/particle_system.h"
#include "engine/scene/sprite.h"

namespace board_effects {

// A sprite of the registered frame; an empty sprite (and one "missing asset:" line) without it.
engine::Sprite* frameSprite(const std::string& frameName);

// Frame names of a numbered series ("%d" in the format): the engine's helpers.
using engine::numberedFrameName;
using engine::numberedFrameNames;

// Plays the frames, `seconds` each; a Delay of the same length when none of them is registered,
// so that the effect keeps its timing.
engine::FiniteTimeAction* playFrames(const std::vector<std::string>& frameNames, float seconds);

// The emitter of the file at `scale`, removing itself once its particles have died; nullptr
// (logged by the engine) when the file is missing.
engine::ParticleSystem* selfRemovingParticles(const std::string& file, float scale);

// The actions in order, then the node removes itself with clean-up.
engine::Sequence* thenRemove(std::initializer_list<engine::FiniteTimeAction*> actions);

// A flash: grows to `grownScale` in `growSeconds`, then flares to `flareScale` in `flareSeconds`
// while fading out in `fadeSeconds`, and removes itself.
engine::Sequence* growThenFlareOut(float growSeconds, float grownScale, float flareSeconds,
                                   float flareScale, float fadeSeconds);

// An animated burst: plays the frames, fades out, lingers unseen, and removes itself.
engine::Sequence* playFadeAndRemove(const std::vector<std::string>& frameNames, float frameSeconds,
                                    float fadeSeconds, float lingerSeconds);

}  // namespace board_effects
