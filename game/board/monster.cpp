/*
 * Draws a board piece and keeps its look in step with its type, skill, selection and frozen state.
 * A plain piece shows pictureSprite; once a colour piece gets a skill, an armature takes over and
 * the picture is hidden. setSkill and setTempSkill both lead through runSkillAction, which builds
 * that armature on first use and reuses it later. rehabilitate brings a piece back from selection
 * or a tip to its resting look. The colour set for random pieces is shared by all monsters and
 * must be filled before one is created without a type.
 */
#include "game/board/monster.h"

#include <utility>

#include "engine/base/random.h"
#include "engine/resources/armature.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/sprite_loader.h"
#include "game/board/monster_actions.h"
#include "game/core/resource_names.h"

// Shared by all monsters. Changing it affects later random pieces, not those already made.
std::vector<QXBlockType> Monster::containsMonsterType;

namespace {

// Pieces are drawn at 2/3 of their pictures' size.
constexpr float kPieceScale = 2.0f / 3.0f;

constexpr const char* kPlaceholderPictureFile = "space.png";
constexpr const char* kDiamondSelectedFrame = "diamond_monster_selected.png";
constexpr const char* kFrozenFrame = "monster_frozen.png";
constexpr const char* kCreateSkillMarkerFrame = "monster_create_skill.png";
constexpr const char* kCrossSkillGlowFrame = "monster_diamond_effect.png";

// The effect shown over a hor or ver armature. One animation serves both and is turned for ver.
constexpr const char* kSkillEffectArmature = "gameEffect";
constexpr const char* kSkillEffectAnimation = "horMonsterSkillEffect";
constexpr const char* kHorSkillAnimation = "horSkillAnimation";
constexpr const char* kVerSkillAnimation = "verSkillAnimation";
constexpr const char* kHorVerSkillAnimation = "horVerSkillAnimation";
// The skill armature of each colour, by QXBlockType 0 to 5.
constexpr const char* kColourArmatures[kColourCount] = {
    "redMonster", "blueMonster", "greenMonster", "purpleMonster", "pinkMonster", "yellowMonster",
};

// The effect lies along the row for hor and along the column for ver.
constexpr float kHorEffectRotation = 0;
constexpr float kVerEffectRotation = 90;
constexpr float kEffectTurnSeconds = 0.5f;

// The creation marker is drawn larger than the piece; the cross-skill glow starts a little
// smaller when it replaces an earlier skill look.
constexpr float kCreateSkillMarkerScale = 1.5f;
constexpr float kCrossGlowSmallScale = 0.9f;

const engine::Color3B kWhite{255, 255, 255};

// Armature plays take the animation's own transition time and looping unless a loop is asked.
constexpr int kOwnTransition = -1;
constexpr int kOwnLooping = -1;
constexpr int kLooping = 1;

void play(engine::Armature* armature, const char* animation, int loop = kOwnLooping) {
    armature->getAnimation()->play(animation, kOwnTransition, loop);
}

bool isColour(QXBlockType type) {
    return IsColourBlockType(type);
}

int typeIndex(QXBlockType type) {
    return static_cast<int>(type);
}

// The squash runs about the bottom edge: the anchor moves there and the node is lowered so that
// the picture keeps its place. It needs only the node, which may outlive its monster.
void startSquash(engine::Node* node) {
    // Moving the anchor from the centre to the bottom edge would raise the picture by half its
    // drawn height. For a content height of 90 that is 90 * 2/3 / 2 = 30, so the node goes down by
    // 30.
    node->setAnchorPoint({0.5f, 0});
    node->setPositionY(node->getPositionY() - node->getContentSize().height * kPieceScale / 2);
    node->runAction(makeSquashAction());
}

// Puts back the centre anchor and the height 0 at which both the picture and the armature are
// placed, wherever the squash had got to.
void endSquash(engine::Node* node) {
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPositionY(0);
    node->stopAllActions();
}

}  // namespace

Monster* Monster::create() {
    return engine::createObject<Monster>();
}

