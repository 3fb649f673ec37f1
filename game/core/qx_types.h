#pragma once
// The game's small enumerations. Their values index the resource-name tables and are stored in
// level data, so every value is fixed.

#include <cstdint>

// Kind of a board piece. 0 to 5 are the six colours, the only pieces that can be linked.
enum class QXBlockType : std::int32_t {
    red = 0,
    blue = 1,
    green = 2,
    purple = 3,
    pink = 4,
    yellow = 5,
    neutral = 6,
    stone = 7,
    diamond = 8,
    none = 9,
};

// Number of colours (values 0 to 5 of QXBlockType).
inline constexpr int kColourCount = 6;

constexpr bool IsColourBlockType(QXBlockType type) {
    return static_cast<std::int32_t>(type) >= 0 && static_cast<std::int32_t>(type) < kColourCount;
}

// Skill of a special monster.
enum class QXBlockSkillType : std::int32_t {
    none = 0,
    hor = 1,     // sweeps its row
    ver = 2,     // sweeps its column
    horVer = 3,  // both
};

// The player's bought skills; none is also the answer when no skill was picked.
enum class QXFunctionSkill : std::int32_t {
    bomb = 0,
    lightning = 1,
    hammer = 2,
    none = 3,
};

// Index of musicFileNames.
enum class QXMusic : std::int32_t {
    homeMusic = 0,
    gameMusic = 1,
};

// Scenes reached by name; the level scene is reached by its level number.
enum class QXSceneManage : std::int32_t {
    home = 0,
    levelSelect = 1,
};

// Index of soundEffectFileNames; each value is named after its file.
enum class QXSoundEffect : std::int32_t {
    bombExplode = 0,
    bonusTime = 1,
    buttonClick = 2,
    collectGoods = 3,
    dialEffect = 4,
    dialOpen = 5,
    dialogClose = 6,
    failGame = 7,
    hammerAttack = 8,
    lightning = 9,
    link1 = 10,
    link2 = 11,
    link3 = 12,
    link4 = 13,
    link5 = 14,
    link6 = 15,
    link7 = 16,
    link8 = 17,
    link9 = 18,
    link10 = 19,
    link11 = 20,
    link12 = 21,
    link13 = 22,
    link14 = 23,
    link15 = 24,
    link16 = 25,
    link17 = 26,
    link18 = 27,
    monsterEliminate = 28,
    monsterReleaseSkill = 29,
    monsterUpgrade = 30,
    openNewLevel = 31,
    progressStar = 32,
    propsRainbow = 33,
    purchaseSuccess = 34,
    scoreAppear = 35,
    stoneBreak = 36,
    targetDialogHide = 37,
    targetDialogShow = 38,
    winGameShoot = 39,
    winPopupStar1 = 40,
    winPopupStar2 = 41,
    winPopupStar3 = 42,
    winStarBlink = 43,
};

inline constexpr int kSoundEffectCount = 44;

static_assert(sizeof(QXBlockType) == 4 && sizeof(QXBlockSkillType) == 4 &&
              sizeof(QXFunctionSkill) == 4 && sizeof(QXMusic) == 4 && sizeof(QXSceneManage) == 4 &&
              sizeof(QXSoundEffect) == 4);
