// The level's colour set.

#include <algorithm>

#include "engine/base/random.h"
#include "game/board/board_rules.h"

namespace {

// The completion's draw from 0 to 5 names the colours in this order.
constexpr QXBlockType kDrawnColours[kColourCount] = {
    QXBlockType::red,  QXBlockType::blue,   QXBlockType::green,
    QXBlockType::pink, QXBlockType::purple, QXBlockType::yellow,
};

bool holds(const std::vector<QXBlockType>& colours, QXBlockType colour) {
    return std::find(colours.begin(), colours.end(), colour) != colours.end();
}

// Goal colours are the last to go when the set has to shrink.
bool isGoalColour(const std::vector<TaskDetail>& tasks, QXBlockType colour) {
    return std::any_of(tasks.begin(), tasks.end(),
                       [colour](const TaskDetail& task) { return task.blockType == colour; });
}

// Pink and yellow look alike from afar: below six colours the completion keeps them apart.
bool clashes(const std::vector<QXBlockType>& colours, QXBlockType colour) {
    return (colour == QXBlockType::pink && holds(colours, QXBlockType::yellow)) ||
           (colour == QXBlockType::yellow && holds(colours, QXBlockType::pink));
}

}  // namespace

// The order matters: map colours come first, then goal colours, then random ones, and trimming
// starts from the back. Duplicates and types that aren't colours are left out.
std::vector<QXBlockType> levelColourSet(const std::vector<QXBlockType>& mapColours,
                                        const std::vector<TaskDetail>& tasks,
                                        int monsterTypeCount) {
    std::vector<QXBlockType> colours;
    for (QXBlockType colour : mapColours) {
        if (IsColourBlockType(colour) && !holds(colours, colour)) colours.push_back(colour);
    }
    for (const TaskDetail& task : tasks) {
        if (IsColourBlockType(task.blockType) && !holds(colours, task.blockType)) {
            colours.push_back(task.blockType);
        }
    }

    // There are six colours: a larger count would leave the completion drawing for ever.
    const auto target = static_cast<std::size_t>(std::clamp(monsterTypeCount, 0, kColourCount));
    while (colours.size() > target) {
        // Looks from the back for a colour no goal needs. With red, blue and green on the map, a
        // pink goal and a count of 3, green goes and red, blue, pink stay.
        auto spare = std::find_if(colours.rbegin(), colours.rend(), [&tasks](QXBlockType colour) {
            return !isGoalColour(tasks, colour);
        });
        if (spare == colours.rend()) {
            // Only goal colours are left, so the count wins over the goals.
            colours.pop_back();
        } else {
            // A reverse iterator's base lies one element behind it, so it is advanced first to
            // make the base point at the found colour.
            colours.erase(std::next(spare).base());
        }
    }
    while (colours.size() < target) {
        QXBlockType colour = kDrawnColours[engine::Random::intInRange(0, kColourCount - 1)];
        if (holds(colours, colour)) continue;
        // With a target of six both pink and yellow are needed, and this test would keep the loop
        // from ending. Five can still be reached with one of them.
        if (target != static_cast<std::size_t>(kColourCount) && clashes(colours, colour)) continue;
        colours.push_back(colour);
    }
    return colours;
}
