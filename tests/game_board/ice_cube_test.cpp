/*
 * Follows an ice cube from its creation to its removal from the scene, and checks the picture and
 * cell of a skill marker. Hit points choose the cube's picture, and each reduceXp takes one away
 * and returns true once the cube is destroyed, which starts a half-second fade that ends with the
 * cube leaving its parent. Fades advance only while a test steps time, so the checks between steps
 * see fixed moments of them.
 */
#include "game/board/ice_cube.h"

#include <gtest/gtest.h>

#include "engine/base/object.h"
#include "engine/resources/sprite_frame_cache.h"
#include "game/board/skill_bg.h"
#include "tests/game_board/board_fixture.h"

namespace {

using board_testing::BoardTest;

constexpr const char* kFull = "ice_cube_full.png";
constexpr const char* kBroken = "ice_cube_broken.png";

class IceCubeTest : public BoardTest {
protected:
    // Returns a counted reference, because the scene lets go of the cube when its fade ends and
    // the tests still ask it for its parent afterwards.
    engine::RefPtr<IceCube> addCube(int hitPoints) {
        IceCube* cube = IceCube::create(hitPoints, {3, 2});
        scene->addChild(cube, 1);
        return cube;
    }
};

TEST_F(IceCubeTest, HitPointsPickThePicture) {
    EXPECT_TRUE(shows(addCube(2).get(), kFull));
    EXPECT_TRUE(shows(addCube(1).get(), kBroken));
    // Only 1 and 2 have a picture. Other values are kept as given, without clamping, and leave the
    // cube without a frame.
    for (int hitPoints : {0, 3, -1}) {
        engine::RefPtr<IceCube> cube = addCube(hitPoints);
        EXPECT_EQ(cube->getSpriteFrame(), nullptr) << hitPoints;
        EXPECT_EQ(cube->getXp(), hitPoints);
    }
    engine::RefPtr<IceCube> cube = addCube(2);
    EXPECT_FLOAT_EQ(cube->getScale(), 2.0f / 3.0f);
    EXPECT_EQ(cube->getRowCol(), (RowCol{3, 2}));
}

TEST_F(IceCubeTest, AOneHitCubeBreaksAtTheFirstHitAndFadesAway) {
    engine::RefPtr<IceCube> cube = addCube(1);
    EXPECT_TRUE(cube->reduceXp());
    EXPECT_EQ(cube->getXp(), 0);
    EXPECT_TRUE(shows(cube.get(), kBroken));
    stepSeconds(0.25f);
    // Halfway through the 0.5 s fade the opacity is about 255 / 2, with a tolerance of 2 for frame
    // rounding.
    EXPECT_NEAR(cube->getOpacity(), 128, 2);
    EXPECT_EQ(cube->getParent(), scene);
    stepSeconds(0.25f + board_testing::kFrameStep);
    EXPECT_EQ(cube->getParent(), nullptr);
}

TEST_F(IceCubeTest, ATwoHitCubeCracksThenFadesOnTheSecondHit) {
    engine::RefPtr<IceCube> cube = addCube(2);
    EXPECT_FALSE(cube->reduceXp());
    EXPECT_EQ(cube->getXp(), 1);
    EXPECT_TRUE(shows(cube.get(), kBroken));
    // Twice the length of a fade, to show that a cracked cube stays fully opaque and in the scene.
    stepSeconds(1.0f);
    EXPECT_EQ(cube->getParent(), scene);
    EXPECT_EQ(cube->getOpacity(), 255);

    EXPECT_TRUE(cube->reduceXp());
    // A further hit on the fading cube reports it destroyed again and does not restart the fade.
    stepSeconds(0.25f);
    EXPECT_TRUE(cube->reduceXp());
    EXPECT_EQ(cube->getNumberOfRunningActions(), 1);
    // Completes 0.5 s counted from the destroying hit. Had the later hit restarted the fade, the
    // cube would still be half visible here.
    stepSeconds(0.25f + board_testing::kFrameStep);
    EXPECT_EQ(cube->getParent(), nullptr);
}

TEST_F(IceCubeTest, SettersReplaceHitPointsAndCell) {
    engine::RefPtr<IceCube> cube = addCube(2);
    cube->setXp(1);
    cube->setRowCol({0, 4});
    EXPECT_EQ(cube->getXp(), 1);
    EXPECT_EQ(cube->getRowCol(), (RowCol{0, 4}));
    // Destroyed by one hit although it was created with two, so reduceXp works from the value that
    // was set.
    EXPECT_TRUE(cube->reduceXp());
}

TEST_F(BoardTest, TheSkillMarkerShowsItsPictureOnItsCell) {
    SkillBg* marker = SkillBg::create({2, 5});
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(shows(marker, "skill_tip.png"));
    EXPECT_EQ(marker->getRowCol(), (RowCol{2, 5}));
    marker->setRowCol({1, 1});
    EXPECT_EQ(marker->getRowCol(), (RowCol{1, 1}));

    // The frame cache is shared, so the picture is removed only after the checks that need it.
    // Without its frame, create returns null instead of an empty marker.
    engine::SpriteFrameCache::instance().removeSpriteFrameByName("skill_tip.png");
    EXPECT_EQ(SkillBg::create({0, 0}), nullptr);
}

}  // namespace
