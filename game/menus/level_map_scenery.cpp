// The level map's scenery: decoration that never reacts to the player. The bottle on the map,
// a bird and a flock crossing from the right and rising, a second bird crossing from the left
// and sinking, four clouds drifting right, the turning lights and the balloon's bob. Every
// random value is drawn anew each time its step runs; no move is eased.

#include "engine/actions/actions.h"
#include "engine/base/random.h"
#include "engine/resources/armature.h"
#include "engine/resources/armature_data_manager.h"
#include "engine/scene/scene_runner.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/layout_lookup.h"
#include "engine/widgets/scroll_view.h"
#include "game/menus/level_select_game.h"

namespace {

constexpr const char* kSceneryFile = "bottleAnimation.ExportJson";
constexpr const char* kSceneryArmature = "bottleAnimation";
constexpr const char* kBottleAnimation = "bottleAnimation";
constexpr const char* kBirdAnimation = "bird2Animation";
constexpr const char* kSecondBirdAnimation = "birdAnimation";
constexpr int kSceneryDepth = 2;

engine::Size window() {
    return engine::SceneRunner::instance().getWinSize();
}

int randomInt(int low, int high) {
    return engine::Random::intInRange(low, high);
}

float randomReal(double low, double high) {
    return static_cast<float>(engine::Random::realInRange(low, high));
}

// The steps run in order and then start over, so a cycle's net movement carries into the next one
// unless a step undoes it.
engine::Action* forever(std::initializer_list<engine::FiniteTimeAction*> steps) {
    return engine::RepeatForever::create(engine::Sequence::create(steps));
}

// An armature of the scenery playing the animation once, then again after every pause.
engine::Armature* flappingBird(const char* animation, float pause) {
    engine::Armature* bird = engine::Armature::create(kSceneryArmature);
    if (!bird) return nullptr;
    bird->getAnimation()->play(animation, -1, 0);
    // The callback below outlives this call, so it captures its own string instead of the raw
    // pointer.
    std::string name = animation;
    // The callback takes no time, so the pause is counted from the start of one play to the start
    // of the next, not from its end.
    bird->runAction(forever({
        engine::CallFunc::create([name](engine::Node* node) {
            static_cast<engine::Armature*>(node)->getAnimation()->play(name, -1, 0);
        }),
        engine::Delay::create(pause),
    }));
    return bird;
}

// A crossing: move by (dx, dy) in `seconds`, then jump back to x at a random height.
engine::Action* crossing(float seconds, engine::Vec2 by, float startX, int lowY, int highY) {
    // The move is relative and the jump absolute. Setting both coordinates after each pass keeps
    // rise or sink from piling up over many crossings.
    return forever({
        engine::MoveBy::create(seconds, by),
        engine::CallFunc::create([startX, lowY, highY](engine::Node* node) {
            node->setPosition(startX, static_cast<float>(randomInt(lowY, highY)));
        }),
    });
}

}  // namespace

void LevelSelectGame::startDecorations() {
    // A node the layout lacks is skipped, so one missing light does not stop the others.
    auto turn = [](engine::Node* node, float seconds, float degrees) {
        if (node)
            node->runAction(
                engine::RepeatForever::create(engine::RotateBy::create(seconds, degrees)));
    };
    turn(engine::findNodeByPath(bottomRoot, {"dialButtonLightSp"}), 10.0f, 360.0f);
    turn(engine::findNodeByPath(bottomRoot, {"starAwardsLightSp"}), 10.0f, -360.0f);
    turn(engine::findNodeByPath(bottomRoot, {"dialButton", "dialRotateSp"}), 5.0f, -360.0f);
    if (balloonSp) {
        // The two relative moves cancel out: every 2 seconds the bob adds no height.
        balloonSp->runAction(forever(
            {engine::MoveBy::create(1.0f, {0, 13}), engine::MoveBy::create(1.0f, {0, -13})}));
    }
}

