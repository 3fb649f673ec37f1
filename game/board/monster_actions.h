#pragma once
// The timed actions of the board's pieces: their pulses, squashes, spins and fades. Each
// factory returns a new action, not yet started.

#include <functional>

#include "engine/scene/action.h"

// Tag of the neutral monster's idle animation on its picture.
inline constexpr int kNeutralIdleActionTag = 6001;

// The neutral monster's idle animation: nine frames at 0.1 s, a 2 s pause, forever. Null when
// none of its frames is registered.
engine::Action* makeNeutralIdleAction();
// A linked monster pops up and back (0.15 s each), then `then` starts its squash on the node
// that ran the pop.
engine::Action* makeSelectPopAction(std::function<void(engine::Node*)> then);
// Forever: a squash wide and low, then narrow and tall, 0.5 s each.
engine::Action* makeSquashAction();
// Forever: the hint pulse to 1.1 and to 0.9, 0.5 s each.
engine::Action* makeTipPulseAction();
// Forever: half a turn a second.
engine::Action* makeMarkerSpinAction();
// Turns to `degrees` in `seconds`.
engine::Action* makeEffectTurnAction(float seconds, float degrees);
// Forever: grows while fading to 100, shrinks while fading back to 255, 0.5 s each.
engine::Action* makeCrossGlowAction();
// Fades out in `seconds`, then removes the node from its parent with clean-up.
engine::Action* makeFadeOutAndRemoveAction(float seconds);
