// Easing curves, Bezier and spline paths, jumps and frame animations.

#include <cmath>
#include <vector>

#include "action_test_scene.h"
#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"

namespace engine::testing {
namespace {

// Checks the easing function by direct calls, then runs path, jump and frame-animation actions on
// nodes and steps them by whole frames. Expected positions follow from the frame count: at 60
// frames a second, 30 frames are half of a one-second action. Values in mid-flight are compared
// with a tolerance, while several end positions must be met exactly. The frame-animation tests
// share a fixture whose sprite starts on a frame of its own, so that "not started" and "restored"
// can be told from the animation's frames.
constexpr EaseCurve kAllCurves[] = {
    EaseCurve::rateIn,        EaseCurve::rateOut,        EaseCurve::rateInOut,
    EaseCurve::sineIn,        EaseCurve::sineOut,        EaseCurve::sineInOut,
    EaseCurve::exponentialIn, EaseCurve::exponentialOut, EaseCurve::exponentialInOut,
    EaseCurve::backIn,        EaseCurve::backOut,        EaseCurve::backInOut,
    EaseCurve::elasticIn,     EaseCurve::elasticOut,     EaseCurve::elasticInOut,
    EaseCurve::bounceIn,      EaseCurve::bounceOut,      EaseCurve::bounceInOut,
};

// The rate curves use the parameter as an exponent, so 2.5 gives them a real bend; the elastic
// curves get a far smaller value of their own.
double parameterFor(EaseCurve curve) {
    switch (curve) {
        case EaseCurve::elasticIn:
        case EaseCurve::elasticOut:
        case EaseCurve::elasticInOut:
            return 0.3;
        default:
            return 2.5;
    }
}

TEST(EasingCurves, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (EaseCurve curve : kAllCurves) {
        double p = parameterFor(curve);
        EXPECT_EQ(easeValue(curve, 0, p), 0) << static_cast<int>(curve);
        EXPECT_EQ(easeValue(curve, 1, p), 1) << static_cast<int>(curve);
        // Close to the ends the curves are continuous: the end clamps leave no visible jump.
        EXPECT_NEAR(easeValue(curve, 1e-9, p), 0, 2e-3) << static_cast<int>(curve);
        // The tolerance of 2e-3 leaves room for a formula that does not quite meet 0 or 1 by
        // itself and is clamped there.
        EXPECT_NEAR(easeValue(curve, 1 - 1e-9, p), 1, 2e-3) << static_cast<int>(curve);
    }
}

TEST(EasingCurves, OutCurvesMirrorTheirInCurves) {
    struct Pair {
        EaseCurve in, out;
    };
    // The rate pair is not a mirror pair and so is not listed: rateOut(0.25) with exponent 2 is
    // 0.5, while 1 - 0.75^2 is 0.4375. It is the inverse of rateIn instead.
    const Pair pairs[] = {{EaseCurve::sineIn, EaseCurve::sineOut},
                          {EaseCurve::exponentialIn, EaseCurve::exponentialOut},
                          {EaseCurve::backIn, EaseCurve::backOut},
                          {EaseCurve::elasticIn, EaseCurve::elasticOut},
                          {EaseCurve::bounceIn, EaseCurve::bounceOut}};
    for (const Pair& pair : pairs) {
        // Ten samples, 0.05 to 0.95, which keep clear of the clamped ends.
        for (double t = 0.05; t < 1; t += 0.1) {
            double p = parameterFor(pair.in);
            EXPECT_NEAR(easeValue(pair.out, t, p), 1 - easeValue(pair.in, 1 - t, p), 1e-9)
                << static_cast<int>(pair.out) << " at " << t;
        }
    }
}

TEST(EasingCurves, InOutCurvesPassTheMiddleAndAreSymmetric) {
    const EaseCurve inOut[] = {EaseCurve::rateInOut, EaseCurve::sineInOut,
                               EaseCurve::exponentialInOut, EaseCurve::backInOut,
                               EaseCurve::bounceInOut};
    for (EaseCurve curve : inOut) {
        EXPECT_NEAR(easeValue(curve, 0.5, 1.8), 0.5, 1e-9) << static_cast<int>(curve);
        // Five samples up to 0.45 are enough, as 1 - t covers the other half.
        for (double t = 0.05; t < 0.5; t += 0.1) {
            EXPECT_NEAR(easeValue(curve, t, 1.8) + easeValue(curve, 1 - t, 1.8), 1, 1e-9)
                << static_cast<int>(curve) << " at " << t;
        }
    }
}

TEST(EasingCurves, KnownValues) {
    EXPECT_NEAR(easeValue(EaseCurve::rateIn, 0.5, 3), 0.125, 1e-12);
    EXPECT_NEAR(easeValue(EaseCurve::rateOut, 0.25, 2), 0.5, 1e-12);
    EXPECT_NEAR(easeValue(EaseCurve::sineOut, 0.5, 0), std::sqrt(0.5), 1e-12);
    // The first arc of the usual bounce curve, 7.5625 t^2, touches 1 at t = 1 / 2.75, because
    // 2.75^2 is 7.5625.
    EXPECT_NEAR(easeValue(EaseCurve::bounceOut, 1 / 2.75, 0), 1, 1e-12);
    EXPECT_LT(easeValue(EaseCurve::backIn, 0.2, 0), 0);        // pulls back first
    EXPECT_GT(easeValue(EaseCurve::backOut, 0.8, 0), 1);       // overshoots
    EXPECT_GT(easeValue(EaseCurve::elasticOut, 0.1, 0.3), 1);  // rings past the end
}

using PathActions = ActionScene;

TEST_F(PathActions, EasedActionFollowsTheCurveAndOvershoots) {
    node_->runAction(EaseBackOut::create(MoveTo::create(1, {100, 0})));
    // 48 of 60 frames put the action at 0.8, where the curve is already past 1.
    frames(48);
    EXPECT_NEAR(node_->getPositionX(), 100 * easeValue(EaseCurve::backOut, 0.8, 0), 1e-2);
    EXPECT_GT(node_->getPositionX(), 100);
    frames(12);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 100);
}

TEST_F(PathActions, BezierPassesItsCubicPointsAndEndsExactly) {
    node_->setPosition(10, 10);
    // For BezierTo the two control points and the end are absolute positions; the start is
    // wherever the node stands.
    BezierPoints curve{{10, 110}, {110, 110}, {110, 10}};
    node_->runAction(BezierTo::create(1, curve));
    frames(30);
    // (start + 3 c1 + 3 c2 + end) / 8
    EXPECT_NEAR(node_->getPositionX(), 60, 1e-3);
    // (10 + 3 * 110 + 3 * 110 + 10) / 8 = 680 / 8 = 85.
    EXPECT_NEAR(node_->getPositionY(), 85, 1e-3);
    frames(30);
    EXPECT_EQ(node_->getPosition(), Vec2(110, 10));
}

TEST_F(PathActions, BezierByIsRelativeAndAddsUpWithAMove) {
    node_->setPosition(100, 100);
    node_->runAction(BezierBy::create(1, {{0, 80}, {40, 80}, {40, 0}}));
    // Both actions write the position in the same frames, so each must add its own change and keep
    // the other's. Halfway the curve has added (20, 60) and the move (0, -25); at the end they add
    // (40, 0) and (0, -50).
    node_->runAction(MoveBy::create(1, {0, -50}));
    frames(30);
    EXPECT_NEAR(node_->getPositionX(), 100 + 20, 1e-3);
    EXPECT_NEAR(node_->getPositionY(), 100 + 60 - 25, 1e-3);
    frames(30);
    EXPECT_NEAR(node_->getPositionX(), 140, 1e-3);
    EXPECT_NEAR(node_->getPositionY(), 50, 1e-3);
}

TEST_F(PathActions, CardinalSplinePassesThroughEveryPoint) {
    const std::vector<Vec2> points = {{0, 0}, {60, 30}, {90, -30}, {30, 0}, {0, 60}};
    // Tension shapes the way between the points and must not shift the points themselves.
    const float tensions[] = {0.0f, 0.5f, 1.0f};
    std::vector<Node*> nodes;
    for (float tension : tensions) {
        nodes.push_back(Node::create());
        scene_->addChild(nodes.back());
        // 4/6 s is 40 frames, shared equally by the four segments between five points.
        nodes.back()->runAction(CardinalSplineTo::create(4.0f / 6, points, tension));
    }
    // Four segments of 10 frames each.
    for (std::size_t i = 1; i < points.size(); ++i) {
        frames(10);
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            EXPECT_NEAR(nodes[k]->getPositionX(), points[i].x, 1e-2) << tensions[k] << " " << i;
            EXPECT_NEAR(nodes[k]->getPositionY(), points[i].y, 1e-2) << tensions[k] << " " << i;
        }
    }
}