Monster* Monster::create(RowCol cell, QXBlockType pieceType) {
    Monster* monster = engine::createObject<Monster>(pieceType);
    // Set after creation, because initObject clears rowCol.
    if (monster) monster->setRowCol(cell);
    return monster;
}

// Draws the type from the shared colour set, so it yields no monster while that set is empty.
Monster* Monster::create(RowCol cell) {
    Monster* monster = engine::createObject<Monster>();
    if (monster) monster->setRowCol(cell);
    return monster;
}

void Monster::setContainsMonsterType(std::vector<QXBlockType> types) {
    containsMonsterType = std::move(types);
}

const std::vector<QXBlockType>& Monster::getContainsMonsterType() {
    return containsMonsterType;
}

bool Monster::init() {
    if (!Node::init()) return false;
    // Without a colour set there is no colour to draw from.
    if (containsMonsterType.empty()) return false;
    // The draw includes its upper bound, so the last index is used and not the size.
    int last = static_cast<int>(containsMonsterType.size()) - 1;
    // Chosen before initObject, which ends by showing the picture of this type.
    type = containsMonsterType[static_cast<std::size_t>(engine::Random::intInRange(0, last))];
    initObject();
    return true;
}

bool Monster::init(QXBlockType pieceType) {
    if (!Node::init()) return false;
    type = pieceType;
    initObject();
    return true;
}

// Used by both init variants, with type already set. The skill armature and the frozen sprite
// start as null and are built when first needed.
void Monster::initObject() {
    rowCol = {};
    skill = QXBlockSkillType::none;
    tempSkill = QXBlockSkillType::none;
    skillArmature = nullptr;
    frozenSprite = nullptr;
    isFrozen = false;
    isSelected = false;
    pictureSprite = engine::Sprite::create();
    pictureSprite->setPosition(0, 0);
    pictureSprite->setScale(kPieceScale);
    addChild(pictureSprite, kPictureZOrder);
    // Comes last because setType works on pictureSprite.
    setType(type);
}

void Monster::showPicture(const char* frameName) {
    engine::setSpriteFrameByName(pictureSprite, frameName);
}

void Monster::setType(QXBlockType pieceType) {
    type = pieceType;
    // A previous neutral look must not keep animating another type's picture.
    pictureSprite->stopActionByTag(kNeutralIdleActionTag);
    // The placeholder is a texture file, not a frame, and the return comes before the picture
    // table is indexed by type.
    if (type == QXBlockType::none) {
        engine::setSpriteTextureFromFile(pictureSprite, kPlaceholderPictureFile);
        return;
    }
    showPicture(blockImageNames[static_cast<std::size_t>(typeIndex(type))]);
    pictureSprite->setAnchorPoint({0.5f, 0.5f});
    if (type == QXBlockType::neutral) {
        engine::Action* idle = makeNeutralIdleAction();
        if (idle) {
            // The tag lets a later setType stop this action alone.
            idle->setTag(kNeutralIdleActionTag);
            pictureSprite->runAction(idle);
        }
    }
}

// Selecting and deselecting both ask here which node to animate.
engine::Node* Monster::selectionNode() const {
    // A skill monster shows its armature, not its hidden picture.
    if (skill != QXBlockSkillType::none && skillArmature) return skillArmature;
    return pictureSprite;
}

void Monster::setIsSelected(bool selected) {
    // Selecting twice would lower the node twice, so a repeated state is ignored.
    if (selected == isSelected) return;
    // Neutral and none pieces can't be selected.
    if (!isColour(type) && type != QXBlockType::diamond) return;
    isSelected = selected;

    // A diamond only changes its picture and does no squash, so there is no anchor to restore.
    if (type == QXBlockType::diamond) {
        if (selected) {
            showPicture(kDiamondSelectedFrame);
        } else {
            showPicture(blockImageNames[static_cast<std::size_t>(typeIndex(type))]);
            rehabilitate();
        }
        return;
    }

    engine::Node* node = selectionNode();
    if (selected) {
        // An armature has no selected picture; it just gets the pop action.
        if (node == pictureSprite) {
            showPicture(blockSelectedImageNames[static_cast<std::size_t>(typeIndex(type))]);
        }
        // startSquash is handed to the action, which can call it with the node alone.
        node->runAction(makeSelectPopAction(startSquash));
        return;
    }
    // Needed besides rehabilitate, which resets scale and colour but neither the anchor nor the
    // position.
    endSquash(node);
    if (node == pictureSprite) {
        showPicture(blockImageNames[static_cast<std::size_t>(typeIndex(type))]);
    }
    rehabilitate();
}

