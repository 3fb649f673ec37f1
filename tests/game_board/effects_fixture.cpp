/*
 * Prepares a scene with one bare board node for testing effects by themselves, and holds a
 * reference to each added effect so that its removal can be observed.
 */
#include "tests/game_board/effects_fixture.h"

#include <cmath>

#include "engine/resources/armature_data_manager.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/scene.h"
#include "game/board/board_vocabulary.h"

namespace board_testing {

void EffectsTest::SetUp() {
    GameTest::SetUp();
    ASSERT_TRUE(
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile("effect_material.plist"));
    ASSERT_TRUE(
        engine::ArmatureDataManager::instance().addArmatureFileInfo("gameEffect.ExportJson"));
    engine::Scene* scene = engine.runScene(engine::Scene::create());
    board = engine::Node::create();
    scene->addChild(board);
    engine.clearLog();
}

void EffectsTest::TearDown() {
    // Dropped before the base class tears down, so this list keeps no effect alive beyond it.
    kept.clear();
    GameTest::TearDown();
}

engine::Node* EffectsTest::add(engine::Node* effect) {
    if (!effect) return nullptr;
    kept.emplace_back(effect);
    board->addChild(effect, kBoardEffectZOrder);
    return effect;
}

int EffectsTest::framesFor(double seconds) {
    // The small subtraction stops a rounding error from adding a frame: 0.25 s gives 15, and 0.26
    // s (15.6) gives 16.
    return static_cast<int>(std::ceil(seconds * 60 - 1e-6));
}

}  // namespace board_testing
