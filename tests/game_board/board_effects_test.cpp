// The board's effects: what each builds, when its nodes go, the earthquake's shakes and the
// link line's tiles.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "engine/actions/actions.h"
#include "engine/render/png_writer.h"
#include "engine/render/renderer.h"
#include "engine/resources/armature.h"
#include "engine/resources/particle_system.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/sprite.h"
#include "game/board/board_effects.h"
#include "game/core/geometry_helpers.h"
#include "tests/game_board/effects_fixture.h"

namespace board_testing {
namespace {

// The target most tests hand to the effects. The positions expected on the lightning layer are
// worked out from it, so changing it means recomputing them.
const engine::Vec2 kCell{300, 500};

// Whether the sprite shows the registered frame of that name.
bool shows(const engine::Node* node, const std::string& frameName) {
    // The cast gives null for a null node as well as for a node that is not a sprite, so both
    // count as not showing the frame.
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    // Frames are compared by address, so the sprite must hold the very object in the cache.
    // Without the check for a frame, a sprite that has none would match a name that is not
    // registered, null being equal to null.
    return sprite && sprite->getSpriteFrame() &&
           sprite->getSpriteFrame() ==
               engine::SpriteFrameCache::instance().findSpriteFrame(frameName);
}

// Counts direct children that are a T or derive from it; grandchildren are not visited.
template <class T>
int countChildren(const engine::Node* node) {
    int count = 0;
    for (const engine::Node* child : node->getChildren())
        count += dynamic_cast<const T*>(child) ? 1 : 0;
    return count;
}

// The effect is stored as a function because parameters are built when the tests are registered,
// before a fixture exists. Calling it in the test body creates the node with the engine ready.
struct LifetimeCase {
    const char* name;
    std::function<engine::Node*()> create;
    double seconds;  // when the effect's node has left the board
};

// Printed by name in failure messages.
void PrintTo(const LifetimeCase& c, std::ostream* os) {
    *os << c.name;
}

class EffectLifetimes : public EffectsTest, public ::testing::WithParamInterface<LifetimeCase> {};

TEST_P(EffectLifetimes, TheNodeAndEverythingItMadeAreGoneAtTheStatedTime) {
    engine::Node* effect = add(GetParam().create());
    ASSERT_NE(effect, nullptr);
    const int lastFrame = framesFor(GetParam().seconds);
    // The end is bracketed by one frame on either side. With lastFrame N, the node must still be
    // on the board after N - 1 frames and be gone after N + 1, so leaving at frame N or N + 1
    // passes.
    frames(lastFrame - 1);
    EXPECT_EQ(effect->getParent(), board) << "left early";
    frames(2);
    EXPECT_EQ(effect->getParent(), nullptr) << "still there";
    // The board must be empty, not just rid of this node: an effect that places helpers directly
    // on the board has to take them away in the same time.
    EXPECT_EQ(board->getChildrenCount(), 0u);
    EXPECT_EQ(engine.missingAssets(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    BoardEffects, EffectLifetimes,
    ::testing::Values(
        // Five frames of 0.07 s, a fade of 0.07 s and a second's wait.
        LifetimeCase{"normal_broken", [] { return BoardEffects::createEffectNormalBroken(kCell); },
                     1.42},
        LifetimeCase{"wood_brick_up_chips",
                     [] { return BoardEffects::createWoodBrickUpBreakEffect(kCell); }, 1.0},
        LifetimeCase{"wood_brick_chips",
                     [] { return BoardEffects::createWoodBrickBreakEffect(kCell); }, 1.0},
        LifetimeCase{"frozen_chips", [] { return BoardEffects::createFrozenBreakEffect(kCell); },
                     1.0},
        LifetimeCase{"stone_chips", [] { return BoardEffects::createStoneBreakEffect(kCell); },
                     1.0},
        LifetimeCase{"sweep_beam",
                     [] { return BoardEffects::createEffectHorVer(kCell, true, QXBlockType::red); },
                     0.5},
        LifetimeCase{"broken_by_skill",
                     [] { return BoardEffects::createMonsterBrokenBySkill(kCell, 0.8f); }, 0.5},
        LifetimeCase{"new_skill_burst",
                     [] { return BoardEffects::createCreateSkillMonsterEffect(kCell); }, 1.0},
        LifetimeCase{"lightning", [] { return BoardEffects::createLightningEffect(kCell); }, 1.2},
        LifetimeCase{"bomb", [] { return BoardEffects::createSudokuEffect(kCell); }, 0.8},
        LifetimeCase{"hammer", [] { return BoardEffects::createHammerAttackEffect(kCell); }, 1.2}),
    [](const ::testing::TestParamInfo<LifetimeCase>& tested) {
        return std::string(tested.param.name);
    });

using BoardEffectsTest = EffectsTest;

TEST_F(BoardEffectsTest, NormalBreakPlaysItsFramesOverItsParticles) {
    auto* sprite = static_cast<engine::Sprite*>(add(BoardEffects::createEffectNormalBroken(kCell)));
    EXPECT_TRUE(shows(sprite, "monster_broken_effect_1.png"));
    ASSERT_EQ(countChildren<engine::ParticleSystem>(sprite), 1);
    const engine::Node* particles = sprite->getChildren().front();
    EXPECT_FLOAT_EQ(particles->getScale(), 1.3f);
    EXPECT_EQ(particles->getPosition(), engine::Vec2(70, 70));  // the middle of 140 x 140
    // The wait of 0.3 s falls inside the fifth frame, which lasts from 0.28 to 0.35 s, before the
    // fade begins.
    frames(framesFor(0.3));                                     // the fifth frame shows from 0.28 s
    EXPECT_TRUE(shows(sprite, "monster_broken_effect_5.png"));
    EXPECT_EQ(sprite->getOpacity(), 255);
    // Advancing by the difference of two totals keeps the rounding of each wait from adding up.
    // The frames end at 0.35 s and the fade takes 0.07 s, so the sprite is transparent at 0.42 s
    // although its node stays for another second.
    frames(framesFor(0.42) - framesFor(0.3));
    EXPECT_EQ(sprite->getOpacity(), 0);
}

TEST_F(BoardEffectsTest, IceCubeChipsWaitHiddenThenJumpOutAndAllGoBeforeTheirNode) {
    engine::Node* burst = add(BoardEffects::createWoodBrickUpBreakEffect(kCell));
    ASSERT_EQ(burst->getChildrenCount(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        const engine::Node* chip = burst->getChildren()[i];
        EXPECT_FALSE(chip->isVisible()) << i;
        // Ten chips share eight pictures, so the numbers wrap: chip 7 shows picture 8, chip 8
        // picture 1 and chip 9 picture 2.
        EXPECT_TRUE(shows(chip, "wood_brick_chip_" + std::to_string(i % 8 + 1) + ".png")) << i;
        EXPECT_GE(chip->getScale(), 2.0f);
        EXPECT_LE(chip->getScale(), 2.5f);
        // Chip i starts 20 to 50 units out in its own sector of 36 degrees.
        const engine::Vec2 start = chip->getPosition();
        EXPECT_GE(start.length(), 19.9f) << i;
        EXPECT_LE(start.length(), 50.1f) << i;
        // atan2 answers from -180 to 180 degrees, so sectors past the half circle come out
        // negative and are turned by 360: a chip at 270 degrees reads -90 and becomes 270, inside
        // chip 7's sector of 252 to 288. The small margin keeps chip 0, when rounding puts it just
        // under 0, from jumping to nearly 360.
        double degrees = std::atan2(start.y, start.x) * 180 / kGamePi;
        if (degrees < -0.01) degrees += 360;
        EXPECT_GE(degrees, i * 36.0 - 0.05) << i;
        EXPECT_LE(degrees, i * 36.0 + 36.05) << i;
    }
    frames(framesFor(0.2) + 1);
    for (const engine::Node* chip : burst->getChildren()) EXPECT_TRUE(chip->isVisible());
    // Together with the wait above this makes one frame more than 0.7 s. The empty node must still
    // be on the board then, as it leaves only at 1.0 s.
    frames(framesFor(0.7) - framesFor(0.2));  // the longest flight ends 0.7 s in
    EXPECT_EQ(burst->getChildrenCount(), 0u);
    EXPECT_EQ(burst->getParent(), board);
}

TEST_F(BoardEffectsTest, StoneAndFrozenChipsSpinOutwardFromTheStart) {
    engine::Node* stone = add(BoardEffects::createStoneBreakEffect(kCell));
    engine::Node* frozen = add(BoardEffects::createFrozenBreakEffect(kCell));
    for (std::size_t i = 0; i < 10; ++i) {
        // Stone has six pictures for its ten chips, so chip 6 starts again at picture 1, while the
        // frozen shards have ten pictures and need no wrapping.
        EXPECT_TRUE(
            shows(stone->getChildren()[i], "stone_chip_" + std::to_string(i % 6 + 1) + ".png"));
        EXPECT_TRUE(shows(frozen->getChildren()[i], "wood_ship_" + std::to_string(i + 1) + ".png"));
        EXPECT_TRUE(stone->getChildren()[i]->isVisible());
        EXPECT_NEAR(frozen->getChildren()[i]->getScale(), 0.6f, 0.101f);
    }
    frames(framesFor(0.3));
    for (const engine::Node* chip : stone->getChildren()) {
        EXPECT_GT(chip->getPosition().length(), 50) << "flies outward";
        // The slowest spin allowed is 720 degrees in 0.8 s, which makes 270 degrees after 0.3 s,
        // less one degree of tolerance. The absolute value lets a chip spin either way.
        EXPECT_GE(std::abs(chip->getRotation()), 0.3 / 0.8 * 720 - 1) << "spins";
    }
    // A frozen shard keeps its size over the first half of its flight.
    for (const engine::Node* chip : frozen->getChildren())
        EXPECT_NEAR(chip->getScale(), 0.6f, 0.101f);
}

TEST_F(BoardEffectsTest, SweepBeamTakesItsColourAndTurnsForAColumn) {
    struct BeamCase {
        QXBlockType type;
        bool horizontal;
        const char* frame;
        float rotation;
    };
    // Red and purple have beams of their own; stone, neutral and diamond have none here and must
    // fall back to yellow. A column uses the same horizontal picture turned by 90 degrees, so the
    // type alone picks the frame and the direction alone picks the rotation.
    const BeamCase cases[] = {
        {QXBlockType::red, true, "red_hor_effect.png", 0},
        {QXBlockType::purple, false, "purple_hor_effect.png", 90},
        {QXBlockType::stone, true, "yellow_hor_effect.png", 0},
        {QXBlockType::neutral, true, "yellow_hor_effect.png", 0},
        {QXBlockType::diamond, false, "yellow_hor_effect.png", 90},
    };
    for (const BeamCase& c : cases) {
        engine::Sprite* beam = BoardEffects::createEffectHorVer(kCell, c.horizontal, c.type);
        EXPECT_TRUE(shows(beam, c.frame)) << c.frame;
        EXPECT_FLOAT_EQ(beam->getRotation(), c.rotation) << c.frame;
    }
    // This beam goes on the board because its growth needs running frames; the ones above are only
    // checked as created. It must be at full size and opacity by 0.3 s, ahead of its removal at
    // 0.5 s.
    engine::Sprite* beam = static_cast<engine::Sprite*>(
        add(BoardEffects::createEffectHorVer(kCell, true, QXBlockType::blue)));
    EXPECT_FLOAT_EQ(beam->getScaleX(), 0.1f);
    EXPECT_FLOAT_EQ(beam->getScaleY(), 0.2f);
    EXPECT_EQ(beam->getOpacity(), 100);
    frames(framesFor(0.3));
    EXPECT_NEAR(beam->getScaleX(), 10, 0.05);
    EXPECT_NEAR(beam->getScaleY(), 2.5, 0.05);
    EXPECT_GE(beam->getOpacity(), 254);
}

TEST_F(BoardEffectsTest, LightningDarkensTheWindowAndSendsFourBoltsThatGoBeforeIt) {
    engine::Node* layer = add(BoardEffects::createLightningEffect(kCell));
    // 1.4 times the 720 x 1280 window, a fifth of it to the left and below.
    EXPECT_EQ(layer->getPosition(), engine::Vec2(-144, -256));
    EXPECT_FLOAT_EQ(layer->getContentSize().width, 1008);
    EXPECT_FLOAT_EQ(layer->getContentSize().height, 1792);
    EXPECT_EQ(layer->getOpacity(), 0);
    // The four bolts and the burst. The checks below index the bolts by position, so the order in
    // which they are added matters.
    ASSERT_EQ(layer->getChildrenCount(), 5u);
    struct Bolt {
        float rotation;
        float scaleY;
    };
    // Two rotations serve four directions: a negative vertical scale mirrors the bolt about its
    // anchor. As the anchor is the middle of the bottom edge, each bolt has its foot on the target
    // and stretches away from it.
    const Bolt bolts[] = {{90, 1}, {90, -1}, {0, 1}, {0, -1}};  // right, left, up, down
    for (std::size_t i = 0; i < 4; ++i) {
        const engine::Node* bolt = layer->getChildren()[i];
        EXPECT_TRUE(shows(bolt, "lightning_effect_1.png"));
        // The layer starts at (-144, -256), so the cell (300, 500) lies at (300 + 144, 500 + 256)
        // = (444, 756) in its coordinates.
        EXPECT_EQ(bolt->getPosition(), engine::Vec2(444, 756)) << "the target on the layer";
        EXPECT_EQ(bolt->getAnchorPoint(), engine::Vec2(0.5f, 0));
        EXPECT_FLOAT_EQ(bolt->getRotation(), bolts[i].rotation) << i;
        EXPECT_FLOAT_EQ(bolt->getScaleY(), bolts[i].scaleY) << i;
    }
    frames(framesFor(0.05));
    EXPECT_EQ(layer->getOpacity(), 150);
    // Frame k of 12 (0.08 s each): (k mod 5) + 1 sideways, 5 - ((k + 1) mod 5) upright.
    frames(framesFor(0.09) - framesFor(0.05));
    // At 0.09 s the second frame shows, from 0.08 to 0.16 s. With k counted from 1, k = 2 gives (2
    // mod 5) + 1 = 3 for the sideways bolt and 5 - (3 mod 5) = 2 for the upright one.
    EXPECT_TRUE(shows(layer->getChildren()[0], "lightning_effect_3.png"));
    EXPECT_TRUE(shows(layer->getChildren()[2], "lightning_effect_2.png"));
    frames(framesFor(1.04) - framesFor(0.09) + 1);
    EXPECT_EQ(countChildren<engine::Sprite>(layer), 0) << "bolts and burst gone at 1.04 s";
    // The darkening holds its level after the bolts are gone and until the layer itself leaves at
    // 1.2 s.
    EXPECT_EQ(layer->getOpacity(), 150);
}

TEST_F(BoardEffectsTest, BombExplodesAboveTheTargetUnderItsLight) {
    engine::Node* layer = add(BoardEffects::createSudokuEffect(kCell));
    ASSERT_EQ(layer->getChildrenCount(), 2u);
    const engine::Node* explosion = layer->getChildren()[0];
    const engine::Node* light = layer->getChildren()[1];
    EXPECT_TRUE(shows(explosion, "bomb_effect_1.png"));
    // On a layer offset like the lightning's, the cell lies at (444, 756), so the explosion stands
    // 10 units to the left of it and 15 above.
    EXPECT_EQ(explosion->getPosition(), engine::Vec2(434, 771));
    EXPECT_FLOAT_EQ(explosion->getScale(), 1.5f);
    EXPECT_TRUE(shows(light, "bomb_effect_light.png"));
    EXPECT_FLOAT_EQ(light->getScale(), 0);
    frames(framesFor(0.4));
    EXPECT_NEAR(light->getScale(), 1.2, 1e-3);
    EXPECT_TRUE(shows(explosion, "bomb_effect_6.png"));
}

TEST_F(BoardEffectsTest, HammerFlashesThenAddsItsParticlesAfterAFifthOfASecond) {
    engine::Node* node = add(BoardEffects::createHammerAttackEffect(kCell));
    EXPECT_EQ(node->getPosition(), kCell);
    ASSERT_EQ(node->getChildrenCount(), 1u);
    EXPECT_TRUE(shows(node->getChildren()[0], "hor_ver_monster_broken.png"));
    // Stops one frame short of 0.2 s to show that the particles are not there yet; the two frames
    // that follow carry the test one past it.
    frames(framesFor(0.2) - 1);
    EXPECT_EQ(countChildren<engine::ParticleSystem>(node), 0);
    frames(2);
    ASSERT_EQ(countChildren<engine::ParticleSystem>(node), 1);
    // The particles are the child added last, hence the back of the list, whether or not the flash
    // is still in front of them.
    EXPECT_FLOAT_EQ(node->getChildren().back()->getScale(), 2.5f);
    frames(framesFor(0.4) - framesFor(0.2));
    EXPECT_EQ(countChildren<engine::Sprite>(node), 0) << "the flash is over at 0.4 s";
}

TEST_F(BoardEffectsTest, ArrowsAndTheNewSkillBurstAreSetUpAsTheirCallersExpect) {
    engine::ParticleSystem* trail = BoardEffects::createArrow(kCell);
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->getPosition(), kCell);
    EXPECT_FLOAT_EQ(trail->getScale(), 1.5f);
    // A free-standing trail has to remove itself once it finishes. The fire further down is a
    // child of its arrow, so it must not do so and goes when the arrow goes.
    EXPECT_TRUE(trail->isAutoRemoveOnFinish());

    engine::Sprite* arrow = BoardEffects::createWinGameShootArrowEffect(kCell, 35);
    EXPECT_TRUE(shows(arrow, "arrow_effect.png"));
    EXPECT_FLOAT_EQ(arrow->getRotation(), 35);
    ASSERT_EQ(countChildren<engine::ParticleSystem>(arrow), 1);
    // The cast is unchecked and relies on the single particle system counted above being the
    // arrow's first child.
    const auto* fire = static_cast<const engine::ParticleSystem*>(arrow->getChildren()[0]);
    EXPECT_FALSE(fire->isAutoRemoveOnFinish()) << "it goes with the arrow";
    EXPECT_FLOAT_EQ(fire->getScale(), 2);
    EXPECT_EQ(fire->getPosition(), engine::Vec2(42, 20));

    engine::Armature* burst = BoardEffects::createCreateSkillMonsterEffect(kCell);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getAnimation()->getCurrentAnimationName(), "absorbEffect");
    EXPECT_FALSE(burst->getAnimation()->isLooping());
    EXPECT_FLOAT_EQ(burst->getScale(), 2);
}

// A look at the skills' effects part-way through, over a light board, written to
// <build>/screenshots/board_effects.png: the darkening must dim what lies beneath.
TEST_F(BoardEffectsTest, SkillEffectsDrawOverTheBoardPartWayThrough) {
    // A light background makes the darkening measurable: over a dark one, the corner checked below
    // could be dim with no effect drawn at all.
    board->addChild(engine::ColorLayer::create({200, 210, 220, 255}, 720, 1280));
    add(BoardEffects::createLightningEffect({200, 900}));
    add(BoardEffects::createSudokuEffect({500, 400}));
    add(BoardEffects::createHammerAttackEffect({200, 300}));
    add(BoardEffects::createEffectHorVer({360, 640}, true, QXBlockType::green));
    add(BoardEffects::createLineEffect({100, 1150}, {400, 1180}));
    add(BoardEffects::createStoneBreakEffect({560, 1000}));
    // A quarter of a second is before the earliest stated end among these effects, the beam's at
    // 0.5 s, so they are all still on the board when it is drawn.
    frames(framesFor(0.25));
    engine::Renderer renderer({720, 1280});
    const engine::Image& image = renderer.render(*engine.runningScene());
    // Creates missing parent folders too, and an existing folder is no error, so repeated runs
    // work.
    std::filesystem::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(engine::writePng(image, std::string(SCREENSHOT_DIR) + "/board_effects.png"));
    // A corner away from the effects' targets, so what changes it is the darkening that spans the
    // window. The background's red of 200 must fall below 110.
    const engine::Color4B corner = image.pixel(5, 5);
    EXPECT_LT(corner.r, 200 * 0.55) << "dimmed by two darkenings";
    EXPECT_EQ(engine.missingAssets(), std::vector<std::string>{});
}

// The number of shakes is not proportional to the duration: 0.3 s gives 2, 0.7 s gives 5 and 1.1 s
// gives 10.
struct QuakeCase {
    float duration;
    int shakes;
};

void PrintTo(const QuakeCase& c, std::ostream* os) {
    *os << c.duration << " s";
}

class Earthquake : public EffectsTest, public ::testing::WithParamInterface<QuakeCase> {};

// The x positions frame by frame: each shake swings down through -5 once.
TEST_P(Earthquake, ShakesItsCountAndRestsAtTheOriginAfterItsTime) {
    BoardEffects::createEarthquakeEffect(GetParam().duration, board);
    // The time to rest follows from the shakes and not from the duration passed in: 2 shakes end
    // at 0.25 s, 5 at 0.55 s and 10 at 1.05 s.
    const double restSeconds = GetParam().shakes * 0.1 + 0.05;
    int swings = 0;
    bool low = false;
    // Stops one frame before the board comes to rest, so that the checks after the loop can see it
    // still displaced and then, one frame later, exactly at the origin.
    for (int frame = 1; frame < framesFor(restSeconds); ++frame) {
        frames(1);
        const float x = board->getPositionX();
        EXPECT_EQ(board->getPositionY(), x) << "moves along the diagonal";
        EXPECT_LE(std::abs(x), 10.001f);
        // Counts a swing once, however many frames it stays low. After x falls below -5, low holds
        // until x reaches 5 again: 0, -6, -9, -3, 6, -6 counts two swings, at each -6. The count
        // must come before low is updated, or the frame that starts a swing would already look
        // low.
        if (!low && x < -5) ++swings;
        low = x < 5 && (low || x < -5);
    }
    EXPECT_NE(board->getPosition(), engine::Vec2(0, 0)) << "still shaking a frame before";
    frames(1);
    EXPECT_EQ(board->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(swings, GetParam().shakes);
    // With no action left on the board, nothing can move it off the origin later.
    EXPECT_EQ(board->getNumberOfRunningActions(), 0);
}

INSTANTIATE_TEST_SUITE_P(BoardEffects, Earthquake,
                         ::testing::Values(QuakeCase{0.3f, 2}, QuakeCase{0.7f, 5},
                                           QuakeCase{1.1f, 10}),
                         [](const ::testing::TestParamInfo<QuakeCase>& tested) {
                             // Named after the shakes because a duration such as 0.3 has a decimal
                             // point, which a test name may not contain.
                             return "shakes_" + std::to_string(tested.param.shakes);
                         });

// --- The link line ----------------------------------------------------------------------------

// line.png is 32 units wide.
constexpr float kTile = 32;

struct LineCase {
    const char* name;
    float length;
    std::vector<float> widths;  // of the tiles, in order
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class LineTiles : public EffectsTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineTiles, TilesTheFrameAlongTheDistanceAndCutsTheLast) {
    const engine::Vec2 from{100, 200};
    // The end lies straight above the start, yet the tiles are expected along x at y = 0:
    // createLine uses just the distance and lays the tiles along its own x axis. Turning the line
    // is left to createLineEffect.
    const engine::Vec2 to = from + engine::Vec2(0, GetParam().length);
    engine::Node* line = BoardEffects::createLine("line.png", from, to);
    ASSERT_EQ(line->getChildrenCount(), GetParam().widths.size());
    const engine::SpriteFrame* frame =
        engine::SpriteFrameCache::instance().findSpriteFrame("line.png");
    for (std::size_t k = 0; k < GetParam().widths.size(); ++k) {
        const auto* tile = dynamic_cast<const engine::Sprite*>(line->getChildren()[k]);
        ASSERT_NE(tile, nullptr);
        EXPECT_NEAR(tile->getPositionX(), static_cast<float>(k) * kTile, 1e-3) << k;
        EXPECT_EQ(tile->getPositionY(), 0);
        EXPECT_EQ(tile->getAnchorPoint(), engine::Vec2(0, 0.5f));
        EXPECT_NEAR(tile->getContentSize().width, GetParam().widths[k], 1e-3) << k;
        EXPECT_EQ(tile->getContentSize().height, 14);
        // The cut tile keeps the origin of the whole frame, so it shows the beginning of the
        // picture and the pattern continues from the tile before it.
        EXPECT_EQ(tile->getTextureRect().origin, frame->getRect().origin) << "cut from the start";
        EXPECT_FALSE(tile->getTexture()->isSmoothSampling());
    }
    EXPECT_EQ(engine.missingAssets(), std::vector<std::string>{});
}

// A line has one tile more than the whole tiles that fit: 20 units give one of 20, and 37 give 32
// and 5. By the same rule 96 units give three full tiles and an empty one, and a length of 0 gives
// a single empty tile.
INSTANTIATE_TEST_SUITE_P(
    BoardEffects, LineTiles,
    ::testing::Values(LineCase{"shorter_than_a_tile", 20, {20}},
                      LineCase{"one_tile_and_a_bit", kTile + 5, {kTile, 5}},
                      // An exact multiple ends with a tile of width 0.
                      LineCase{"exactly_three_tiles", 3 * kTile, {kTile, kTile, kTile, 0}},
                      LineCase{"no_length", 0, {0}}),
    [](const ::testing::TestParamInfo<LineCase>& tested) {
        return std::string(tested.param.name);
    });

TEST_F(BoardEffectsTest, LineOfAMissingOrWidthlessFrameIsEmptyWithOneMissingAssetLine) {
    engine::Node* missing = BoardEffects::createLine("no_such_line.png", {0, 0}, {300, 0});
    EXPECT_EQ(missing->getChildrenCount(), 0u);
    EXPECT_EQ(engine.missingAssets(),
              std::vector<std::string>{"missing asset: frame no_such_line.png"});

    // Clears the line logged for the missing frame, so the count below covers the flat frame
    // alone.
    engine.clearLog();
    engine::SpriteFrame* line = engine::SpriteFrameCache::instance().findSpriteFrame("line.png");
    // A registered frame with a real texture but width 0. No number of such tiles can fill a
    // distance, so it must be treated like a missing frame and not divided by.
    engine::SpriteFrameCache::instance().addSpriteFrame(
        engine::SpriteFrame::create(line->getTexture(), {0, 0, 0, 14}), "flat_line.png");
    engine::Node* flat = BoardEffects::createLine("flat_line.png", {0, 0}, {300, 0});
    EXPECT_EQ(flat->getChildrenCount(), 0u);
    EXPECT_EQ(engine.missingAssets().size(), 1u);

    // The link line of a missing frame still places itself and draws what it has.
    engine::SpriteFrameCache::instance().removeSpriteFrameByName("line_light.png");
    engine::Node* link = add(BoardEffects::createLineEffect({0, 0}, {0, 100}));
    ASSERT_EQ(link->getChildrenCount(), 2u);
    EXPECT_EQ(link->getChildren()[0]->getChildrenCount(), 0u);
    // The line's own frame is still registered and covers its 100 units with tiles of 32, 32, 32
    // and 4, while the glow has no children.
    EXPECT_EQ(link->getChildren()[1]->getChildrenCount(), 4u);
    // Runs the effect with its empty glow for a few frames, since the pulse has to work on a node
    // without tiles.
    frames(3);
}

TEST_F(BoardEffectsTest, LinkLineTurnsTowardsItsEndWithAPulsingGlowUnderTheLine) {
    const engine::Vec2 from{100, 100};
    const engine::Vec2 to{100, 180};
    engine::Node* link = add(BoardEffects::createLineEffect(from, to));
    EXPECT_EQ(link->getPosition(), from);
    // The expected angle comes from the shared helper, so this checks that the effect agrees with
    // it and not what the angle is.
    EXPECT_FLOAT_EQ(link->getRotation(), GetAngleOffset(to - from));
    ASSERT_EQ(link->getChildrenCount(), 2u);
    engine::Node* glow = link->getChildren()[0];
    engine::Node* line = link->getChildren()[1];
    EXPECT_TRUE(shows(glow->getChildren()[0], "line_light.png"));
    EXPECT_TRUE(shows(line->getChildren()[0], "line.png"));
    EXPECT_EQ(line->getChildrenCount(), 3u);  // 80 units: 32, 32, 16
    // The glow reaches its thickest after 30 frames and its thinnest 30 frames later. Only the
    // vertical scale changes, which is across the line because the tiles run along x; scaling x as
    // well would push the glow past the ends of the line.
    frames(30);
    EXPECT_NEAR(glow->getScaleY(), 1.1, 1e-3);
    frames(30);
    EXPECT_NEAR(glow->getScaleY(), 0.9, 1e-3);
    EXPECT_FLOAT_EQ(glow->getScaleX(), 1);
    EXPECT_FLOAT_EQ(line->getScaleY(), 1);
}

}  // namespace
}  // namespace board_testing