// initObject calls this after lifting the scroll view's children for the advertisement bar, so the
// birds added here keep the heights given below, while the bottle shares the lift of the hill it
// hangs on.
void LevelSelectGame::sceneAction() {
    if (!bgScrollView) return;
    const engine::Size win = window();
    // The armature file is registered first because the Armature::create calls below ask for the
    // armature by name.
    engine::ArmatureDataManager::instance().addArmatureFileInfo(kSceneryFile);

    if (engine::Node* hill = bgScrollView->getChildByName("levelBg4")) {
        if (engine::Armature* bottle = engine::Armature::create(kSceneryArmature)) {
            bottle->getAnimation()->play(kBottleAnimation, -1, 1);
            // The position is in the hill's own coordinates, so the bottle scrolls and moves with
            // it.
            bottle->setPosition(400, 1197);
            hill->addChild(bottle, kSceneryDepth);
        }
    }

    if (engine::Armature* bird = flappingBird(kBirdAnimation, 4.0f)) {
        const float w = bird->getContentSize().width;
        // With a window 640 wide and a bird 100 wide, the bird starts at x = 690 and the move of
        // -740 takes it to -50, half its width past the left edge.
        const float startX = win.width + w / 2;
        bird->setPosition(startX, static_cast<float>(randomInt(0, 1000)));
        bgScrollView->addChild(bird, kSceneryDepth);
        // The rise is drawn once, when the action is built, and is shared by all crossings of this
        // bird; the starting height is drawn again after each one.
        const float rise = randomReal(0.1 * win.height, 0.4 * win.height);
        bird->runAction(crossing(10.0f, {-w - win.width, rise}, startX, 0, 1000));
    }

    // An empty node does the crossing and the birds ride on it as children, which keeps their
    // formation. In a window 640 wide it goes from x = 840 to -200.
    engine::Node* flock = engine::Node::create();
    bgScrollView->addChild(flock, kSceneryDepth);
    flock->setPosition(win.width + 200, static_cast<float>(randomInt(1667, 3333)));
    for (int i = 0; i < 3; ++i) {
        // Whole tenths from 4.0 to 6.0 seconds, drawn for each bird, let the three flap out of
        // step.
        const float pause = static_cast<float>(randomInt(40, 60)) * 0.1f;
        engine::Armature* bird = flappingBird(kBirdAnimation, pause);
        if (!bird) continue;
        const engine::Size size = bird->getContentSize();
        // The first bird leads on the left at full size; the smaller two follow to its right, one
        // above and one below. Their offsets are fractions of the unscaled size.
        if (i == 0) {
            bird->setPosition(-size.width / 2, 0);
        } else {
            bird->setScale(randomReal(0.6, 0.8));
            bird->setPosition(i == 1 ? engine::Vec2{0.3f * size.width, 0.3f * size.height}
                                     : engine::Vec2{0.1f * size.width, -0.5f * size.height});
        }
        flock->addChild(bird);
    }
    const float flockRise = randomReal(0.05 * win.height, 0.2 * win.height);
    flock->runAction(crossing(15.0f, {-400 - win.width, flockRise}, win.width + 200, 1667, 3333));

    // This is the first bird's path mirrored: from half a width before the left edge to half a
    // width past the right one, with the height falling.
    if (engine::Armature* bird = flappingBird(kSecondBirdAnimation, 4.0f)) {
        const float w = bird->getContentSize().width;
        bird->setPosition(-w / 2, static_cast<float>(randomInt(4000, 4666)));
        bgScrollView->addChild(bird, kSceneryDepth);
        const float sink = randomReal(0.1 * win.height, 0.3 * win.height);
        bird->runAction(crossing(12.0f, {w + win.width, -sink}, -w / 2, 4000, 4666));
    }

    struct Cloud {
        const char* name;
        float seconds;
        bool backAtOnce;  // else it restarts at the left at a random height
    };
    const Cloud clouds[] = {
        {"cloudeSp1", 12, true},
        {"cloudeSp2", 20, true},
        {"cloudeSp3", 25, false},
        {"cloudeSp4", 21, false},
    };
    for (const Cloud& cloud : clouds) {
        engine::Node* sprite = bgScrollView->getChildByName(cloud.name);
        if (!sprite) continue;
        const float w = sprite->getContentSize().width;
        // The zero-second move exactly undoes the drift, so these clouds keep the height and
        // starting x of the layout.
        if (cloud.backAtOnce) {
            sprite->runAction(forever({
                engine::MoveBy::create(cloud.seconds, {win.width + w, 0}),
                engine::MoveBy::create(0, {-win.width - w, 0}),
            }));
        } else {
            // Only the first pass starts from the layout's position. Later ones start at -w / 2,
            // so a cloud 200 wide in a window 640 wide goes from -100 to 740.
            sprite->runAction(crossing(cloud.seconds, {win.width + w, 0}, -w / 2, 333, 4000));
        }
    }
}
