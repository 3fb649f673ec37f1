// Where a long chain's skill arrows land, and the curve of a collected piece's flight.

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "game/board/board_rules.h"
#include "game/board/board_vocabulary.h"
#include "game/board/monster.h"

namespace {

// A quarter turn in radians, and the share of the distance the curve's offsets lie from the
// midpoint.
constexpr double kQuarterTurn = 1.570795;
constexpr double kOffsetShare = 0.25;

}  // namespace

std::vector<Monster*> skillArrowCandidates(const std::vector<const Monster*>& excluded) {
    std::vector<Monster*> candidates;
    for (int row = 0; row < mMaxRow; ++row) {
        for (int col = 0; col < mMaxCol; ++col) {
            Monster* monster = getBlock({row, col});
            if (!IsCanConnect(monster) || monster->getTag() == kEliminatingMonsterTag ||
                std::find(excluded.begin(), excluded.end(), monster) != excluded.end()) {
                continue;
            }
            candidates.push_back(monster);
        }
    }
    return candidates;
}

Monster* pickSkillArrowTarget(std::vector<Monster*> candidates) {
    while (!candidates.empty()) {
        std::size_t index = static_cast<std::size_t>(engine::cRand()) % candidates.size();
        Monster* drawn = candidates[index];
        if (drawn->getSkill() != QXBlockSkillType::horVer) return drawn;
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return nullptr;
}

engine::Vec2 goalFlightControlPoint(engine::Vec2 start, engine::Vec2 target, double u) {
    double midX = (static_cast<double>(start.x) + target.x) / 2;
    double midY = (static_cast<double>(start.y) + target.y) / 2;
    double dx = static_cast<double>(target.x) - start.x;
    double dy = static_cast<double>(target.y) - start.y;
    double offset = std::sqrt(dx * dx + dy * dy) * kOffsetShare;
    double angle = std::atan2(dy, dx);
    engine::Vec2 p1{static_cast<float>(midX + std::cos(angle + kQuarterTurn) * offset),
                    static_cast<float>(midY + std::sin(angle + kQuarterTurn) * offset)};
    engine::Vec2 p2{static_cast<float>(midX + std::cos(angle - kQuarterTurn) * offset),
                    static_cast<float>(midY + std::sin(angle - kQuarterTurn) * offset)};
    // A point of the segment itself: a flight of any direction curves at most a quarter of its
    // length to either side.
    double share = std::clamp(u, 0.0, 1.0);
    return {static_cast<float>(p2.x + share * (static_cast<double>(p1.x) - p2.x)),
            static_cast<float>(p2.y + share * (static_cast<double>(p1.y) - p2.y))};
}
