// Once its level is set up and its pulses run, a frame of the heads-up display (the refresh of
// stocks, diamonds and moves from the stored state, the warning pulse and the skill icons'
// squash) allocates nothing. It counts allocations through a replaced operator new, which is why
// it is apart from the display's other tests.

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/testing/allocation_counter.h"
#include "game/core/manager.h"
#include "game/hud/function_layer.h"
#include "tests/game_support/level_scene_test.h"

namespace hud_test {
namespace {

using SteadyDisplayAllocation = game_testing::LevelSceneTest;

TEST_F(SteadyDisplayAllocation, AWarmFrameAllocatesNothing) {
    engine::Scene* scene = engine.runScene(engine::Scene::create());
    FunctionLayer* display = FunctionLayer::create();
    ASSERT_NE(display, nullptr);
    display->setNeedGoods(Manager::getLevelDetail(40));
    scene->addChild(display);
    Manager::setFunctionSkillNumber(QXFunctionSkill::bomb, 2);
    while (display->getStepNumber() > 4) display->reduceStepNumber();
    engine.stepSeconds(1);

    engine::AllocationCounter::start();
    engine.stepFrames(120);
    const long allocations = engine::AllocationCounter::stop();
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace hud_test