// Returns a piece to rest after a selection or a tip. A neutral is left out, since stopping its
// picture's actions would end its idle animation.
void Monster::rehabilitate() {
    if (type == QXBlockType::neutral) return;
    // The tip pulse runs on the monster itself and the other actions on the picture, so both are
    // stopped. Scale and colour are then set outright, because a stopped action leaves them at
    // their current value.
    stopAllActions();
    setColor(kWhite);
    setScale(1);
    pictureSprite->stopAllActions();
    pictureSprite->setColor(kWhite);
    pictureSprite->setScale(kPieceScale);
    if (isColour(type)) showPicture(blockImageNames[static_cast<std::size_t>(typeIndex(type))]);
    // The armature gets the same resting scale and colour as the picture.
    if (skillArmature) {
        skillArmature->setScale(kPieceScale);
        skillArmature->setColor(kWhite);
    }
    resetTempSkill();
}

// The picture changes while the pulse runs on the whole monster; rehabilitate undoes both.
void Monster::showTip() {
    if (!isColour(type)) return;
    showPicture(blockTipImageNames[static_cast<std::size_t>(typeIndex(type))]);
    runAction(makeTipPulseAction());
}

// Can be called repeatedly: the marker is found by its tag, so showing it again adds no second one
// and hiding it without a marker does nothing.
void Monster::showCreateSkillAddition(bool show) {
    if (engine::Node* marker = pictureSprite->getChildByTag(kCreateSkillMarkerTag)) {
        if (!show) pictureSprite->removeChild(marker, true);
        return;
    }
    if (!show) return;
    engine::Sprite* marker = engine::createSpriteFromFrameName(kCreateSkillMarkerFrame);
    // Without the frame the piece simply goes unmarked.
    if (!marker) return;
    marker->setScale(kCreateSkillMarkerScale);
    // Half the content size puts the marker at the middle of the picture. As a child of the
    // picture it also shrinks with its 2/3 scale, so 1.5 brings it to its own full size.
    engine::Size size = pictureSprite->getContentSize();
    marker->setPosition(size.width / 2, size.height / 2);
    marker->runAction(makeMarkerSpinAction());
    pictureSprite->addChild(marker, kCreateSkillMarkerZOrder, kCreateSkillMarkerTag);
}

// Skills aren't merged here: giving ver to a hor monster makes it ver. horVer is final, and none
// can't take a skill away.
void Monster::setSkill(QXBlockSkillType newSkill) {
    if (newSkill == QXBlockSkillType::none || newSkill == skill ||
        skill == QXBlockSkillType::horVer) {
        return;
    }
    skill = newSkill;
    runSkillAction(newSkill);
}

// Changes the look and what firingSkill returns, but leaves the own skill alone. A monster that
// owns horVer takes no temporary skill.
void Monster::setTempSkill(QXBlockSkillType newSkill) {
    if (newSkill == QXBlockSkillType::none || newSkill == tempSkill ||
        tempSkill == QXBlockSkillType::horVer || skill == QXBlockSkillType::horVer) {
        return;
    }
    tempSkill = newSkill;
    runSkillAction(newSkill);
}

// Sets both skills without the checks of the other setters and without touching the look, so none
// is accepted here too.
void Monster::setTrueSkill(QXBlockSkillType newSkill) {
    skill = newSkill;
    tempSkill = newSkill;
}

void Monster::resetTempSkill() {
    // A monster with skill hor and a temporary ver goes back to hor, look included.
    setTempSkill(skill);
}

