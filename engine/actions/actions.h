#pragma once
// Every timed action kind. Run one with node->runAction(...); see engine/scene/action.h for the
// timing rule they all share.

#include "engine/actions/composite_actions.h"
#include "engine/actions/ease_actions.h"
#include "engine/actions/easing_curves.h"
#include "engine/actions/fade_actions.h"
#include "engine/actions/finite_action.h"
#include "engine/actions/frame_animation.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/path_actions.h"
#include "engine/actions/transform_actions.h"
