// The runner's short way, a tween inside composites advanced straight, against every step in
// full: each shape of actions, with call-backs and tweens that stop, restart, replace, pause and
// start actions in the middle of a step, leaves every node and every record the same at every
// frame of uneven length.

#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "engine/scene/action_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "engine/testing/headless_engine.h"

namespace engine::testing {
namespace {

// Calls its hook after each change of opacity, so that a tween's own step runs code.
class HookedNode : public Node {
public:
    // Hides Node::create, which would give a node without the hook. The new node is autoreleased,
    // so the caller must add it to a parent or hold a reference.
    static HookedNode* create() {
        auto* node = new HookedNode();
        node->autorelease();
        return node;
    }
    // The base runs first and the count goes up before the hook, so the hook reads the new opacity
    // and the number of the current call, starting at 1. The hook runs while the fade that made
    // the call is still in its step.
    void setOpacity(std::uint8_t opacity) override {
        Node::setOpacity(opacity);
        ++changes;
        if (onOpacity) onOpacity(*this);
    }
    // Counts calls, even those that set the same value again; hooks use it to act at one exact
    // step.
    int changes = 0;
    // Empty unless a shape sets it; a node without a hook only counts.
    std::function<void(HookedNode&)> onOpacity;
};

// The nodes of one run, stepped in this order (the order they got their first action), and
// what call-backs write.
struct World {
    Scene* scene = nullptr;
    std::vector<HookedNode*> nodes;
    // Emptied after each frame by run(), so an entry also shows in which frame it was written.
    std::vector<std::string> log;

