#pragma once
// Gives the game-state service the screens and the level catalogue (game/core/upper_layers.h):
// the home screen, the level map, the level scene and LTReservoir. The launch calls it before the
// first scene; suites that switch scenes call it in their set-up.

void installUpperLayers();
