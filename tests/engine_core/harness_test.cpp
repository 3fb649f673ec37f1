// The headless harness itself, and the seedable random sources and the log it resets.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input_dispatcher.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

// Checks the tools the other tests stand on: finding and tapping nodes by path, stepping time,
// switching scenes, reading the log and seeding random numbers. Most tests use the engine of their
// fixture. The reset test builds two engines one after the other instead, because it must see what
// the second finds after the first is destroyed.
class HarnessTest : public EngineTest {};

// Adds the node at once, so the order of the calls in a test is also the order of the siblings.
Node* named(Node* parent, const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    parent->addChild(node);
    return node;
}

// An unnamed layer sits between the scene and "bg", so an exact path cannot reach "bg" but a
// search from anywhere can. The decoy has the button's name one level higher, which tells the two
// ways of searching apart.
TEST_F(HarnessTest, FindsNodesByAnExactPathOrAFirstNameAnywhere) {
    Scene* scene = engine.runScene(Scene::create());
    Node* layer = Node::create();  // unnamed, as game layers are
    scene->addChild(layer);
    Node* bg = named(layer, "bg");
    Node* button = named(bg, "startButton");
    Node* decoy = named(scene, "startButton");  // nearer the scene, but not under "bg"

    // Exact: every name a direct child of the one before, from the scene's children.
    EXPECT_EQ(engine.find("startButton"), decoy);
    EXPECT_EQ(engine.find("bg/startButton"), nullptr) << "bg is not a child of the scene";
    EXPECT_EQ(HeadlessEngine::missingAssets(),
              (std::vector<std::string>{"missing asset: layout node bg/startButton"}))
        << "one line naming the whole path";

    // Anywhere: the first name breadth first, the rest exact.
    HeadlessEngine::clearLog();
    // Cleared first, so the empty list checked below covers these three successful searches and
    // not the miss above.
    EXPECT_EQ(engine.find("bg", PathStart::anywhere), bg);
    EXPECT_EQ(engine.find("bg/startButton", PathStart::anywhere), button);
    EXPECT_EQ(engine.find("/bg//startButton/", PathStart::anywhere), button) << "empty names drop";
    EXPECT_TRUE(HeadlessEngine::missingAssets().empty());
    EXPECT_EQ(engine.find("bg/missing", PathStart::anywhere), nullptr);
    EXPECT_EQ(engine.find("nothing", PathStart::anywhere), nullptr);
    // An empty path finds nothing and logs nothing either: the list below has lines for the two
    // misses before it only.
    EXPECT_EQ(engine.find("", PathStart::anywhere), nullptr);
    EXPECT_EQ(HeadlessEngine::missingAssets(),
              (std::vector<std::string>{"missing asset: layout node bg/missing",
                                        "missing asset: layout node nothing"}));
    // The name matches, but the node is a plain Node, so asking for a Scene gives null and not a
    // wrongly typed pointer.
    EXPECT_EQ(engine.find<Scene>("bg", PathStart::anywhere), nullptr) << "not of that kind";
}

TEST_F(HarnessTest, TapsANodeFoundByItsPathAtItsCentre) {
    Scene* scene = engine.runScene(Scene::create());
    std::vector<Node*> tapped;
    auto* item = MenuItemSprite::create(ColorLayer::create({0, 0, 0, 255}, 80, 40), nullptr,
                                        [&](Node* sender) { tapped.push_back(sender); });
    item->setName("ok");
    // The position is relative to the menu, which is centred in the 720 by 1280 window: 360 - 200
    // = 160 and 640 + 300 = 940, the centre checked below.
    item->setPosition(-200, 300);
    Menu* menu = Menu::create(item);
    menu->setName("menu");
    scene->addChild(menu);
    EXPECT_EQ(HeadlessEngine::centreOf(item), Vec2(160, 940));
    EXPECT_TRUE(engine.tap("menu/ok"));
    // A path that finds no node gives false and steps no frame, which is why the frame count below
    // is still 2.
    EXPECT_FALSE(engine.tap("menu/cancel"));
    EXPECT_EQ(tapped, (std::vector<Node*>{item}));
    EXPECT_EQ(engine.framesStepped(), 2u) << "a tap is a press frame and a release frame";
}

TEST_F(HarnessTest, StepsTimeInFixedFrames) {
    // A frame lasts 1/60 s, so 0.5 s is 30 frames and the 0.05 s after it 3 more, 33 in total.
    engine.stepSeconds(0.5);
    EXPECT_EQ(engine.framesStepped(), 30u);
    engine.stepSeconds(0.05);
    EXPECT_EQ(engine.framesStepped(), 33u);
    EXPECT_NEAR(SceneRunner::instance().getTotalTime(), 0.55, 1e-5);
}