TEST_F(PathActions, CatmullRomIsTheSplineOfTensionZero) {
    const std::vector<Vec2> path = {{0, 0}, {10, 0}, {20, 10}, {30, 0}};
    Node* spline = Node::create();
    scene_->addChild(spline);
    node_->runAction(CatmullRomTo::create(1, path));
    spline->runAction(CardinalSplineTo::create(1, path, 0));
    // Three segments of 20 frames: frame 25 is a quarter of the way into the second one, where the
    // curve bends.
    frames(25);
    EXPECT_EQ(node_->getPosition(), spline->getPosition());
    // Completes the 60 frames, so that no earlier path is still moving node_ when the relative one
    // starts on it below.
    frames(35);
    // Catmull-Rom through evenly spaced points on a line runs along it at an even pace.
    Vec2 mid = cardinalSplineAt({0, 0}, {10, 0}, {20, 0}, {30, 0}, 0, 0.25);
    EXPECT_NEAR(mid.x, 12.5, 1e-4);
    // Higher tension pulls the curve towards the straight chord.
    Vec2 loose = cardinalSplineAt({0, 0}, {10, 0}, {20, 10}, {30, 30}, 0, 0.5);
    Vec2 tight = cardinalSplineAt({0, 0}, {10, 0}, {20, 10}, {30, 30}, 1, 0.5);
    // At tension 1 the tangents vanish, and halfway lies the plain mean of the two middle points,
    // (10, 0) and (20, 10).
    EXPECT_EQ(tight, Vec2(15, 5));
    // At tension 0 the outer points count too: y is (9 * 0 + 9 * 10 - 0 - 30) / 16 = 3.75 instead
    // of 5.
    EXPECT_NE(loose, tight);

    node_->setPosition(5, 5);
    // The points are offsets from the start, so the path ends at (5, 5) + (20, 20).
    node_->runAction(CatmullRomBy::create(1, {{0, 0}, {20, 0}, {20, 20}}));
    frames(60);
    EXPECT_NEAR(node_->getPositionX(), 25, 1e-3);
    EXPECT_NEAR(node_->getPositionY(), 25, 1e-3);
}