// Needs a colour type, as the armature table holds just the six colours; runSkillAction checks
// this first.
bool Monster::buildSkillArmature(QXBlockSkillType newSkill) {
    skillArmature = engine::Armature::create(kColourArmatures[typeIndex(type)]);
    // skillArmature stays null here, so the next skill tries again.
    if (!skillArmature) return false;
    skillArmature->setPosition(0, 0);
    skillArmature->setScale(kPieceScale);
    addChild(skillArmature, kSkillArmatureZOrder);

    // The effect is optional; without it the armature still plays.
    if (engine::Armature* effect = engine::Armature::create(kSkillEffectArmature)) {
        play(effect, kSkillEffectAnimation, kLooping);
        effect->setTag(kSkillEffectTag);
        effect->setPosition(0, 0);
        skillArmature->addChild(effect);
        // Set at once, as a new armature has no earlier direction to turn from.
        effect->setRotation(newSkill == QXBlockSkillType::ver ? kVerEffectRotation
                                                              : kHorEffectRotation);
    }
    return true;
}

void Monster::runSkillAction(QXBlockSkillType newSkill) {
    // Only colour monsters have skill armatures; another piece given a skill by its level keeps
    // its picture and still fires the skill.
    if (!isColour(type) || newSkill == QXBlockSkillType::none) return;

    bool armatureIsNew = false;
    // Stays null for a new armature, whose effect already lies the right way. Only an effect from
    // an earlier skill is turned.
    engine::Node* effect = nullptr;
    if (!skillArmature) {
        // Leaves before the picture is hidden, so a monster without an armature stays visible.
        if (!buildSkillArmature(newSkill)) return;
        armatureIsNew = true;
    } else {
        effect = skillArmature->getChildByTag(kSkillEffectTag);
        // Ends a turn still running, so that two turns don't pull the effect different ways.
        if (effect) effect->stopAllActions();
    }
    // From now on the armature is the monster's look.
    pictureSprite->setVisible(false);

    switch (newSkill) {
        case QXBlockSkillType::hor:
            if (effect)
                effect->runAction(makeEffectTurnAction(kEffectTurnSeconds, kHorEffectRotation));
            play(skillArmature, kHorSkillAnimation);
            break;
        case QXBlockSkillType::ver:
            if (effect)
                effect->runAction(makeEffectTurnAction(kEffectTurnSeconds, kVerEffectRotation));
            play(skillArmature, kVerSkillAnimation);
            break;
        // This is horVer, as none has already returned above.
        default:
            showCrossSkillLook(armatureIsNew);
            break;
    }
}

// Replaces the line effect with a glow. The effect is removed even from an armature built a moment
// ago, because buildSkillArmature adds it for every skill.
void Monster::showCrossSkillLook(bool armatureIsNew) {
    play(skillArmature, kHorVerSkillAnimation);
    skillArmature->removeChildByTag(kSkillEffectTag, true);
    engine::Sprite* glow = engine::createSpriteFromFrameName(kCrossSkillGlowFrame);
    if (!glow) return;
    // A new armature starts its glow at full size, one that showed hor or ver before at 0.9.
    glow->setScale(armatureIsNew ? 1.0f : kCrossGlowSmallScale);
    glow->runAction(makeCrossGlowAction());
    skillArmature->addChild(glow);
}

// The flag is set even when the frame is missing. The null sprite then lets a later call try
// again, while an existing one is kept and not doubled.
void Monster::setIsFrozen() {
    isFrozen = true;
    if (frozenSprite) return;
    frozenSprite = engine::createSpriteFromFrameName(kFrozenFrame);
    if (!frozenSprite) return;
    frozenSprite->setScale(kPieceScale);
    addChild(frozenSprite, kFrozenZOrder);
}

void Monster::removeFrozen() {
    isFrozen = false;
    if (!frozenSprite) return;
    removeChild(frozenSprite, true);
    // Cleared so that the removed sprite is not used again and a new freeze builds its own.
    frozenSprite = nullptr;
}
