#pragma once
// One piece of the board: a colour monster, the neutral monster, a stone, a diamond monster, or
// the placeholder of a cell outside the playing area (type none).
//
// The piece shows its type's picture; while it carries or previews a skill, the skill armature
// of its colour takes the picture's place. It also draws the frozen overlay, the look of a chain
// being drawn (a squash about its bottom edge), the hint pulse and the marker of a chain that
// will create a special monster. The board creates it, keeps it in the grid and places it.
//
// Node tree: pictureSprite (z 0, may hold the creation marker at z -1, tag 101), skillArmature
// (z 1, holds the rotating effect at tag 1 or the cross-skill glow) and frozenSprite (z 2).

#include <string>
#include <vector>

#include "engine/resources/armature.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "game/core/qx_types.h"
#include "game/core/row_col.h"

class Monster : public engine::Node {
public:
    // Tags and z-orders of the piece's own children.
    static constexpr int kPictureZOrder = 0;
    static constexpr int kSkillArmatureZOrder = 1;
    static constexpr int kFrozenZOrder = 2;
    static constexpr int kCreateSkillMarkerZOrder = -1;
    static constexpr int kCreateSkillMarkerTag = 101;
    static constexpr int kSkillEffectTag = 1;

    // A random colour of the level's colour set, no cell set.
    static Monster* create();
    // A piece of the type in the cell.
    static Monster* create(RowCol cell, QXBlockType type);
    // A random colour of the level's colour set in the cell.
    static Monster* create(RowCol cell);

    // The level's colour set, from which random colours are drawn; set once per level.
    static void setContainsMonsterType(std::vector<QXBlockType> types);
    static const std::vector<QXBlockType>& getContainsMonsterType();

    // A random colour of the colour set; false when the set is empty.
    bool init() override;
    virtual bool init(QXBlockType type);
    virtual RowCol getRowCol() const { return rowCol; }
    virtual void setRowCol(RowCol cell) { rowCol = cell; }

    QXBlockType getType() const { return type; }
    QXBlockSkillType getSkill() const { return skill; }
    QXBlockSkillType getTempSkill() const { return tempSkill; }
    bool getIsFrozen() const { return isFrozen; }
    bool getIsSelected() const { return isSelected; }

    engine::Sprite* getPictureSprite() const { return pictureSprite; }
    engine::Sprite* getFrozenSprite() const { return frozenSprite; }
    engine::Armature* getSkillArmature() const { return skillArmature; }

    // Shows the type's picture; the neutral monster also starts its idle animation.
    void setType(QXBlockType type);
    // Joins or leaves the chain being drawn; only colour monsters and diamonds take part.
    void setIsSelected(bool selected);
    // Back to the resting look (not for the neutral monster, whose animation keeps running).
    void rehabilitate();
    // The hint look of a colour monster, until rehabilitate.
    void showTip();
    // Shows or hides the marker of a chain that will create a special monster.
    void showCreateSkillAddition(bool show);

    // The skill fired on elimination. Never set to none here and never changed from horVer.
    void setSkill(QXBlockSkillType skill);
    // The skill the chain preview shows; never changed from horVer, nor on a horVer monster.
    void setTempSkill(QXBlockSkillType skill);
    // Sets both skills without guard and without changing the look.
    void setTrueSkill(QXBlockSkillType skill);
    // Offers the monster's own skill as its temp skill, with setTempSkill's guards.
    void resetTempSkill();
    // Switches the look to the skill armature playing the skill's animation.
    void runSkillAction(QXBlockSkillType skill);

    void setIsFrozen();
    void removeFrozen();

private:
    void initObject();
    // The node that squashes while the monster is selected: the armature for a skill monster.
    engine::Node* selectionNode() const;
    bool buildSkillArmature(QXBlockSkillType skill);
    void showCrossSkillLook(bool armatureIsNew);
    void showPicture(const char* frameName);

    engine::Armature* skillArmature = nullptr;  // child; null until the first skill look
    engine::Sprite* pictureSprite = nullptr;    // child
    engine::Sprite* frozenSprite = nullptr;     // child; null while not frozen
    bool isFrozen = false;
    bool isSelected = false;
    RowCol rowCol;
    QXBlockType type = QXBlockType::red;
    QXBlockSkillType skill = QXBlockSkillType::none;
    QXBlockSkillType tempSkill = QXBlockSkillType::none;

    static std::vector<QXBlockType> containsMonsterType;
};