TEST_F(PathActions, JumpToLandsOnTheTargetAfterEachHop) {
    node_->setPosition(0, 10);
    node_->runAction(JumpTo::create(1, {90, 10}, 30, 3));
    frames(10);  // the top of the first hop
    EXPECT_NEAR(node_->getPositionY(), 40, 1e-2);
    frames(10);
    EXPECT_NEAR(node_->getPositionY(), 10, 1e-2);
    EXPECT_NEAR(node_->getPositionX(), 30, 1e-2);
    frames(40);
    EXPECT_EQ(node_->getPosition(), Vec2(90, 10));
}

// Holds references to the texture and all frames for the whole test, so the raw pointers handed to
// the actions stay valid; the sprite itself belongs to the scene.
class FrameAnimationTest : public ActionScene {
protected:
    void SetUp() override {
        // Has to come first: the base sets up the scene that the sprite is added to below.
        ActionScene::SetUp();
        texture_ = Texture::createSolid(40, 10, 255, 255, 255, 255);
        for (int i = 0; i < 4; ++i) {
            frames_.emplace_back(SpriteFrame::create(texture_.get(), Rect(i * 10.0f, 0, 10, 10)));
        }
        // Covers the whole texture, unlike the four 10-pixel cells, so it cannot be taken for one
        // of them.
        original_ = SpriteFrame::create(texture_.get(), Rect(0, 0, 40, 10));
        sprite_ = Sprite::createWithSpriteFrame(original_.get());
        scene_->addChild(sprite_);
    }