    HookedNode& node(std::size_t k) { return *nodes[k]; }
    // The call-back keeps a copy of the text but only a pointer to this World, which must
    // therefore outlive every step that can fire it.
    CallFunc* note(std::string text) {
        return CallFunc::create([this, text] { log.push_back(text); });
    }
};

// Both functions are called anew for each of the two runs, so they must create their actions
// inside and carry no state from one run to the next.
struct ShapeCase {
    std::string name;
    // Runs actions on the world's nodes (and sets up their hooks).
    std::function<void(World&)> start;
    // Runs before each frame, outside the runner's step.
    std::function<void(World&, int frame)> beforeFrame = nullptr;
};

// GoogleTest finds this by the argument's type and prints the name in place of the object's raw
// bytes.
void PrintTo(const ShapeCase& shape, std::ostream* out) {
    *out << shape.name;
}

// The shapes index nodes 0 to 3, so a smaller count would send them out of range.
constexpr std::size_t kNodes = 4;
// With frameLength's pattern this is about 5.3 s, counting the backward frames as none: long
// enough for several rounds of the loops and for the 2.5 s delay in one shape.
constexpr int kFrameCount = 240;

// Frame lengths of 1/60 s mostly, with longer, shorter and empty frames among them, and one that
// goes back (steps take it as none).
float frameLength(int frame) {
    // The 0.1 s frame is longer than several of the members used below, so a single step has to
    // pass through more than one of them and hand on the time left over.
    constexpr float kPattern[] = {1.0f / 60, 1.0f / 60, 1.0f / 30,  1.0f / 60, 0.0f,      1.0f / 60,
                                  0.1f,      1.0f / 60, 1.0f / 120, 1.0f / 60, -1.0f / 60};
    // The length depends on the frame number alone, which gives both runs identical time steps.
    // Frame 11 starts the pattern again.
    return kPattern[frame % std::size(kPattern)];
}

// Writes the floats in hexadecimal with %a, which loses no bits: two equal texts mean the same
// values to the last bit, and even 0 and -0 differ. A rounded decimal would hide small drift
// between the two ways of stepping.
std::string stateOf(const Node& n) {
    char text[256];
    std::snprintf(text, sizeof text, "%a %a|%a %a|%a|%a %a|%d %d %d %d|%d|%d", n.getPositionX(),
                  n.getPositionY(), n.getScaleX(), n.getScaleY(), n.getRotation(), n.getSkewX(),
                  n.getSkewY(), n.getOpacity(), n.getColor().r, n.getColor().g, n.getColor().b,
                  n.isVisible() ? 1 : 0, n.getNumberOfRunningActions());
    return text;
}

// One line a frame: every node's state, then what was written during the frame.
std::vector<std::string> run(const ShapeCase& shape, bool shortSteps) {
    // Each run starts with an engine of its own, so that the second begins from the same state as
    // the first.
    HeadlessEngine engine;
    // Set before any action is started, so the whole run goes one way.
    ActionManager::instance().setShortSteps(shortSteps);
    World world;
    world.scene = engine.runScene(Scene::create());
    std::vector<RefPtr<HookedNode>> kept;  // to read them after they leave the scene
    for (std::size_t k = 0; k < kNodes; ++k) {
        HookedNode* node = HookedNode::create();
        world.scene->addChild(node);
        world.nodes.push_back(node);
        kept.emplace_back(node);
    }
    // The nodes are on the scene by now; an action started on a node off the scene would stay
    // paused.
    shape.start(world);
    std::vector<std::string> lines;
    for (int frame = 0; frame < kFrameCount; ++frame) {
        if (shape.beforeFrame) shape.beforeFrame(world, frame);
        SceneRunner::instance().stepFrame(frameLength(frame));
        std::string line;
        // Reads all nodes, also those that have left the scene, which is why kept holds references
        // to them.
        for (HookedNode* node : world.nodes) line += stateOf(*node) + " / ";
        for (const std::string& entry : world.log) line += entry + ";";
        // Entries written by start go into the line of frame 0, and those of beforeFrame into the
        // line of the frame it precedes.
        world.log.clear();
        lines.push_back(line);
    }
    // The manager is shared through instance(), so the switch is put back on for whatever runs
    // next.
    ActionManager::instance().setShortSteps(true);
    return lines;
}

// Makes a new 0.8 s sequence on each call, so no two users share one. Both scales are absolute and
// the last is 1, so repeated pulses do not drift.
FiniteTimeAction* pulse() {
    return Sequence::create({ScaleTo::create(0.5f, 1.2f), ScaleTo::create(0.3f, 1.0f)});
}

// Called while the tests are being registered, before any engine exists. It may only build names
// and functions; the actions are made later, when start runs.
std::vector<ShapeCase> shapeCases() {
    return {
        {"PulseForever", [](World& w) { w.node(0).runAction(RepeatForever::create(pulse())); }},
        {"CountedRepeatThenATween",
         [](World& w) {
             // Three rounds of 0.15 s and the skew of 0.2 s end after 0.65 s, so the move from the
             // counted loop to the next member and the end of the action both fall inside the run.
             w.node(0).runAction(Sequence::create(
                 {Repeat::create(Sequence::create({MoveBy::create(0.1f, {10, 0}),
                                                   RotateBy::create(0.05f, 15), w.note("round")}),
                                 3),
                  SkewTo::create(0.2f, 10, 5), w.note("end")}));
             // Here the repeated action is a bare tween with no sequence between; it ends after
             // 1.25 s.
             w.node(1).runAction(Repeat::create(MoveBy::create(0.25f, {0, 4}), 5));
         }},
        {"EasedTimedAndInstantMembers",
         [](World& w) {
             // Members without length sit between eased and plain tweens. The node is hidden for
             // just the 0.25 s of the rotation, and TintBy shifts the colour further in each
             // round, so a skipped or doubled member shows in the state.
             w.node(0).runAction(RepeatForever::create(Sequence::create(
                 {EaseInOut::create(MoveBy::create(0.4f, {10, 0}), 1.8f), Delay::create(0.1f),
                  EaseBounceOut::create(ScaleTo::create(0.3f, 2)), w.note("mid"),
                  FadeTo::create(0.2f, 100), TintBy::create(0.2f, 10, -10, 5), Hide::create(),
                  EaseElasticOut::create(RotateTo::create(0.25f, 90)), Show::create()})));
         }},
        {"EndlessSequences",
         [](World& w) {
             w.node(0).runAction(EndlessSequence::create(
                 {Delay::create(0.2f), MoveTo::create(0.3f, {50, 50})},
                 RepeatForever::create(Sequence::create(
                     {JumpBy::create(0.4f, {5, 0}, 10, 2),
                      BezierBy::create(0.3f, {{0, 10}, {10, 10}, {10, 0}}), w.note("loop")}))));
             // No lead-in at all, and a last member that ends: the whole is over after 0.5 s. The
             // next one ends after 0.1 + 0.8 s.
             w.node(1).runAction(EndlessSequence::create({}, MoveBy::create(0.5f, {3, 3})));
             w.node(2).runAction(
                 EndlessSequence::create({Delay::create(0.1f)}, Sequence::create({pulse()})));
         }},
        {"SpeedAndSpawnStepInFull",
         [](World& w) {
             w.node(0).runAction(Speed::create(RepeatForever::create(pulse()), 1.5f));
             // The spawn lasts as long as its longest member, 0.3 s; the inner sequence is done
             // after 0.2 s and must stay done until the next round.
             w.node(1).runAction(RepeatForever::create(Sequence::create(
                 {Spawn::create(
                      {MoveBy::create(0.3f, {4, 0}),
                       Sequence::create({Delay::create(0.1f), RotateBy::create(0.1f, 9)})}),
                  MoveBy::create(0.2f, {0, 2})})));
             // The inner 0.2 + 2 * 0.8 = 1.8 s take 3.6 s at half speed, which still ends within
             // the run.
             w.node(2).runAction(Speed::create(
                 Sequence::create({MoveBy::create(0.2f, {0, 2}), Repeat::create(pulse(), 2)}),
                 0.5f));
         }},
        {"ZeroLengthMembersAndRounds",
         [](World& w) {
             // Only the delay and the scaling take time, 0.07 s a round, so the 0.1 s frame passes
             // a whole round and enters the next. The zero-length members must still take effect
             // once in each.
             w.node(0).runAction(RepeatForever::create(Sequence::create(
                 {MoveBy::create(0, {1, 0}), Delay::create(0.05f), RotateBy::create(0, 5),
                  Repeat::create(MoveBy::create(0.1f, {0, 1}), 0),
                  ScaleBy::create(0.02f, 1.01f)})));
             // A round without length uses up no time, so a step that went on until its time was
             // spent would never return.
             w.node(1).runAction(RepeatForever::create(Delay::create(0)));
         }},
        {"OneTweenTwiceInASequence",
         [](World& w) {
             // The same pointer fills two neighbouring slots, so the end of one and the start of
             // the next concern a single object.
             MoveBy* twice = MoveBy::create(0.1f, {3, 0});
             w.node(0).runAction(
                 RepeatForever::create(Sequence::create({twice, twice, Delay::create(0.05f)})));
         }},
        {"CallBackStopsActionsBeforeAndAfterItInTheFrame",
         [](World& w) {
             w.node(0).runAction(RepeatForever::create(pulse()));
             w.node(1).runAction(Sequence::create({Delay::create(0.3f), CallFunc::create([&w] {
                                                       // Node 0 has already had its tick in this frame and
                                                       // node 2 has not, so the first keeps this frame's
                                                       // change and the second must get none.
                                                       w.node(0).stopAllActions();
                                                       w.node(2).stopAllActions();
                                                   })}));
             w.node(2).runAction(RepeatForever::create(pulse()));
         }},
        {"CallBackRestartsRunningActions",
         [](World& w) {
             // The references keep both actions alive through the restarts. The call-back comes
             // every 0.27 s, less than a round of either (0.35 s and 0.8 s), so it catches them in
             // the middle of a round.
             RefPtr<Action> first(RepeatForever::create(
                 Sequence::create({MoveBy::create(0.2f, {5, 0}), MoveBy::create(0.15f, {0, 5})})));
             RefPtr<Action> last(RepeatForever::create(pulse()));
             w.node(0).runAction(first.get());
             w.node(1).runAction(RepeatForever::create(
                 Sequence::create({Delay::create(0.27f), CallFunc::create([&w, first, last] {
                                       w.node(0).runAction(first.get());
                                       w.node(2).runAction(last.get());
                                   })})));
             w.node(2).runAction(last.get());
         }},
        {"CallBackReplacesAnAction",
         [](World& w) {
             w.node(0).runAction(RepeatForever::create(pulse()))->setTag(7);
             w.node(1).runAction(RepeatForever::create(
                 Sequence::create({Delay::create(0.4f), CallFunc::create([&w] {
                                       // The replacement gets the same tag, so the next firing,
                                       // 0.4 s later, finds and replaces it in turn.
                                       w.node(0).stopActionByTag(7);
                                       w.node(0)
                                           .runAction(RepeatForever::create(Sequence::create(
                                               {RotateBy::create(0.3f, 30), pulse()})))
                                           ->setTag(7);
                                   })})));
         }},
        {"CallBackStartsActionsDuringTheStep",
         [](World& w) {
             w.node(0).runAction(Sequence::create(
                 {Delay::create(0.2f), CallFunc::create([&w] {
                      // Adds to the very list being stepped, while nodes 1 and 3 get their first
                      // actions in the middle of the step. None of these may tick before the next
                      // frame.
                      w.node(0).runAction(RepeatForever::create(pulse()));
                      w.node(1).runAction(
                          Sequence::create({MoveTo::create(0.3f, {9, 9}), pulse()}));
                      w.node(3).runAction(Repeat::create(RotateBy::create(0.1f, 10), 4));
                  })}));
         }},
        {"CallBackPausesAndResumesANode",
         [](World& w) {
             w.node(0).runAction(RepeatForever::create(pulse()));
             // Node 0 is stepped before this one, so a pause or resume takes effect on it from the
             // following frame.
             w.node(1).runAction(RepeatForever::create(Sequence::create(
                 {Delay::create(0.2f), CallFunc::create([&w] { w.node(0).pause(); }),
                  Delay::create(0.15f), CallFunc::create([&w] { w.node(0).resume(); })})));
         }},
        {"CallBackTakesANodeOffTheSceneAndBack",
         [](World& w) {
             w.node(0).runAction(RepeatForever::create(pulse()));
             // Leaving without cleanup keeps node 0's actions but pauses them, and adding the node
             // again lets them go on from where they were.
             w.node(1).runAction(RepeatForever::create(Sequence::create(
                 {Delay::create(0.3f),
                  CallFunc::create([&w] { w.node(0).removeFromParentAndCleanup(false); }),
                  Delay::create(0.2f),
                  CallFunc::create([&w] { w.scene->addChild(&w.node(0)); })})));
         }},
        {"MembersTakeTheirNodesOffTheScene",
         [](World& w) {
             auto leave = [&w](std::size_t k) {
                 return CallFunc::create([&w, k] { w.node(k).removeFromParent(false); });
             };
             // The leaving member stands in the middle of a round on node 0, first on node 1, last
             // on node 2, and at the end of the lead-in on node 3. What follows it must wait until
             // the node is back on the scene.
             w.node(0).runAction(RepeatForever::create(Sequence::create(
                 {MoveBy::create(0.2f, {2, 0}), leave(0), MoveBy::create(0.2f, {0, 2})})));
             w.node(1).runAction(Repeat::create(
                 Sequence::create({leave(1), ScaleTo::create(0.2f, 3), ScaleTo::create(0.1f, 1)}),
                 9));
             w.node(2).runAction(RepeatForever::create(Sequence::create({pulse(), leave(2)})));
             w.node(3).runAction(EndlessSequence::create({RotateBy::create(0.1f, 5), leave(3)},
                                                         RepeatForever::create(pulse())));
         },
         [](World& w, int frame) {
             // At frames 23, 46 and so on; at frame 0 the nodes still have their parent, so
             // nothing happens.
             if (frame % 23 != 0) return;
             for (HookedNode* node : w.nodes) {
                 if (!node->getParent()) w.scene->addChild(node);
             }
         }},
        {"ActionsRestartedAndStoppedBetweenFrames",
         [](World& w) {
             w.node(0).runAction(RepeatForever::create(pulse()))->setTag(1);
             w.node(1)
                 .runAction(Sequence::create({Delay::create(0.1f), pulse(), pulse()}))
                 ->setTag(1);
             w.node(2)
                 .runAction(EndlessSequence::create({pulse()}, RepeatForever::create(pulse())))
                 ->setTag(1);
             w.node(3).runAction(Repeat::create(pulse(), 3))->setTag(1);
         },
         [](World& w, int frame) {
             for (HookedNode* node : w.nodes) {
                 Action* action = node->getActionByTag(1);
                 // From frame 150 on node 0 has no tagged action and is passed over.
                 if (!action) continue;
                 // Restarts at frames 40, 81, 122 and so on, before the actions can finish.
                 if (frame % 41 == 40) node->runAction(action);
                 // Paused before frame 52 and resumed before frame 60, so eight frames pass
                 // without a tick. The resume at frame 7 meets nodes that were never paused.
                 if (frame % 53 == 52) node->pause();
                 if (frame % 53 == 7) node->resume();
             }
             if (frame == 150) w.node(0).stopActionByTag(1);
         }},
        {"MemberRunOnItsOwnElsewhere",
         [](World& w) {
             // One tween in two roles: a member of node 0's sequence and, from 0.15 s on, an
             // action of node 2. That first start falls halfway through its 0.3 s as a member.
             RefPtr<FiniteTimeAction> member(MoveBy::create(0.3f, {6, 0}));
             w.node(0).runAction(RepeatForever::create(
                 Sequence::create({member.get(), RotateBy::create(0.2f, 4)})));
             w.node(1).runAction(RepeatForever::create(Sequence::create(
                 {Delay::create(0.15f),
                  CallFunc::create([&w, member] { w.node(2).runAction(member.get()); })})));
         }},
        {"ActionRestartsItselfFromItsOwnCallBack",
         [](World& w) {
             // The call-back needs the sequence that contains it, which does not exist yet while
             // the call-back is being made; the shared holder is filled afterwards. Sequence,
             // call-back and holder then keep each other alive until the holder is reset.
             auto holder = std::make_shared<RefPtr<Action>>();
             *holder = Sequence::create(
                 {MoveBy::create(0.2f, {2, 0}),
                  CallFunc::create([&w, holder] { w.node(0).runAction(holder->get()); }),
                  MoveBy::create(0.2f, {0, 2})});
             w.node(0).runAction(holder->get());
             // Let go of it once stopped for good, so that the cycle frees itself.
             w.node(1).runAction(
                 Sequence::create({Delay::create(2.5f), CallFunc::create([&w, holder] {
                                       w.node(0).stopAllActions();
                                       holder->reset();
                                   })}));
         }},
        {"TweenStopsItsOwnAction",
         [](World& w) {
             w.node(0).runAction(RepeatForever::create(
                 Sequence::create({FadeTo::create(0.3f, 50), FadeTo::create(0.3f, 255)})));
             w.node(1).runAction(RepeatForever::create(pulse()));
             w.node(0).onOpacity = [&w](HookedNode& n) {
                 // The count is raised only by the fades, so it stays at 10 after the stop and the
                 // hook acts once.
                 if (n.changes == 10) n.stopAllActions();
                 if (n.changes == 10) w.log.push_back("stopped");
             };
         }},
        {"TweenRestartsOrReplacesItsOwnAction",
         [](World& w) {
             RefPtr<Action> fading(RepeatForever::create(
                 Sequence::create({FadeTo::create(0.3f, 50), FadeTo::create(0.3f, 255)})));
             w.node(0).runAction(fading.get());
             w.node(0).onOpacity = [&w, fading](HookedNode& n) {
                 // The restart comes from inside the fade's own step. The reference held by the
                 // hook keeps the action alive through this and through the stop at 50.
                 if (n.changes == 12 || n.changes == 30) n.runAction(fading.get());
                 if (n.changes == 50) {
                     n.stopAction(fading.get());
                     n.runAction(RepeatForever::create(
                         Sequence::create({TintTo::create(0.2f, 9, 9, 9), FadeOut::create(0.4f),
                                           FadeIn::create(0.1f)})));
                     w.log.push_back("replaced");
                 }
             };
         }},
        {"TweenStopsRestartsAndPausesOtherNodes",
         [](World& w) {
             RefPtr<Action> restarted(RepeatForever::create(pulse()));
             w.node(0).runAction(RepeatForever::create(pulse()));
             w.node(1).runAction(RepeatForever::create(
                 Sequence::create({FadeTo::create(0.25f, 0), FadeTo::create(0.25f, 200)})));
             w.node(2).runAction(RepeatForever::create(pulse()));
             w.node(3).runAction(restarted.get());
             w.node(1).onOpacity = [&w, restarted](HookedNode& n) {
                 // Node 3 comes after node 1 in the frame and node 0 before it, so the hook
                 // reaches both an action still to be stepped and one already stepped.
                 if (n.changes % 17 == 0) w.node(3).runAction(restarted.get());
                 if (n.changes == 20) w.node(0).pause();
                 if (n.changes == 40) w.node(0).resume();
                 if (n.changes == 60) w.node(2).stopAllActions();
                 if (n.changes == 61) w.node(2).runAction(Sequence::create({pulse(), pulse()}));
             };
         }},
        {"TweenRemovesItsNode",
         [](World& w) {
             w.node(0).runAction(RepeatForever::create(
                 Sequence::create({FadeTo::create(0.2f, 10), FadeTo::create(0.2f, 250)})));
             // Stands behind the fade in the same node's list, so once the fade removes the node
             // this one must not tick any more, not even in the same frame.
             w.node(0).runAction(RepeatForever::create(pulse()));
             w.node(0).onOpacity = [](HookedNode& n) {
                 if (n.changes == 15) n.removeFromParent();
             };
         }},
    };
}

// Carries only the shape; engine and nodes are made inside run().
class ShortSteps : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShortSteps, LeaveEveryFrameAsStepsInFullDo) {
    const std::vector<std::string> full = run(GetParam(), false);
    const std::vector<std::string> shortWay = run(GetParam(), true);
    // Both lists have kFrameCount lines. The test stops at the first difference, as later frames
    // would only carry it on.
    for (std::size_t frame = 0; frame < full.size(); ++frame) {
        ASSERT_EQ(shortWay[frame], full[frame]) << "frame " << frame;
    }
}

// GoogleTest takes the shape's name as part of the test's name, so it must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Shapes, ShortSteps, ::testing::ValuesIn(shapeCases()),
                         [](const auto& shape) { return shape.param.name; });

