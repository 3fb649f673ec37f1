/*
 * Drives single monsters through their setters and through stepped time, then reads back the
 * frames, scales, anchors and running actions that result. A piece is drawn either by its picture
 * sprite or, once it has a skill look, by an armature that hides the picture, so the helpers below
 * find the armature's parts and report what it plays. Selection acts on whichever of the two is
 * showing, while the hint scales the monster node itself. The skill tests are tables of offers run
 * through the setters' guards. Time matters throughout: a check made straight after a call sees
 * the starting state, a later one the animated state.
 */
#include "game/board/monster.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/resources/sprite_frame_cache.h"
#include "game/board/board_grid.h"
#include "game/core/resource_names.h"
#include "tests/game_board/board_fixture.h"

namespace {

using board_testing::BoardTest;
using board_testing::kFrameStep;

constexpr float kRestScale = 2.0f / 3.0f;
// How far a squash moves a node down: half its height drawn at 2/3, so that its bottom edge
// stays where it was.
float squashDrop(const engine::Node* node) {
    // Moving the anchor from the centre to the bottom edge would lift the drawn node by this
    // amount, so the position has to come down by the same. A node 90 high is drawn 60 high and
    // drops by 30.
    return node->getContentSize().height * kRestScale / 2;
}

const char* baseFrame(QXBlockType type) {
    // The type's numeric value is the index, so the image names must stand in the same order as
    // the enumerators.
    return blockImageNames[static_cast<std::size_t>(type)];
}

// The glow sprite of the cross-skill look, if the armature holds one.
engine::Sprite* crossGlow(const Monster* monster) {
    engine::Node* armature = monster->getSkillArmature();
    if (!armature) return nullptr;
    for (engine::Node* child : armature->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // The glow is recognised by the frame it shows, and the first match is returned. If the
        // glow's picture changes, this name must follow, or the skill table will find no glow.
        if (sprite && BoardTest::shows(sprite, "monster_diamond_effect.png")) return sprite;
    }
    return nullptr;
}

engine::Node* skillEffect(const Monster* monster) {
    engine::Node* armature = monster->getSkillArmature();
    return armature ? armature->getChildByTag(Monster::kSkillEffectTag) : nullptr;
}

// The animation the skill armature plays, "" without an armature.
std::string playing(const Monster* monster) {
    const engine::Armature* armature = monster->getSkillArmature();
    // The empty string stands for no armature, which lets the tables below compare names without a
    // null check.
    return armature ? armature->getAnimation()->getCurrentAnimationName() : std::string();
}

// --- Creation ----------------------------------------------------------------------------------

TEST_F(BoardTest, RandomMonstersDrawFromTheColourSetWithTheSeededSource) {
    Monster::setContainsMonsterType({QXBlockType::green, QXBlockType::pink});
    // Every run of this lambda takes 40 values from the shared random source, so the two runs
    // agree only because the seed is set again directly before each. Forty draws are ample to meet
    // both colours.
    auto draw = [this] {
        std::vector<QXBlockType> types;
        for (int i = 0; i < 40; ++i) types.push_back(Monster::create({1, 2})->getType());
        return types;
    };
    engine::Random::seed(11);
    std::vector<QXBlockType> first = draw();
    engine::Random::seed(11);
    EXPECT_EQ(draw(), first);
    std::set<QXBlockType> seen(first.begin(), first.end());
    EXPECT_EQ(seen, (std::set<QXBlockType>{QXBlockType::green, QXBlockType::pink}));

    Monster* monster = Monster::create({1, 2});
    EXPECT_EQ(monster->getRowCol(), (RowCol{1, 2}));
    EXPECT_TRUE(shows(monster->getPictureSprite(), baseFrame(monster->getType())));
    // The picture carries the 2/3 scale and the monster node stays at 1, which is why later checks
    // expect 2/3 on pictures and armatures but 1 on a resting monster.
    EXPECT_FLOAT_EQ(monster->getPictureSprite()->getScale(), kRestScale);
}

TEST_F(BoardTest, WithoutAColourSetNoRandomMonsterIsMade) {
    // The colour set is static and shared by all monsters. With nothing to draw from, both random
    // forms of create return null, so callers must be ready for that; a piece with a given type
    // does not need the set.
    Monster::setContainsMonsterType({});
    EXPECT_EQ(Monster::create({0, 0}), nullptr);
    EXPECT_EQ(Monster::create(), nullptr);
    EXPECT_NE(Monster::create({0, 0}, QXBlockType::stone), nullptr);
}

TEST_F(BoardTest, ThePlaceholderShowsTheEmptyPictureFile) {
    Monster* placeholder = addMonster({0, 0}, QXBlockType::none);
    engine::Texture* texture = placeholder->getPictureSprite()->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->path().ends_with("space.png"));
    // The placeholder is textured straight from a file, not from the sprite sheet, so it has no
    // frame and cannot be checked with a frame name as the other pieces are.
    EXPECT_EQ(placeholder->getPictureSprite()->getSpriteFrame(), nullptr);
}