    // Builds a new animation on each call, so a test can set its restore flag without touching
    // another. One loop lasts 4 * 0.1 s, or 24 frames.
    FrameAnimation* animation(unsigned loops) const {
        std::vector<SpriteFrame*> list;
        for (const auto& frame : frames_) list.push_back(frame.get());
        return FrameAnimation::create(list, 0.1f, loops);
    }

    // Returns the index of the cell on show, -1 for the original frame and -2 if it is none of
    // these.
    int shownIndex() const {
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            if (sprite_->isFrameDisplayed(frames_[i].get())) return static_cast<int>(i);
        }
        return sprite_->isFrameDisplayed(original_.get()) ? -1 : -2;
    }

    RefPtr<Texture> texture_;
    std::vector<RefPtr<SpriteFrame>> frames_;
    RefPtr<SpriteFrame> original_;
    Sprite* sprite_ = nullptr;
};

TEST_F(FrameAnimationTest, EachFrameShowsForItsDelayAndTheLastStays) {
    sprite_->runAction(AnimateFrames::create(animation(1)));
    EXPECT_EQ(shownIndex(), -1);  // nothing before the first tick
    std::vector<int> seen;
    for (int frame = 1; frame <= 30; ++frame) {
        frames(1);
        // Sampling every third frame hits the change-over itself: at frame 6 the second cell
        // already shows.
        if (frame % 3 == 0) seen.push_back(shownIndex());
    }
    // 0.1 s = 6 frames each: frames 1-5 show 0, 6-11 show 1, ...
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 3, 3, 3}));
    // The action ended at frame 24 and, with no restore asked for, left the last cell in place.
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0);
}

TEST_F(FrameAnimationTest, LoopsAndRestoresTheOriginalFrame) {
    FrameAnimation* twice = animation(2);
    twice->setRestoreOriginalFrame(true);
    auto* animate = AnimateFrames::create(twice);
    EXPECT_NEAR(animate->getDuration(), 0.8, 1e-6);
    sprite_->runAction(animate);
    // Frame 24 ends the first loop, so frame 25 is inside the first cell of the second.
    frames(25);
    EXPECT_EQ(shownIndex(), 0);  // second loop
    // Frame 47 is the last one before the end; the 48th restores the original.
    frames(22);
    EXPECT_EQ(shownIndex(), 3);
    frames(1);
    EXPECT_EQ(shownIndex(), -1);
}

TEST_F(FrameAnimationTest, StoppingRestoresTooAndForeverKeepsCycling) {
    FrameAnimation* once = animation(1);
    once->setRestoreOriginalFrame(true);
    Action* forever = sprite_->runAction(RepeatForever::create(
        Sequence::create({AnimateFrames::create(once), Delay::create(0.2f)})));
    frames(6 * 4 + 12 + 6);  // one pass, the pause, into the second pass
    EXPECT_EQ(shownIndex(), 1);
    // The stop is given to the outer action and has to reach the animation nested inside the
    // sequence, which is cut off in its second cell.
    sprite_->stopAction(forever);
    EXPECT_EQ(shownIndex(), -1);
}

}  // namespace
}  // namespace engine::testing
