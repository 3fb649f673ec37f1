// Chains of actions checked against the node's state at given frames of 1/60 s.

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "action_test_scene.h"
#include "engine/actions/actions.h"

namespace engine::testing {
namespace {

// Runs a table of action chains, each on a fresh node, and compares what the node shows at chosen
// frames with values worked out by hand. chainCases pairs a start function with a list of
// expectations; the parameterised test at the end starts the chain, steps to each expected frame
// and calls the reader stored there. Readers turn positions, colours, flags and counts into
// double, so a single tolerance check serves them all. The call-backs of a chain and the kCalls
// reader share one Probe through a reference, so it has to outlive every frame the test steps.
struct Probe {
    int calls = 0;
};

using Reader = std::function<double(const Node&, const Probe&)>;

const Reader kX = [](const Node& n, const Probe&) { return n.getPositionX(); };
const Reader kY = [](const Node& n, const Probe&) { return n.getPositionY(); };
const Reader kScaleX = [](const Node& n, const Probe&) { return n.getScaleX(); };
const Reader kScaleY = [](const Node& n, const Probe&) { return n.getScaleY(); };
const Reader kRotation = [](const Node& n, const Probe&) { return n.getRotation(); };
const Reader kOpacity = [](const Node& n, const Probe&) { return n.getOpacity(); };
const Reader kRed = [](const Node& n, const Probe&) { return n.getColor().r; };
const Reader kSkewX = [](const Node& n, const Probe&) { return n.getSkewX(); };
const Reader kVisible = [](const Node& n, const Probe&) { return n.isVisible() ? 1 : 0; };
const Reader kCalls = [](const Node&, const Probe& p) { return p.calls; };
const Reader kRunning = [](const Node& n, const Probe&) { return n.getNumberOfRunningActions(); };

struct Expect {
    int frame;  // 0: right after the actions were started, before any frame
    // Only labels a failure message; the value checked comes from read.
    const char* what;
    Reader read;
    double value;
};

struct ChainCase {
    // Becomes the last part of the test's name, so GoogleTest needs it unique within the table and
    // made of letters, digits or underscores.
    std::string name;
    // Prepares the node and runs the actions on it.
    std::function<void(Node&, Probe&)> start;
    // Must be in ascending frame order, because the test can only step forward. Entries may share
    // a frame.
    std::vector<Expect> expects;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing case would be shown as raw bytes.
void PrintTo(const ChainCase& chain, std::ostream* out) {
    *out << chain.name;
}

// The closure keeps a reference to the probe, not a copy, so that kCalls sees the same counter.
CallFunc* count(Probe& probe) {
    return CallFunc::create([&probe] { ++probe.calls; });
}

std::vector<ChainCase> chainCases() {
    return {
        {"NothingRunsAtStart",
         [](Node& n, Probe&) {
             // 60 units in 60 frames make x equal to the frame number. At frame 60 the move both
             // lands and leaves the running count.
             n.runAction(MoveTo::create(1, {60, 0}));
         },
         {{0, "x", kX, 0},
          {1, "x", kX, 1},
          {30, "x", kX, 30},
          {59, "running", kRunning, 1},
          {60, "x", kX, 60},
          {60, "running", kRunning, 0}}},
        {"SequencePassesLeftoverTimeToTheNextStep",
         [](Node& n, Probe&) {
             // 0.025 s is 1.5 frames, so frame 1 covers 25 / 1.5 = 16.6667 units. The half frame
             // left in frame 2 gives the second move 0.5 of its 1 unit per frame.
             n.runAction(
                 Sequence::create({MoveBy::create(0.025f, {25, 0}), MoveBy::create(1, {0, 60})}));
         },
         // The first move ends a third into frame 2; the rest of frame 2 moves the second.
         {{1, "x", kX, 16.6667}, {2, "x", kX, 25}, {2, "y", kY, 0.5}, {3, "y", kY, 1.5}}},
        {"SpawnLastsAsLongAsItsLongestMember",
         [](Node& n, Probe& p) {
             // The call has to wait for the scale, not for the move that ends at frame 30.
             n.runAction(Sequence::create(
                 {Spawn::create({MoveBy::create(0.5f, {50, 0}), ScaleTo::create(1, 2)}),
                  count(p)}));
         },
         {{30, "x", kX, 50},
          {30, "scale", kScaleX, 1.5},
          {45, "x", kX, 50},
          {59, "calls", kCalls, 0},
          {60, "calls", kCalls, 1},
          {60, "scale", kScaleX, 2},
          {60, "running", kRunning, 0}}},
        {"SpawnHandsOnTheLeftoverOfItsLongestMember",
         [](Node& n, Probe&) {
             // The longer delay ends after 1.5 frames and leaves half a frame, hence y 0.5 at
             // frame 2. Handing on the rest of the shorter one (0.6 frames) would give 1.4
             // instead.
             n.runAction(
                 Sequence::create({Spawn::create({Delay::create(0.01f), Delay::create(0.025f)}),
                                   MoveBy::create(1, {0, 60})}));
         },
         {{1, "y", kY, 0}, {2, "y", kY, 0.5}}},
        {"ZeroLengthStepsAllFinishOnTheFirstTick",
         [](Node& n, Probe& p) {
             // Steps of no length use up no time, so the final move still gets the whole first
             // frame: placed at 5, then x is 6. Hide followed by two toggles ends hidden again.
             n.runAction(Sequence::create({RotateBy::create(0, 30), count(p), Hide::create(),
                                           ToggleVisibility::create(), ToggleVisibility::create(),
                                           Place::create({5, 5}), MoveBy::create(1, {60, 0})}));
         },
         {{0, "rotation", kRotation, 0},
          {0, "visible", kVisible, 1},
          {1, "rotation", kRotation, 30},
          {1, "calls", kCalls, 1},
          {1, "visible", kVisible, 0},
          {1, "x", kX, 6},
          {2, "x", kX, 7}}},
        {"RepeatForeverOfASequenceEndingInACallBack",
         [](Node& n, Probe& p) {
             // A round is 6.6 frames long, so the first call falls in frame 7. Rounding each round
             // up to 7 frames would leave only 85 calls by frame 600.
             n.runAction(RepeatForever::create(Sequence::create({Delay::create(0.11f), count(p)})));
         },
         // 10 s hold 90 whole rounds of 0.11 s only if no round loses its leftover time.
         {{6, "calls", kCalls, 0},
          {7, "calls", kCalls, 1},
          {600, "calls", kCalls, 90},
          {600, "running", kRunning, 1}}},
        {"RepeatForeverTurningAtOnceThenWaiting",
         [](Node& n, Probe&) {
             // The turn opens each round of 18 frames. At frame 18 the delay ends and the next
             // round turns in the same tick, giving 60. By frame 210 twelve rounds have begun, and
             // 12 * 30 = 360.
             n.runAction(RepeatForever::create(
                 Sequence::create({RotateBy::create(0, 30), Delay::create(0.3f)})));
         },
         {{0, "rotation", kRotation, 0},
          {1, "rotation", kRotation, 30},
          {17, "rotation", kRotation, 30},
          {18, "rotation", kRotation, 60},
          {210, "rotation", kRotation, 360}}},
        {"RepeatCountsItsRoundsAndHandsOnTheRest",
         [](Node& n, Probe& p) {
             // Three rounds of 6 frames end at frame 18; the following move then has 12 frames by
             // frame 30, so y is 12.
             n.runAction(Sequence::create(
                 {Repeat::create(Sequence::create({MoveBy::create(0.1f, {10, 0}), count(p)}), 3),
                  MoveBy::create(1, {0, 60})}));
         },
         {{6, "calls", kCalls, 1},
          {6, "x", kX, 10},
          {18, "calls", kCalls, 3},
          {18, "x", kX, 30},
          {30, "y", kY, 12},
          {30, "x", kX, 30}}},
        {"MoveBysOnOneNodeAddUp",
         [](Node& n, Probe&) {
             // Each move adds only its own change per frame instead of writing an absolute
             // position. Along x, 60 and -30 a second leave 15 after half a second.
             n.runAction(MoveBy::create(1, {60, 0}));
             n.runAction(MoveBy::create(0.5f, {0, 30}));
             n.runAction(MoveBy::create(1, {-30, 0}));
         },
         {{30, "x", kX, 15}, {30, "y", kY, 30}, {60, "x", kX, 30}, {60, "y", kY, 30}}},
        {"MoveByAddsToAPositionSetWhileItRuns",
         [](Node& n, Probe&) {
             // This sequence is started before the move and so is stepped before it. In frame 15
             // the jump sets y to 100 first and the move then adds 1, giving 101.
             n.runAction(Sequence::create(
                 {Delay::create(0.25f), CallFunc::create([&n] { n.setPositionY(100); })}));
             n.runAction(MoveBy::create(0.5f, {0, 30}));
         },
         // 14 of its 30 applied before the jump to 100; the other 16 come on top of it.
         {{14, "y", kY, 14}, {15, "y", kY, 101}, {30, "y", kY, 116}}},
        {"EaseInWithRate",
         [](Node& n, Probe&) {
             // The rate is an exponent on the elapsed share: 0.5 squared is 0.25, so x is 25 half
             // way.
             n.runAction(EaseIn::create(MoveTo::create(1, {100, 0}), 2));
         },
         {{30, "x", kX, 25}, {60, "x", kX, 100}}},
        {"EaseOutWithRate",
         [](Node& n, Probe&) {
             // Here the exponent is the inverse of the rate: 0.5 to the power 1/2 is 0.7071.
             n.runAction(EaseOut::create(MoveTo::create(1, {100, 0}), 2));
         },
         {{30, "x", kX, 70.7107}, {60, "x", kX, 100}}},
        {"EaseInOutWithRate",
         [](Node& n, Probe&) { n.runAction(EaseInOut::create(RotateTo::create(1, 100), 1.8f)); },
         {{15, "rotation", kRotation, 50 * std::pow(0.5, 1.8)},
          {30, "rotation", kRotation, 50},
          {45, "rotation", kRotation, 100 - 50 * std::pow(0.5, 1.8)},
          {60, "rotation", kRotation, 100}}},
        {"RotateToGoesTheWayGivenWithoutWrapping",
         [](Node& n, Probe&) {
             // The angle runs down through 340 degrees, passing 180 half way. Taking the short way
             // over 360 would show 360 at frame 30.
             n.setRotation(350);
             n.runAction(RotateTo::create(1, 10));
         },
         {{30, "rotation", kRotation, 180}, {60, "rotation", kRotation, 10}}},
        {"RotateToFarBeyondOneTurn",
         [](Node& n, Probe&) {
             n.setRotation(-720);
             n.runAction(RotateTo::create(1, 720));
         },
         {{30, "rotation", kRotation, 0}, {60, "rotation", kRotation, 720}}},
        {"ToActionsTakeTheirStartWhenTheyStart",
         [](Node& n, Probe&) {
             // Scale and opacity are changed after runAction but before their steps begin, and the
             // later values count: scale goes from 2 to 2 * 3 = 6 and opacity from 155 to 55.
             // Starts captured at runAction would give 2 at frame 75 and 155 at frame 105.
             n.runAction(
                 Sequence::create({MoveBy::create(0.5f, {100, 0}), MoveTo::create(0.5f, {0, 0}),
                                   ScaleBy::create(0.5f, 3), FadeTo::create(0.5f, 55)}));
             n.setScale(2);  // before the sequence reaches its scale
             n.setOpacity(155);
         },
         {{45, "x", kX, 50},
          {60, "x", kX, 0},
          {75, "scale", kScaleX, 4},
          {90, "scale", kScaleX, 6},
          {105, "opacity", kOpacity, 105},
          {120, "opacity", kOpacity, 55}}},
        {"ActionMadeEarlierStartsFromTheStateAtRunAction",
         [](Node& n, Probe&) {
             // Both actions are created before the node is moved and coloured. Starting from x 50
             // gives 75 half way; a start read at creation would give 50.
             auto* move = MoveTo::create(1, {100, 0});
             auto* tint = TintTo::create(1, 0, 0, 0);
             n.setPosition(50, 0);
             n.setColor({200, 200, 200});
             n.runAction(move);
             n.runAction(tint);
         },
         {{30, "x", kX, 75}, {30, "red", kRed, 100}, {60, "red", kRed, 0}}},
        {"SpeedRunsItsActionFaster",
         [](Node& n, Probe& p) {
             // Speed 2 fits the one-second sequence, call included, into 30 frames.
             n.runAction(
                 Speed::create(Sequence::create({MoveBy::create(1, {60, 0}), count(p)}), 2));
         },
         {{15, "x", kX, 30},
          {29, "calls", kCalls, 0},
          {30, "calls", kCalls, 1},
          {30, "running", kRunning, 0}}},
        {"JumpHopsAndLands",
         [](Node& n, Probe&) {
             // Two hops share the second, so each lasts 30 frames and peaks at 20 in its middle,
             // at frames 15 and 45, while x advances evenly.
             n.runAction(JumpBy::create(1, {60, 0}, 20, 2));
         },
         {{15, "y", kY, 20},
          {15, "x", kX, 15},
          {30, "y", kY, 0},
          {45, "y", kY, 20},
          {60, "y", kY, 0},
          {60, "x", kX, 60}}},
        {"FadeSkewAndTintHalfWay",
         [](Node& n, Probe&) {
             // Half of 255 is 127.5, and the stored opacity is rounded to 128. Red starts at 255
             // and loses 100 by frame 30.
             n.setOpacity(0);
             n.runAction(FadeIn::create(1));
             n.runAction(SkewBy::create(1, 40, 0));
             n.runAction(TintBy::create(1, -200, 0, 0));
         },
         {{30, "opacity", kOpacity, 128},
          {30, "skew", kSkewX, 20},
          {30, "red", kRed, 155},
          {60, "opacity", kOpacity, 255},
          {60, "red", kRed, 55}}},
        {"ConcurrentSequencesHandOverInOneFrame",
         [](Node& n, Probe&) {
             // Back-to-back shakes in separate sequences, then a move home.
             for (int i = 0; i < 3; ++i) {
                 // The delays are 1.5, 7.5 and 13.5 frames and each shake takes 6, so one ends at
                 // the very moment the next begins. In frame 8 the second shake has half a frame
                 // of its 3: -10 + 20 / 6 = -6.6667.
                 n.runAction(Sequence::create({Delay::create(i * 0.1f + 0.025f),
                                               MoveTo::create(0.05f, {10, 10}),
                                               MoveTo::create(0.05f, {-10, -10})}));
             }
             // Started last, so in frame 20 it is stepped after the third shake has landed on -10
             // and takes that as its start. Its 1.5 frames then bring x to 0 at frame 21.
             n.runAction(Sequence::create({Delay::create(0.325f), MoveTo::create(0.025f, {0, 0})}));
         },
         // Frame 8: the first shake lands on -10 and the second starts from there.
         {{3, "x", kX, 5},
          {8, "x", kX, -6.6667},
          {20, "x", kX, -6.6667},
          {21, "x", kX, 0},
          {21, "running", kRunning, 0}}},
    };
}

class ActionChainTable : public ActionScene, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ActionChainTable, NodeStateAtEachCheckedFrame) {
    const ChainCase& chain = GetParam();
    Probe probe;
    chain.start(*node_, probe);
    int frame = 0;
    for (const Expect& expect : chain.expects) {
        // Frames in the table count from the start, so only the difference is stepped: 0 for
        // entries that share a frame.
        frames(expect.frame - frame);
        frame = expect.frame;
        // The tolerance covers float rounding and expected values written to four decimals. A
        // mismatch does not end the test, so the later frames are still checked.
        EXPECT_NEAR(expect.read(*node_, probe), expect.value, 1e-3)
            << expect.what << " at frame " << expect.frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Chains, ActionChainTable, ::testing::ValuesIn(chainCases()),
                         [](const ::testing::TestParamInfo<ChainCase>& param) {
                             return param.param.name;
                         });

}  // namespace
}  // namespace engine::testing
