/*
 * Works out the display's decisions from the values passed in and keeps nothing between calls.
 * goalsOf makes the counters, countArrival is the one function that changes them, and allGoalsMet
 * and retainTasks read them. goalWanting picks a target with the same goalMatches test that
 * countArrival uses on landing. Since pieces in flight are uncounted, the target may be met by
 * then, and the piece goes to a later matching goal or is ignored.
 */
#include "game/hud/hud_rules.h"

#include <algorithm>

#include "game/core/saturating_add.h"

namespace hud_rules {

std::vector<NeedGoods> goalsOf(const LevelDetail& level) {
    std::vector<NeedGoods> goals;
    goals.reserve(level.tasks.size());
    for (const TaskDetail& task : level.tasks) {
        NeedGoods goal;
        goal.blockType = task.blockType;
        goal.isIceCube = task.isIceCube;
        goal.isFrozen = task.isFrozen;
        goal.isScore = task.isScore;
        goal.needNumber = task.number;
        goals.push_back(goal);
    }
    return goals;
}

bool isDiamondItem(QXBlockType type, bool isIceCube, bool isFrozen) {
    return type == QXBlockType::diamond && !isIceCube && !isFrozen;
}

bool goalMatches(const NeedGoods& goal, QXBlockType type, bool isIceCube, bool isFrozen) {
    if (isIceCube && goal.isIceCube) return true;
    if (isFrozen && goal.isFrozen) return true;
    // A flagged item whose flag the goal lacks still gets here and can match by type. Ruling out
    // none keeps typeless items from matching ice, frozen and score goals, whose type is none too.
    return type != QXBlockType::none && type == goal.blockType;
}

ArrivalResult countArrival(std::vector<NeedGoods>& goals, QXBlockType type, bool isIceCube,
                           bool isFrozen) {
    if (isDiamondItem(type, isIceCube, isFrozen)) return {Arrival::diamond, -1};
    for (std::size_t i = 0; i < goals.size(); ++i) {
        NeedGoods& goal = goals[i];
        // With two goals for the same type, the first fills up completely before the second starts
        // to count.
        if (goal.isFinish || !goalMatches(goal, type, isIceCube, isFrozen)) continue;
        goal.collectNumber = SaturatingAdd(goal.collectNumber, 1);
        if (goal.collectNumber < goal.needNumber) return {Arrival::counted, static_cast<int>(i)};
        // allGoalsMet tests collected counts for equality, so a count must not stay above its
        // goal's number.
        goal.collectNumber = goal.needNumber;
        goal.isFinish = true;
        return {Arrival::finished, static_cast<int>(i)};
    }
    return {Arrival::ignored, -1};
}

int goalWanting(const std::vector<NeedGoods>& goals, QXBlockType type, bool isIceCube,
                bool isFrozen) {
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const NeedGoods& goal = goals[i];
        if (goal.collectNumber < goal.needNumber && goalMatches(goal, type, isIceCube, isFrozen))
            return static_cast<int>(i);
    }
    return -1;
}

bool allGoalsMet(const std::vector<NeedGoods>& goals, int score) {
    // An empty goal list counts as met, because all_of is true for an empty range.
    return std::all_of(goals.begin(), goals.end(), [score](const NeedGoods& goal) {
        return goal.isScore ? score >= goal.needNumber : goal.collectNumber == goal.needNumber;
    });
}

std::vector<TaskDetail> retainTasks(const std::vector<NeedGoods>& goals, int score) {
    std::vector<TaskDetail> tasks;
    tasks.reserve(goals.size());
    for (const NeedGoods& goal : goals) {
        TaskDetail task;
        task.blockType = goal.blockType;
        task.isIceCube = goal.isIceCube;
        task.isFrozen = goal.isFrozen;
        task.isScore = goal.isScore;
        const int done = goal.isScore ? score : goal.collectNumber;
        // Capping the progress at the goal keeps a surplus from going negative: 1200 points
        // towards 1000 leave 0, while 12 items of 20 leave 8.
        task.number = std::max(0, goal.needNumber - std::min(done, goal.needNumber));
        tasks.push_back(task);
    }
    return tasks;
}

int starsReached(const std::array<int, 3>& starScores, int score) {
    return static_cast<int>(std::count_if(starScores.begin(), starScores.end(),
                                          [score](int starScore) { return score >= starScore; }));
}

float starMarkX(float barLeftX, int starScore, int fullScore) {
    if (fullScore <= 0) return static_cast<float>(barLeftX + kProgressBarWidth);
    // Dividing as double keeps the fraction: a star at 500 of 1000 on a bar starting at 100 lands
    // at 100 + 0.5 * 292 = 246. Nothing is clamped, so a star score above the full score lands
    // past the bar's end.
    return static_cast<float>(static_cast<double>(barLeftX) +
                              static_cast<double>(starScore) / fullScore * kProgressBarWidth);
}

float percentOf(int part, int whole) {
    if (whole <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(part) / whole * 100.0);
}

bool isFewStepsWarningDue(int stepNumber, bool isFewStepsWarned, bool isGoodsComplete) {
    return stepNumber < kFewStepsThreshold && !isFewStepsWarned && !isGoodsComplete;
}

bool isOutOfSteps(int stepNumber) {
    return stepNumber < 1;
}

int skillPrice(QXFunctionSkill skill) {
    switch (skill) {
        case QXFunctionSkill::bomb:
            return 8;
        case QXFunctionSkill::lightning:
            return 10;
        case QXFunctionSkill::hammer:
            return 2;
        case QXFunctionSkill::none:
            break;
    }
    return 0;
}

SkillTouchResult touchSkillSlot(QXFunctionSkill skill, int stock, int diamonds) {
    if (stock > 0) return {SkillTouch::pickUp, stock, diamonds};
    const int price = skillPrice(skill);
    // The exact price is enough: an empty bomb slot with 8 diamonds becomes stock 1 and 0
    // diamonds, while 7 diamonds change nothing. The bought skill takes another touch to pick up.
    if (diamonds < price) return {SkillTouch::tooExpensive, stock, diamonds};
    return {SkillTouch::bought, SaturatingAdd(stock, 1), diamonds - price};
}

}  // namespace hud_rules
