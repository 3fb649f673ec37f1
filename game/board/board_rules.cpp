/*
 * Decides which chain lengths earn a special monster and looks up the points for single events.
 * The score functions keep no running total, so adding up is left to the caller.
 */
#include "game/board/board_rules.h"

#include "engine/base/random.h"

namespace {

// Points of the score table.
constexpr int kColourMonsterBaseScore = 20;
constexpr int kColourMonsterStepScore = 10;
constexpr int kNeutralMonsterScore = 600;
constexpr int kStoneScore = 50;
constexpr int kDiamondMonsterScore = 200;
constexpr int kLineSkillScore = 350;
constexpr int kCrossSkillScore = 700;
constexpr int kIceCubeHitScore = 100;
constexpr int kFrozenThawScore = 50;

// Chains of kFirstSkillChainLength and every kSkillChainStep more create a special monster.
constexpr int kSkillChainStep = 3;

}  // namespace

bool IsCreateSkill(int chainLength) {
    // The minimum is tested first because a short chain can pass the remainder test: length 4
    // gives -3 % 3 = 0. Length 10 gives 3 % 3 = 0 and passes, length 8 gives 1 and fails.
    return chainLength >= kFirstSkillChainLength &&
           (chainLength - kFirstSkillChainLength) % kSkillChainStep == 0;
}

QXBlockSkillType GetCreateSkill(int chainLength) {
    // Leaving before the draw keeps ordinary chains from shifting the seeded random sequence.
    if (!IsCreateSkill(chainLength)) return QXBlockSkillType::none;
    return engine::Random::intInRange(1, 2) == 1 ? QXBlockSkillType::hor : QXBlockSkillType::ver;
}

int getScoreMonster(QXBlockType type, int index) {
    // Index 0 scores 20 and index 4 scores 60, with no upper limit. The types below ignore the
    // index.
    if (IsColourBlockType(type)) return kColourMonsterBaseScore + kColourMonsterStepScore * index;
    switch (type) {
        case QXBlockType::neutral:
            return kNeutralMonsterScore;
        case QXBlockType::stone:
            return kStoneScore;
        case QXBlockType::diamond:
            return kDiamondMonsterScore;
        default:
            return 0;
    }
}

int getScoreSkillMonster(QXBlockSkillType skill) {
    switch (skill) {
        case QXBlockSkillType::hor:
        case QXBlockSkillType::ver:
            return kLineSkillScore;
        case QXBlockSkillType::horVer:
            return kCrossSkillScore;
        default:
            return 0;
    }
}

int getScoreIceCube() {
    return kIceCubeHitScore;
}

int getScoreFrozen() {
    return kFrozenThawScore;
}
