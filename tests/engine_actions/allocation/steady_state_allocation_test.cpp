// A scene whose actions all repeat for ever allocates nothing per frame once it has warmed up.
// It counts allocations through a replaced operator new, which is why it is apart from the other
// action tests.

#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/testing/allocation_counter.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

using SteadyStateAllocation = EngineTest;

TEST_F(SteadyStateAllocation, RepeatingActionsAllocateNothingPerFrame) {
    Scene* scene = engine.runScene(Scene::create());
    RefPtr<Texture> texture = Texture::createSolid(20, 10, 255, 255, 255, 255);
    std::vector<SpriteFrame*> frameList = {SpriteFrame::create(texture.get(), Rect(0, 0, 10, 10)),
                                           SpriteFrame::create(texture.get(), Rect(10, 0, 10, 10))};
    int calls = 0;
    for (int i = 0; i < 50; ++i) {
        Sprite* sprite = Sprite::createWithSpriteFrame(frameList[0]);
        scene->addChild(sprite);
        // A pulse, a call-back loop, eased moves, a spline, a spawn and a frame animation.
        sprite->runAction(RepeatForever::create(Sequence::create(
            {ScaleTo::create(0.5f, 1.1f, 0.9f), ScaleTo::create(0.5f, 0.9f, 1.1f)})));
        sprite->runAction(RepeatForever::create(
            Sequence::create({Delay::create(0.07f + i * 0.01f),
                              CallFunc::create([&calls] { ++calls; }), RotateBy::create(0, 30)})));
        sprite->runAction(RepeatForever::create(
            Sequence::create({EaseInOut::create(MoveBy::create(0.3f, {10, 0}), 1.8f),
                              EaseBounceOut::create(MoveBy::create(0.3f, {-10, 0})),
                              CatmullRomBy::create(0.4f, {{0, 0}, {5, 5}, {0, 10}, {0, 0}})})));
        sprite->runAction(RepeatForever::create(
            Spawn::create({FadeTo::create(0.2f, 100), TintBy::create(0.25f, -20, 10, 0),
                           Repeat::create(JumpBy::create(0.1f, {0, 0}, 5, 1), 2)})));
        sprite->runAction(
            RepeatForever::create(AnimateFrames::create(FrameAnimation::create(frameList, 0.05f))));
    }
    engine.stepFrames(120);

    AllocationCounter::start();
    engine.stepFrames(600);
    EXPECT_EQ(AllocationCounter::stop(), 0);
    EXPECT_GT(calls, 50 * 10);
}

}  // namespace
}  // namespace engine