TEST_F(HarnessTest, ReplacingTheSceneRunsTheNewOneWhenRunSceneReturns) {
    Scene* first = engine.runScene(Scene::create());
    EXPECT_TRUE(first->isRunning());
    // No frame is stepped between this call and the checks, so runScene itself has to complete the
    // change of scene.
    Scene* second = engine.runScene(Scene::create());
    EXPECT_EQ(engine.runningScene(), second);
    EXPECT_TRUE(second->isRunning());
}

TEST_F(HarnessTest, ReadsTheLogAndListsMissingAssets) {
    log("loaded %d of %d", 3, 4);
    logMissingAsset("layout", "dialog.csb");
    EXPECT_TRUE(engine.logContains("loaded 3 of 4"));
    // Only the first message contains "of"; the line about the asset does not, so the count is 1.
    EXPECT_EQ(engine.logCount("of"), 1);
    EXPECT_EQ(engine.missingAssets(),
              (std::vector<std::string>{"missing asset: layout dialog.csb"}));
    engine.clearLog();
    EXPECT_TRUE(engine.logLines().empty());
}

// Nothing of one engine's life reaches the next one.
TEST(HarnessResetTest, ANewEngineStartsFromACleanSlate) {
    // Declared outside the inner block, since the number has to outlive the first engine to be
    // compared with the second one's.
    int firstDraw = 0;
    {
        HeadlessEngine engine;
        Scene* scene = engine.runScene(Scene::create());
        Node* node = Node::create();
        scene->addChild(node);
        node->scheduleUpdate();
        InputDispatcher::instance().addTouchListener(TouchListener::create(), node);
        InputDispatcher::instance().queueTouchBegan(0, {1, 1});
        // Delivers the press, so this engine ends with a touch still down. The release queued next
        // gets no frame and is left waiting in the queue.
        engine.stepFrames(1);
        InputDispatcher::instance().queueTouchEnded(0, {1, 1});
        log("from the previous engine");
        firstDraw = Random::intInRange(0, 1000000);
        // Created after the last frame, so nothing has emptied the release pool since and the node
        // is still in it when the engine goes.
        Node::create();
    }
    // Built only after the first engine's destructor has run at the end of the block above.
    HeadlessEngine engine;
    EXPECT_EQ(engine.runningScene(), nullptr);
    EXPECT_EQ(InputDispatcher::instance().touchListenerCount(), 0u);
    EXPECT_FALSE(InputDispatcher::instance().isTouchActive());
    EXPECT_FALSE(engine.logContains("from the previous engine"));
    EXPECT_EQ(ReleasePool::current().size(), 0u);
    // Both numbers are the first drawn in their engine, so equal seeds must give equal values; an
    // extra draw before either one would break the comparison.
    EXPECT_EQ(Random::intInRange(0, 1000000), firstDraw) << "seeded the same way";
    EXPECT_EQ(SceneRunner::instance().getFrameCount(), 0u);
}

TEST_F(HarnessTest, BothRandomSourcesRepeatForTheSameSeed) {
    // Draws from both sources in turn into one list of doubles, so a single comparison fails if
    // either source does not repeat.
    auto draw = [] {
        std::vector<double> values;
        for (int i = 0; i < 5; ++i) {
            values.push_back(Random::intInRange(0, 7));
            values.push_back(Random::realInRange(0.3, 0.5));
            values.push_back(cRand());
        }
        return values;
    };
    HeadlessEngine::seedRandom(7);
    auto first = draw();
    HeadlessEngine::seedRandom(7);
    EXPECT_EQ(draw(), first);
    // The same draws under another seed must differ; otherwise a source that ignored its seed and
    // returned constants would pass.
    HeadlessEngine::seedRandom(8);
    EXPECT_NE(draw(), first);
    for (int i = 0; i < 200; ++i) {
        // Both ends of the range are allowed, for whole numbers and reals alike, so a range of one
        // value such as 4 to 4 can give only that value.
        int v = Random::intInRange(3, 5);
        EXPECT_TRUE(v >= 3 && v <= 5);
        double r = Random::realInRange(0.3, 0.5);
        EXPECT_TRUE(r >= 0.3 && r <= 0.5);
        EXPECT_GE(cRand(), 0);
    }
    EXPECT_EQ(Random::intInRange(4, 4), 4);
}

}  // namespace
}  // namespace engine
