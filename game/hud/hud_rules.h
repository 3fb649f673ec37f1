#pragma once
// The heads-up display's rules, as plain functions over the goals and the counters: which goal
// an arriving item counts for, where an item must fly, when every goal is met, which stars a
// score earns, where the star marks sit on the progress bar, when the few-moves warning is due,
// and what a touch on a skill slot buys. FunctionLayer applies them to its widgets; tests reach
// them without a scene.

#include <array>
#include <vector>

#include "game/core/level_detail.h"
#include "game/core/qx_types.h"
#include "game/core/task_detail.h"
#include "game/hud/need_goods.h"

namespace hud_rules {

// The moves left at which the warning label takes over and the warning is given (5 or fewer).
inline constexpr int kFewStepsThreshold = 6;
// Moves the out-of-steps purchase adds.
inline constexpr int kExtraSteps = 5;
// Width of the progress bar along which the star marks are placed.
inline constexpr double kProgressBarWidth = 292.0;

// The goals of a level in its order, with nothing counted yet and no widgets.
std::vector<NeedGoods> goalsOf(const LevelDetail& level);

// A diamond monster (the diamond type with neither flag) goes to the stored diamonds, never to
// a goal.
bool isDiamondItem(QXBlockType type, bool isIceCube, bool isFrozen);

// Whether the goal collects such an item: an ice cube for an ice goal, a frozen monster for a
// frozen goal, or a piece whose type (not none) is the goal's type.
bool goalMatches(const NeedGoods& goal, QXBlockType type, bool isIceCube, bool isFrozen);

// What became of an item that reached the display.
enum class Arrival {
    diamond,   // a diamond monster: one stored diamond more
    counted,   // a goal counted it and still needs more
    finished,  // a goal counted it and is met now
    ignored,   // no open goal wants it (met in the meantime, or never wanted)
};
struct ArrivalResult {
    Arrival arrival = Arrival::ignored;
    int goalIndex = -1;  // the goal that counted it; -1 for diamond and ignored
};

// Counts the item for the first goal in order that matches it and is not met yet. A goal that
// reaches its number is capped there and marked met.
ArrivalResult countArrival(std::vector<NeedGoods>& goals, QXBlockType type, bool isIceCube,
                           bool isFrozen);

// The first goal in order that still needs such an item (pieces in flight are not counted), or
// -1 when none does.
int goalWanting(const std::vector<NeedGoods>& goals, QXBlockType type, bool isIceCube,
                bool isFrozen);

// Every goal is met: a collecting goal has counted its number, a score goal has the score.
bool allGoalsMet(const std::vector<NeedGoods>& goals, int score);

// What is still missing of each goal, in order: items left, or points left for a score goal;
// 0 for a met goal.
std::vector<TaskDetail> retainTasks(const std::vector<NeedGoods>& goals, int score);

// How many of the three star scores the score has reached (a score equal to a star score
// reaches it).
int starsReached(const std::array<int, 3>& starScores, int score);

// x of a star mark on the display: the bar's left edge plus the star score's share of the full
// score along the bar's width. A level without a full score puts every mark at the bar's end.
float starMarkX(float barLeftX, int starScore, int fullScore);

// A share of `whole` in per cent (the loading bars clamp it); 0 when `whole` is not above 0.
float percentOf(int part, int whole);

// The few-moves warning is due: 5 moves or fewer, not given yet and the goals still open.
bool isFewStepsWarningDue(int stepNumber, bool isFewStepsWarned, bool isGoodsComplete);

// The moves are spent.
bool isOutOfSteps(int stepNumber);

// Diamonds a skill costs when its slot is empty: bomb 8, lightning 10, hammer 2; 0 for none.
int skillPrice(QXFunctionSkill skill);

// What a touch on a skill slot does.
enum class SkillTouch {
    pickUp,       // the stock is above 0: the board picks the skill up
    bought,       // the slot was empty and the price was paid: one skill more, nothing picked up
    tooExpensive  // the slot was empty and the diamonds fall short: the diamond shop opens
};
struct SkillTouchResult {
    SkillTouch touch = SkillTouch::pickUp;
    int stock = 0;     // the skill's stock afterwards
    int diamonds = 0;  // the stored diamonds afterwards
};
SkillTouchResult touchSkillSlot(QXFunctionSkill skill, int stock, int diamonds);

}  // namespace hud_rules