// --- Selection ---------------------------------------------------------------------------------

TEST_F(BoardTest, OnlyColourAndDiamondMonstersCanBeSelected) {
    struct Row {
        QXBlockType type;
        bool selectable;
        const char* selectedFrame;  // nullptr: the picture does not change
    };
    const Row rows[] = {
        {QXBlockType::red, true, "red_monster_selected.png"},
        {QXBlockType::yellow, true, "yellow_monster_selected.png"},
        {QXBlockType::diamond, true, "diamond_monster_selected.png"},
        {QXBlockType::neutral, false, nullptr},
        {QXBlockType::stone, false, nullptr},
        {QXBlockType::none, false, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        Monster* monster = addMonster({0, 0}, row.type);
        engine::Sprite* picture = monster->getPictureSprite();
        const engine::SpriteFrame* before = picture->getSpriteFrame();
        // The number before selection is the yardstick because it is not 0 for every type: the
        // neutral monster's picture already runs its idle animation.
        int actionsBefore = picture->getNumberOfRunningActions();

        monster->setIsSelected(true);
        EXPECT_EQ(monster->getIsSelected(), row.selectable);
        if (row.selectedFrame) {
            EXPECT_TRUE(shows(picture, row.selectedFrame));
        } else {
            EXPECT_EQ(picture->getSpriteFrame(), before);
            EXPECT_EQ(picture->getNumberOfRunningActions(), actionsBefore);
        }
        // Selecting again changes nothing.
        int actionsSelected = picture->getNumberOfRunningActions();
        // The second call must be a no-op, otherwise a repeated touch on the same piece would
        // stack another pop on the first.
        monster->setIsSelected(true);
        EXPECT_EQ(picture->getNumberOfRunningActions(), actionsSelected);

        // Half a second is longer than the 0.3 s pop, so the squash has begun and moved the anchor
        // and the position. Deselecting now has something to undo.
        stepSeconds(0.5f);
        monster->setIsSelected(false);
        EXPECT_FALSE(monster->getIsSelected());
        // The neutral monster's picture belongs to its idle animation.
        if (row.type != QXBlockType::none && row.type != QXBlockType::neutral) {
            // The placeholder is left out as well, since it has no sprite frame to compare.
            EXPECT_TRUE(shows(picture, baseFrame(row.type)));
        }
        EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        EXPECT_FLOAT_EQ(picture->getPositionY(), 0);
        // For the neutral monster this means that its one idle action survived; for the others,
        // that the selection's actions are gone.
        EXPECT_EQ(picture->getNumberOfRunningActions(), actionsBefore);
    }
}

TEST_F(BoardTest, ASelectedMonsterPopsThenSquashesAboutItsBottomEdgeUntilDeselected) {
    Monster* monster = addMonster({0, 0}, QXBlockType::blue);
    engine::Sprite* picture = monster->getPictureSprite();
    monster->setIsSelected(true);

    stepSeconds(0.15f);
    // The pop is at its peak here: 2/3 x 1.1 = 0.7333. It still grows about the centre, so the
    // anchor has not moved.
    EXPECT_NEAR(picture->getScaleX(), 0.7333333f, 1e-4);
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    stepSeconds(0.15f);
    EXPECT_NEAR(picture->getScaleX(), kRestScale, 1e-4);
    // At 0.3 s the pop is over and the scale is back at 2/3. Only now does the anchor go to the
    // bottom edge, with the matching drop in position, so the picture does not jump.
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_NEAR(picture->getPositionY(), -squashDrop(picture), 1e-4);

    stepSeconds(0.5f);
    // The squash widens while it flattens: 2/3 x 1.05 = 0.7 across and 2/3 x 0.95 = 0.6333 up.
    // Half a second later the two values have changed places.
    EXPECT_NEAR(picture->getScaleX(), 0.7f, 1e-3);
    EXPECT_NEAR(picture->getScaleY(), 0.6333333f, 1e-3);
    stepSeconds(0.5f);
    EXPECT_NEAR(picture->getScaleX(), 0.6333333f, 1e-3);
    EXPECT_NEAR(picture->getScaleY(), 0.7f, 1e-3);
    stepSeconds(2.0f);
    EXPECT_EQ(picture->getNumberOfRunningActions(), 1);  // the squash goes on

    // Deselecting must put back everything the squash altered: anchor, position, both scales and
    // the frame. Stopping the action alone would leave the piece stuck in a half-squashed shape.
    monster->setIsSelected(false);
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(picture->getPositionY(), 0);
    EXPECT_FLOAT_EQ(picture->getScaleX(), kRestScale);
    EXPECT_FLOAT_EQ(picture->getScaleY(), kRestScale);
    EXPECT_EQ(picture->getNumberOfRunningActions(), 0);
    EXPECT_TRUE(shows(picture, "blue_monster.png"));
    // A further second shows that nothing was left pending that would start scaling again.
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(picture->getScaleX(), kRestScale);
}

TEST_F(BoardTest, DeselectingDuringThePopLeavesNoSquashBehind) {
    Monster* monster = addMonster({0, 0}, QXBlockType::red);
    engine::Sprite* picture = monster->getPictureSprite();
    monster->setIsSelected(true);
    // At 0.1 s the pop is still running and the squash has not started. The later start has to be
    // cancelled too; the full second after deselecting would bring it to light.
    stepSeconds(0.1f);
    monster->setIsSelected(false);
    stepSeconds(1.0f);
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(picture->getPositionY(), 0);
    EXPECT_FLOAT_EQ(picture->getScaleX(), kRestScale);
}

TEST_F(BoardTest, ASkillMonsterSquashesItsArmatureNotItsHiddenPicture) {
    Monster* monster = addMonster({0, 0}, QXBlockType::green);
    // The skill look must exist before the selection, because the selection acts on the armature
    // only when there is one.
    monster->setSkill(QXBlockSkillType::hor);
    engine::Armature* armature = monster->getSkillArmature();
    ASSERT_NE(armature, nullptr);
    engine::Sprite* picture = monster->getPictureSprite();

    monster->setIsSelected(true);
    // The armature follows the same timing as a picture: at 0.3 s the pop has ended and the anchor
    // is at the bottom edge. The drop uses the armature's own height, not the picture's.
    stepSeconds(0.3f);
    EXPECT_EQ(armature->getAnchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_NEAR(armature->getPositionY(), -squashDrop(armature), 1e-4);
    EXPECT_EQ(armature->getNumberOfRunningActions(), 1);
    EXPECT_EQ(picture->getNumberOfRunningActions(), 0);
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // The hidden picture keeps its plain frame and is neither scaled nor given an action, so it
    // needs no repair when the monster is deselected.
    EXPECT_TRUE(shows(picture, "green_monster.png"));

    monster->setIsSelected(false);
    EXPECT_EQ(armature->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(armature->getPositionY(), 0);
    EXPECT_EQ(armature->getNumberOfRunningActions(), 0);
    EXPECT_FLOAT_EQ(armature->getScaleX(), kRestScale);
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(playing(monster), "horSkillAnimation");
    // Stopping the squash leaves the armature's own animation playing.
    float before = armature->getAnimation()->getCurrentTime();
    // The skill animation keeps its own clock, apart from the node's actions. Stopping the actions
    // must not halt it, so its time has to differ a quarter of a second later.
    stepSeconds(0.25f);
    EXPECT_NE(armature->getAnimation()->getCurrentTime(), before);
}

// --- Rest, hint and creation marker --------------------------------------------------------------

TEST_F(BoardTest, TheHintPulsesAColourMonsterUntilItRests) {
    Monster* monster = addMonster({0, 0}, QXBlockType::purple);
    monster->showTip();
    EXPECT_TRUE(shows(monster->getPictureSprite(), "purple_monster_tip.png"));
    stepSeconds(0.5f);
    // The hint scales the monster node, whose resting scale is 1, so it swings between 1.1 and 0.9
    // and takes along whatever the node holds. The picture only changes its frame.
    EXPECT_NEAR(monster->getScale(), 1.1f, 1e-3);
    stepSeconds(0.5f);
    EXPECT_NEAR(monster->getScale(), 0.9f, 1e-3);

    // The tint is set by hand so that there is a colour to restore; the hint itself is not what
    // changes it.
    monster->setColor({40, 50, 60});
    // Going to rest has to clear four things at once: the running pulse, the scale, the tint and
    // the hint frame.
    monster->rehabilitate();
    EXPECT_EQ(monster->getNumberOfRunningActions(), 0);
    EXPECT_FLOAT_EQ(monster->getScale(), 1);
    EXPECT_EQ(monster->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_TRUE(shows(monster->getPictureSprite(), "purple_monster.png"));
}

TEST_F(BoardTest, TheHintLeavesOtherPiecesAlone) {
    // These types have no hint picture to switch to, so the call must leave both the actions and
    // the frame as they were.
    for (QXBlockType type : {QXBlockType::diamond, QXBlockType::stone, QXBlockType::neutral}) {
        Monster* monster = addMonster({0, 0}, type);
        monster->showTip();
        EXPECT_EQ(monster->getNumberOfRunningActions(), 0);
        EXPECT_TRUE(shows(monster->getPictureSprite(), baseFrame(type)));
    }
}

TEST_F(BoardTest, TheNeutralMonsterAnimatesForeverAndKeepsDoingSoAtRest) {
    Monster* neutral = addMonster({0, 0}, QXBlockType::neutral);
    engine::Sprite* picture = neutral->getPictureSprite();
    // The picture shows the animation's first frame once time has been stepped, so one frame is
    // run before looking.
    stepSeconds(kFrameStep);
    EXPECT_TRUE(shows(picture, "monster_neutral_action_1.png"));
    stepSeconds(0.1f);
    EXPECT_TRUE(shows(picture, "monster_neutral_action_2.png"));
    stepSeconds(0.7f);  // 0.8 s plus a frame: the first frame again, then the pause
    EXPECT_TRUE(shows(picture, "monster_neutral_action_1.png"));
    // The waits add up to 2.7 s plus the first frame step, which is still within the pause that
    // follows the round.
    stepSeconds(1.9f);
    EXPECT_TRUE(shows(picture, "monster_neutral_action_1.png"));

    // Neither call may restart the idle animation. Restarted here, it would be 0.3 s into a round
    // at the next check and already past its second frame, which begins 0.1 s into a round.
    neutral->rehabilitate();
    neutral->setIsSelected(true);
    EXPECT_FALSE(neutral->getIsSelected());
    stepSeconds(0.3f);  // 3.0 s: the second round shows its second frame
    EXPECT_TRUE(shows(picture, "monster_neutral_action_2.png"));
    EXPECT_EQ(picture->getNumberOfRunningActions(), 1);
}

TEST_F(BoardTest, RetypingANeutralMonsterEndsItsAnimation) {
    Monster* monster = addMonster({0, 0}, QXBlockType::neutral);
    monster->setType(QXBlockType::red);
    // An idle animation that was still running would have put one of its own frames back by now,
    // so the red frame has to be checked after a wait and not at once.
    stepSeconds(0.5f);
    EXPECT_TRUE(shows(monster->getPictureSprite(), "red_monster.png"));
    EXPECT_EQ(monster->getPictureSprite()->getNumberOfRunningActions(), 0);
}

TEST_F(BoardTest, TheCreationMarkerIsAddedOnceAndSpinsBehindThePicture) {
    Monster* monster = addMonster({0, 0}, QXBlockType::red);
    engine::Sprite* picture = monster->getPictureSprite();
    // Switching the marker off when there is none is allowed and adds nothing.
    monster->showCreateSkillAddition(false);
    EXPECT_EQ(picture->getChildrenCount(), 0u);

    monster->showCreateSkillAddition(true);
    // The repeated call must find the marker already there by its tag; otherwise a second one
    // would spin on top of it and a single removal would leave one behind.
    monster->showCreateSkillAddition(true);
    ASSERT_EQ(picture->getChildrenCount(), 1u);
    engine::Node* marker = picture->getChildByTag(Monster::kCreateSkillMarkerTag);
    ASSERT_NE(marker, nullptr);
    // The negative order puts the marker behind the picture although it is the picture's child.
    EXPECT_EQ(marker->getLocalZOrder(), -1);
    // As a child it also takes on the picture's 2/3 scale, so 1.5 here means it is drawn at 1.5 x
    // 2/3 = 1, its full size.
    EXPECT_FLOAT_EQ(marker->getScale(), 1.5f);
    const engine::Size size = picture->getContentSize();
    // A child's position counts from the lower left corner of its parent's content, so the centre
    // is half the size and not (0, 0).
    EXPECT_EQ(marker->getPosition(), engine::Vec2(size.width / 2, size.height / 2)) << "centred";
    stepSeconds(1.0f);
    // One second gives half a turn, so a full turn takes two.
    EXPECT_NEAR(marker->getRotation(), 180, 1e-2);

    monster->showCreateSkillAddition(false);
    EXPECT_EQ(picture->getChildByTag(Monster::kCreateSkillMarkerTag), nullptr);
}

// --- Frozen overlay ------------------------------------------------------------------------------

TEST_F(BoardTest, TheFrozenOverlayIsAddedOnceAndANewOneAfterAThaw) {
    Monster* monster = addMonster({0, 0}, QXBlockType::red);
    monster->setIsFrozen();
    engine::Sprite* overlay = monster->getFrozenSprite();
    ASSERT_NE(overlay, nullptr);
    // Freezing twice must keep the same overlay object; a second one would stay on the piece after
    // the thaw.
    monster->setIsFrozen();
    EXPECT_EQ(monster->getFrozenSprite(), overlay);
    // The two children are the picture and the overlay. Since the overlay hangs on the monster and
    // not on the picture, it needs the 2/3 scale of its own that is checked below.
    EXPECT_EQ(monster->getChildrenCount(), 2u);
    EXPECT_EQ(overlay->getLocalZOrder(), Monster::kFrozenZOrder);
    EXPECT_FLOAT_EQ(overlay->getScale(), kRestScale);
    EXPECT_TRUE(shows(overlay, "monster_frozen.png"));
    EXPECT_TRUE(monster->getIsFrozen());

    monster->removeFrozen();
    EXPECT_FALSE(monster->getIsFrozen());
    EXPECT_EQ(monster->getFrozenSprite(), nullptr);
    EXPECT_EQ(monster->getChildrenCount(), 1u);
    // Thawing a piece that is not frozen does nothing and, above all, must not take the picture
    // away.
    monster->removeFrozen();
    EXPECT_EQ(monster->getChildrenCount(), 1u);

    // Freezing again after a thaw has to build a new overlay, so the thaw must really forget the
    // old one instead of keeping a pointer that blocks this.
    monster->setIsFrozen();
    EXPECT_NE(monster->getFrozenSprite(), nullptr);
    EXPECT_EQ(monster->getChildrenCount(), 2u);
}

// --- Skills --------------------------------------------------------------------------------------

struct SkillRow {
    // One offer is described from left to right: the skill set first, the one offered next, the
    // one the monster should end up with, and then how that should look half a second later.
    QXBlockSkillType initial;
    QXBlockSkillType offered;
    QXBlockSkillType expected;
    const char* animation;  // "" when no armature is shown
    bool effect;            // the rotating effect is there
    float effectRotation;   // after its turn
    bool glow;
    float glowScale;  // of a glow this offer added; 0 when it added none
};

TEST_F(BoardTest, SetSkillFollowsItsGuards) {
    using S = QXBlockSkillType;
    // The guards form a ranking. An offer of none never takes a skill away, hor and ver replace
    // each other, and horVer replaces both but is not replaced by them: {horVer, hor} stays horVer
    // and keeps its glow. A glow begins at scale 1.0 on a plain monster and at 0.9 when a line
    // skill is raised to horVer.
    const SkillRow rows[] = {
        {S::none, S::none, S::none, "", false, 0, false, 0},
        {S::none, S::hor, S::hor, "horSkillAnimation", true, 0, false, 0},
        {S::none, S::ver, S::ver, "verSkillAnimation", true, 90, false, 0},
        {S::none, S::horVer, S::horVer, "horVerSkillAnimation", false, 0, true, 1.0f},
        {S::hor, S::hor, S::hor, "horSkillAnimation", true, 0, false, 0},
        {S::hor, S::none, S::hor, "horSkillAnimation", true, 0, false, 0},
        {S::hor, S::ver, S::ver, "verSkillAnimation", true, 90, false, 0},
        {S::ver, S::hor, S::hor, "horSkillAnimation", true, 0, false, 0},
        {S::hor, S::horVer, S::horVer, "horVerSkillAnimation", false, 0, true, 0.9f},
        {S::horVer, S::hor, S::horVer, "horVerSkillAnimation", false, 0, true, 0},
        {S::horVer, S::ver, S::horVer, "horVerSkillAnimation", false, 0, true, 0},
    };
    for (const SkillRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "skill " << static_cast<int>(row.initial) << " offered "
                                        << static_cast<int>(row.offered));
        Monster* monster = addMonster({0, 0}, QXBlockType::red);
        monster->setSkill(row.initial);
        // The first skill's animation and effect get time to run, so the offer meets a monster in
        // mid-animation and not a freshly made one.
        stepSeconds(0.5f);
        engine::Sprite* oldGlow = crossGlow(monster);
        monster->setSkill(row.offered);
        engine::Sprite* glow = crossGlow(monster);
        // A different pointer means that the offer added a glow, and its scale must be read now,
        // before the pulse changes it. The same pointer covers both no glow at all and an old glow
        // left alone, for which the table says 0.
        if (glow != oldGlow) {
            EXPECT_FLOAT_EQ(glow->getScale(), row.glowScale);
        } else {
            EXPECT_EQ(row.glowScale, 0);
        }
        // The ver effect needs this time to finish its turn to 90 degrees; checked at once, it
        // could still be on the way.
        stepSeconds(0.5f);

        EXPECT_EQ(monster->getSkill(), row.expected);
        // A real skill does not fill in the preview: the temp skill stays none until it is offered
        // on its own.
        EXPECT_EQ(monster->getTempSkill(), QXBlockSkillType::none);
        EXPECT_EQ(playing(monster), row.animation);
        // Picture and armature exclude each other, so the picture must be visible exactly when the
        // row expects no animation.
        EXPECT_EQ(monster->getPictureSprite()->isVisible(), *row.animation == '\0');
        engine::Node* effect = skillEffect(monster);
        EXPECT_EQ(effect != nullptr, row.effect);
        if (effect) {
            EXPECT_NEAR(effect->getRotation(), row.effectRotation, 1e-3);
            auto* effectArmature = dynamic_cast<engine::Armature*>(effect);
            ASSERT_NE(effectArmature, nullptr);
            // The ver skill has no effect animation of its own. It uses the hor effect turned by
            // 90 degrees, so this one name is right for both line skills.
            EXPECT_EQ(effectArmature->getAnimation()->getCurrentAnimationName(),
                      "horMonsterSkillEffect");
            EXPECT_TRUE(effectArmature->getAnimation()->isLooping());
        }
        EXPECT_EQ(glow != nullptr, row.glow);
        if (monster->getSkillArmature()) {
            EXPECT_EQ(monster->getSkillArmature()->getLocalZOrder(), Monster::kSkillArmatureZOrder);
            EXPECT_FLOAT_EQ(monster->getSkillArmature()->getScale(), kRestScale);
        }
    }
}

TEST_F(BoardTest, TheCrossGlowPulsesWhileFading) {
    Monster* monster = addMonster({0, 0}, QXBlockType::red);
    monster->setSkill(QXBlockSkillType::horVer);
    engine::Sprite* glow = crossGlow(monster);
    ASSERT_NE(glow, nullptr);
    // The two checks catch the turning points of the pulse: largest and faintest after half a
    // second, smallest and fully opaque after a whole one.
    stepSeconds(0.5f);
    EXPECT_NEAR(glow->getScale(), 1.1f, 1e-3);
    EXPECT_NEAR(glow->getOpacity(), 100, 1);
    stepSeconds(0.5f);
    EXPECT_NEAR(glow->getScale(), 0.9f, 1e-3);
    EXPECT_NEAR(glow->getOpacity(), 255, 1);
}

// Here the look belongs to the preview while the monster's own skill must stay as it was, so both
// are compared after the offer.
struct TempSkillRow {
    QXBlockSkillType skill;
    QXBlockSkillType tempBefore;
    QXBlockSkillType offered;
    QXBlockSkillType expected;
    const char* animation;
};

TEST_F(BoardTest, SetTempSkillFollowsItsGuards) {
    using S = QXBlockSkillType;
    // The same ranking holds, but the monster's own skill counts as well as the preview already
    // set. In the last row the own horVer refuses hor, so the preview stays none and the horVer
    // look remains. In the row before it, an own hor lets ver through, although only as a preview.
    const TempSkillRow rows[] = {
        {S::none, S::none, S::none, S::none, ""},
        {S::none, S::none, S::hor, S::hor, "horSkillAnimation"},
        {S::none, S::hor, S::hor, S::hor, "horSkillAnimation"},
        {S::none, S::hor, S::ver, S::ver, "verSkillAnimation"},
        {S::none, S::ver, S::horVer, S::horVer, "horVerSkillAnimation"},
        {S::none, S::horVer, S::ver, S::horVer, "horVerSkillAnimation"},
        {S::hor, S::none, S::ver, S::ver, "verSkillAnimation"},
        {S::horVer, S::none, S::hor, S::none, "horVerSkillAnimation"},
    };
    for (const TempSkillRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "skill " << static_cast<int>(row.skill) << " temp "
                                        << static_cast<int>(row.tempBefore) << " offered "
                                        << static_cast<int>(row.offered));
        Monster* monster = addMonster({0, 0}, QXBlockType::red);
        monster->setSkill(row.skill);
        // The earlier preview goes through the same guards as the offer, so a row may only name
        // one that the monster's own skill would accept.
        monster->setTempSkill(row.tempBefore);
        monster->setTempSkill(row.offered);
        EXPECT_EQ(monster->getTempSkill(), row.expected);
        EXPECT_EQ(monster->getSkill(), row.skill);
        EXPECT_EQ(playing(monster), row.animation);
    }
}

TEST_F(BoardTest, ResettingTheTempSkillOffersTheMonstersOwnSkill) {
    using S = QXBlockSkillType;
    // No skill of its own: the previewed temp skill and its look stay.
    Monster* plain = addMonster({0, 0}, QXBlockType::red);
    plain->setTempSkill(S::ver);
    // The reset offers the own skill through the usual guards rather than clearing the preview.
    // With none as the own skill the offer is ignored, so the ver preview stays.
    plain->resetTempSkill();
    EXPECT_EQ(plain->getTempSkill(), S::ver);
    EXPECT_EQ(playing(plain), "verSkillAnimation");

    // A hor monster previewed as ver goes back to hor.
    Monster* line = addMonster({0, 0}, QXBlockType::red);
    line->setSkill(S::hor);
    line->setTempSkill(S::ver);
    line->resetTempSkill();
    // After the reset the temp skill is hor and not none: it now repeats the monster's own skill,
    // and the armature plays that again.
    EXPECT_EQ(line->getTempSkill(), S::hor);
    EXPECT_EQ(playing(line), "horSkillAnimation");

    // A horVer preview is kept.
    line->setTempSkill(S::horVer);
    // Going to rest resets the preview in the same way. The own hor is offered against a horVer
    // preview and loses, so both the value and the look stay.
    line->rehabilitate();
    EXPECT_EQ(line->getTempSkill(), S::horVer);
    EXPECT_EQ(playing(line), "horVerSkillAnimation");
}

TEST_F(BoardTest, SetTrueSkillSetsBothWithoutChangingTheLook) {
    Monster* monster = addMonster({0, 0}, QXBlockType::red);
    monster->setSkill(QXBlockSkillType::horVer);
    // Unlike the other two setters, this one has no guards: it can lower horVer to none. The
    // armature is left as it is, so until the look is changed elsewhere the piece shows a skill
    // that it no longer has.
    monster->setTrueSkill(QXBlockSkillType::none);
    EXPECT_EQ(monster->getSkill(), QXBlockSkillType::none);
    EXPECT_EQ(monster->getTempSkill(), QXBlockSkillType::none);
    EXPECT_EQ(playing(monster), "horVerSkillAnimation");
    EXPECT_FALSE(monster->getPictureSprite()->isVisible());

    // Both values are written together, and again the armature goes on playing the horVer
    // animation.
    monster->setTrueSkill(QXBlockSkillType::hor);
    EXPECT_EQ(monster->getSkill(), QXBlockSkillType::hor);
    EXPECT_EQ(monster->getTempSkill(), QXBlockSkillType::hor);
    EXPECT_EQ(playing(monster), "horVerSkillAnimation");
}

TEST_F(BoardTest, APieceWithoutArmatureKeepsItsPictureButStillCarriesTheSkill) {
    Monster* stone = addMonster({0, 0}, QXBlockType::stone);
    // There is no armature for this type, so the picture must not be hidden, or the piece would
    // vanish. The skill value is stored all the same, and code that reads it must not take an
    // armature for granted.
    stone->setSkill(QXBlockSkillType::ver);
    EXPECT_EQ(stone->getSkill(), QXBlockSkillType::ver);
    EXPECT_EQ(stone->getSkillArmature(), nullptr);
    EXPECT_TRUE(stone->getPictureSprite()->isVisible());
}

// --- Missing pictures ----------------------------------------------------------------------------

TEST_F(BoardTest, MissingPicturesLeaveAWorkingPiece) {
    // The cache is emptied before the monster is made, so creation and every later change of
    // picture have to cope with a missing frame.
    engine::SpriteFrameCache::instance().removeAllSpriteFrames();
    Monster* monster = addMonster({0, 0}, QXBlockType::red);
    ASSERT_NE(monster, nullptr);
    monster->setIsFrozen();
    monster->showCreateSkillAddition(true);
    monster->setIsSelected(true);
    monster->showTip();
    stepSeconds(0.5f);
    monster->setIsSelected(false);
    EXPECT_TRUE(monster->getIsFrozen());
    // Being frozen is a state of its own and not just the presence of an overlay: without the
    // picture the monster is frozen and the sprite is null. Code that uses the sprite has to check
    // it separately.
    EXPECT_EQ(monster->getFrozenSprite(), nullptr);
    // The piece goes on working, but the gap must not pass unnoticed: the log names the missing
    // frame.
    EXPECT_TRUE(engine::Log::contains("missing asset: frame red_monster.png"));
}

}  // namespace
