#pragma once
// The level catalogue: the definitions of all levels, built once at the first lookup and handed
// out as copies by level number.

#include <vector>

#include "game/core/level_detail.h"
#include "game/core/qx_types.h"
#include "game/core/task_detail.h"

class LTReservoir {
public:
    // The catalogue; the first call builds it. It lives until the process ends.
    static LTReservoir* getInstance();

    // A copy of level levelNumber (1-based); a number outside the catalogue gives a default
    // LevelDetail (level number 0, no goals, empty file names).
    LevelDetail getLevelDetail(int levelNumber) const;

    // Goal makers.
    static TaskDetail collectNormalMonster(QXBlockType type, int n);
    static TaskDetail collectNeutralMonster(int n);
    static TaskDetail collectStone(int n);
    static TaskDetail collectIceCube(int n);
    static TaskDetail collectFrozen(int n);
    static TaskDetail collectScore(int score);

    LTReservoir(const LTReservoir&) = delete;
    LTReservoir& operator=(const LTReservoir&) = delete;

private:
    LTReservoir();

    void initTileMapsFileName();
    void initViewFileName();
    void initTask();

    std::vector<LevelDetail> levelDetails;  // index i is level i + 1
};