// Stopped from inside its tween's step, an action still lives until that step is over, as a
// call-back may use it up to then; the runner lets go of it afterwards.
TEST(ShortStepsKeep, AnActionStoppedByItsOwnTweenAliveUntilTheStepEnds) {
    // The promise on lifetime holds for both ways of stepping, so each is tried with a fresh
    // engine.
    for (bool shortSteps : {false, true}) {
        HeadlessEngine engine;
        ActionManager::instance().setShortSteps(shortSteps);
        Scene* scene = engine.runScene(Scene::create());
        HookedNode* node = HookedNode::create();
        scene->addChild(node);
        Action* action = node->runAction(RepeatForever::create(
            Sequence::create({FadeTo::create(0.5f, 0), FadeTo::create(0.5f, 255)})));
        engine.stepFrames(1);  // the release pool lets go of its hold
        // The flag is shared, so it can still be read once the action is gone; the action pointer
        // itself must not be used then.
        std::shared_ptr<const bool> alive = action->aliveFlag();
        bool aliveInHook = false;
        node->onOpacity = [&](HookedNode& n) {
            if (n.changes != 5) return;
            n.stopAllActions();
            // Read after the stop but still inside the fade's step, when the node has let go of
            // the action and only the running step can be holding it.
            aliveInHook = *alive;
        };
        engine.stepFrames(10);
        EXPECT_TRUE(aliveInHook) << "short steps " << shortSteps;
        EXPECT_FALSE(*alive) << "short steps " << shortSteps;
        ActionManager::instance().setShortSteps(true);
    }
}

}  // namespace
}  // namespace engine::testing
