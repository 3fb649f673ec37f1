#pragma once
// What the map designer needs to know of a level: plain data, so the designer does not depend on
// the game's catalogue types (the tool and the tests convert the catalogue's records).

#include <string>
#include <vector>

namespace levelmaps {

// Colours in the order of the game's block-type values 0 to 5.
inline const std::vector<std::string> kColourNames{"red",    "blue", "green",
                                                   "purple", "pink", "yellow"};

enum class GoalKind { colour, neutral, iceCube, frozen, score };

struct Goal {
    GoalKind kind = GoalKind::score;
    int colour = -1;  // 0..5 for a colour goal
    int number = 0;
};

struct LevelBrief {
    int level = 0;
    int colours = 6;
    bool randomFill = true;
    std::vector<Goal> goals;

    int total(GoalKind kind) const {
        int sum = 0;
        for (const Goal& g : goals)
            if (g.kind == kind) sum += g.number;
        return sum;
    }
};

}  // namespace levelmaps
