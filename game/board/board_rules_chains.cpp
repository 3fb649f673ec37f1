// Chain building, the release test, the link sounds and the merged and previewed skills.

#include <algorithm>

#include "game/board/board_rules.h"
#include "game/board/monster.h"

namespace {

// link1 is sound 10, link18 sound 27: a chain of n plays sound n + 9.
constexpr int kLinkSoundOffset = 9;
// A chain of more than 18 pieces keeps playing link18.
constexpr int kLongestLinkSound = 18;

}  // namespace

// Only works out the step. The second value is the length the chain has after it: returning to the
// second of five pieces gives 2, which drops the last three.
ChainStep chainStepTo(const std::vector<RowCol>& chain, RowCol candidate) {
    // Searched before the neighbour test, so a piece already in the chain can't be linked twice.
    auto it = std::find(chain.begin(), chain.end(), candidate);
    if (it != chain.end()) {
        return {ChainStep::Kind::backtrack, static_cast<std::size_t>(it - chain.begin()) + 1};
    }
    if (!chain.empty() && IsBeside(chain.back(), candidate)) {
        return {ChainStep::Kind::extend, chain.size() + 1};
    }
    return {ChainStep::Kind::none, chain.size()};
}

// The course comparison is by pointer and in order, so a tutorial chain drawn backwards is
// refused.
bool IsChainAccepted(const std::vector<const Monster*>& chain, bool isCourse,
                     const std::vector<const Monster*>& course) {
    return chain.size() >= 3 && (!isCourse || chain == course);
}

QXSoundEffect linkSoundEffect(int chainLength) {
    // Keeps the cast within sounds 10 to 27: length 0 counts as 1 and length 25 as 18.
    int length = std::clamp(chainLength, 1, kLongestLinkSound);
    return static_cast<QXSoundEffect>(length + kLinkSoundOffset);
}

// The first skill is taken as it is. Any further one gives horVer, even when both are hor.
QXBlockSkillType mergeChainSkill(QXBlockSkillType merged, QXBlockSkillType joined) {
    return merged != QXBlockSkillType::none ? QXBlockSkillType::horVer : joined;
}

// An own horVer outranks a temporary skill, which in turn outranks an own hor or ver.
QXBlockSkillType firingSkill(const Monster* monster) {
    if (monster->getSkill() == QXBlockSkillType::horVer) return QXBlockSkillType::horVer;
    if (monster->getTempSkill() != QXBlockSkillType::none) return monster->getTempSkill();
    return monster->getSkill();
}

ReachedSkill reachedSkill(QXBlockSkillType ownSkill, bool reachedByRowSweep) {
    switch (ownSkill) {
        case QXBlockSkillType::hor:
            // Swept along its own line, it fires across it instead.
            return reachedByRowSweep ? ReachedSkill{QXBlockSkillType::ver, false, true}
                                     : ReachedSkill{QXBlockSkillType::none, true, false};
        case QXBlockSkillType::ver:
            return reachedByRowSweep ? ReachedSkill{QXBlockSkillType::none, false, true}
                                     : ReachedSkill{QXBlockSkillType::hor, true, false};
        case QXBlockSkillType::horVer:
            // Both flags are set whichever sweep arrives, so the direction doesn't matter here.
            return {QXBlockSkillType::none, true, true};
        default:
            return {};
    }
}
