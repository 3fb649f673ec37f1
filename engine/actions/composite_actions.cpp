/*
 * Each composite hands its tick's time down to its members by reference, and a member leaves in it
 * what it did not use. Any call into a member can run code that stops or restarts the composite,
 * so steps note the run id first and leave the state alone if it has changed. Running flags pair
 * each member's start with one stop, and they are cleared before that stop so that a nested stop()
 * does not repeat it. Members are held by reference-counted pointers, and clones copy the members
 * too.
 */
#include "engine/actions/composite_actions.h"

#include <algorithm>
#include <limits>

#include "engine/scene/node.h"

namespace engine {

namespace {

// Keeps the order and takes a reference to each member. With nulls dropped here, the loops over
// members need no check of their own.
std::vector<RefPtr<FiniteTimeAction>> present(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<RefPtr<FiniteTimeAction>> kept;
    kept.reserve(actions.size());
    for (FiniteTimeAction* action : actions) {
        if (action) kept.emplace_back(action);
    }
    return kept;
}

// The copies are bare pointers, meant to go straight into a create(), whose init takes the
// references.
std::vector<FiniteTimeAction*> clones(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(actions.size());
    for (const auto& action : actions) copies.push_back(action->clone());
    return copies;
}

// A member took its node off the running scene (removed without cleanup): the node's actions are
// paused from now on, so the rest of this tick is not spent on the next member.
bool leftTheScene(const Node* target) {
    return !target->isRunning();
}

}  // namespace

// --- Sequence -------------------------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return createObject<Sequence>(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createObject<Sequence>(actions);
}

// The length is the sum of the members: 1 s and 2 s make 3 s. currentMember_ is a plain pointer,
// kept valid by the reference in actions_.
bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    actions_ = present(actions);
    currentMember_ = memberAt(0);
    duration_ = 0;
    for (const auto& action : actions_) duration_ += action->getDuration();
    return true;
}

Sequence* Sequence::clone() const {
    return create(clones(actions_));
}

// Only the first member starts here; step() starts the others when their turn comes. An empty
// sequence starts nothing and finishes in its first step with the time untouched.
void Sequence::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
    currentMember_ = memberAt(0);
    if (!actions_.empty()) {
        actions_[0]->startWithTarget(target);
        currentStarted_ = true;
    }
}

// One tick can cross several members: with 0.5 s to spend and 0.2 s left in the current member,
// the next one gets 0.3 s.
bool Sequence::step(double& dt) {
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = currentMember_;
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        const unsigned run = getRunId();
        const bool finished = action->step(dt);
        // The member's tick ended or replaced this run, so current_ and the flag may already
        // belong to another one and must not be advanced.
        if (run != getRunId()) return isDone();
        if (!finished) return false;
        // The sequence moves on before it stops the old member, so a stop() of the sequence made
        // from in there finds no started member to stop twice.
        currentStarted_ = false;
        ++current_;
        currentMember_ = memberAt(current_);
        action->stop();
        if (run != getRunId()) return isDone();
        // Zeroing the time keeps an enclosing composite from spending it. The next member is
        // selected but not started, so a later step begins with it. After the last member this
        // does not apply, and the sequence finishes normally.
        if (current_ < actions_.size() && leftTheScene(target_)) {
            dt = 0;
            return false;
        }
    }
    return true;
}

// Mid-member, a step only passes the time to the member.
Action* Sequence::getSteppingLeaf() {
    // Null between members, when the sequence's own step() is needed to start the next one.
    return currentStarted_ && current_ < actions_.size() ? currentMember_->getSteppingLeaf()
                                                         : nullptr;
}

void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) {
        currentStarted_ = false;
        actions_[current_]->stop();
    }
    FiniteTimeAction::stop();
}

// --- Spawn ----------------------------------------------------------------------------------

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return createObject<Spawn>(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createObject<Spawn>(actions);
}

// The flags begin as finished, so a stop() before the first start reaches no member. The length is
// that of the longest member: 1 s and 2 s make 2 s.
bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    actions_ = present(actions);
    finished_.assign(actions_.size(), true);
    duration_ = 0;
    for (const auto& action : actions_) duration_ = std::max(duration_, action->getDuration());
    return true;
}

Spawn* Spawn::clone() const {
    return create(clones(actions_));
}

void Spawn::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    running_ = actions_.size();
    for (const auto& action : actions_) action->startWithTarget(target);
}

bool Spawn::step(double& dt) {
    // Covers an empty spawn, which ends at once and passes all its time on.
    if (running_ == 0) return true;
    // The member that needs the most time this tick decides what is left over.
    double leftover = dt;
    const unsigned run = getRunId();
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        // Members run side by side, so each spends its own copy of the tick's time.
        double memberDt = dt;
        const bool finished = actions_[i]->step(memberDt);
        if (run != getRunId()) return isDone();
        leftover = std::min(leftover, memberDt);
        if (finished) {
            // Marked before the stop, so that a stop() of the spawn from inside it skips this
            // member.
            finished_[i] = true;
            --running_;
            actions_[i]->stop();
            if (run != getRunId()) return isDone();
        }
    }
    // While a member still runs, the tick is used up. Once all are done, the smallest remainder
    // passes on: with 0.5 s to spend and members needing 0.2 s and 0.4 s, that is 0.1 s.
    dt = running_ == 0 ? leftover : 0;
    return running_ == 0;
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) {
            finished_[i] = true;
            actions_[i]->stop();
        }
    }
    running_ = 0;
    FiniteTimeAction::stop();
}

// --- Repeat ---------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createObject<Repeat>(action, times);
}

// A null action makes creation fail, while zero times is allowed and gives a repeat of no length
// that is done from the start.
bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    inner_ = action;
    times_ = times;
    duration_ = action->getDuration() * times;
    return true;
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

void Repeat::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = 0;
    innerRunning_ = false;
    if (times_ > 0) {
        inner_->startWithTarget(target);
        innerRunning_ = true;
    }
}

// With rounds of 0.2 s, three times, a tick of 0.5 s finishes two rounds and puts 0.1 s into the
// third. Rounds without length cannot loop endlessly, since done_ grows with each one.
bool Repeat::step(double& dt) {
    while (done_ < times_) {
        if (!innerRunning_) {
            inner_->startWithTarget(target_);
            innerRunning_ = true;
        }
        const unsigned run = getRunId();
        const bool finished = inner_->step(dt);
        if (run != getRunId()) return isDone();
        if (!finished) return false;
        innerRunning_ = false;
        // Counted before the stop, so isDone() already includes this round if the stop ends the
        // run.
        ++done_;
        inner_->stop();
        if (run != getRunId()) return isDone();
        if (done_ < times_ && leftTheScene(target_)) {
            dt = 0;
            return false;
        }
    }
    return true;
}

Action* Repeat::getSteppingLeaf() {
    // Null between rounds, when step() itself has to start the inner action again.
    return innerRunning_ && done_ < times_ ? inner_->getSteppingLeaf() : nullptr;
}

void Repeat::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    FiniteTimeAction::stop();
}

// --- RepeatForever --------------------------------------------------------------------------

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    return createObject<RepeatForever>(action);
}

bool RepeatForever::init(FiniteTimeAction* action) {
    if (!action) return false;
    inner_ = action;
    return true;
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

// Infinity carries through the sums and divisions of enclosing actions, so an EndlessSequence
// ending in this one is infinite too.
double RepeatForever::getDuration() const {
    return std::numeric_limits<double>::infinity();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

// Never reports an end. Rounds of 0.2 s in a tick of 0.5 s run twice and then 0.1 s into a third,
// which stays started for the next tick.
bool RepeatForever::step(double& dt) {
    for (;;) {
        if (!innerRunning_) {
            inner_->startWithTarget(target_);
            innerRunning_ = true;
        }
        const unsigned run = getRunId();
        // Measures only what the round spends in this tick, not its full length.
        const double before = dt;
        const bool finished = inner_->step(dt);
        if (run != getRunId() || !finished) return false;
        innerRunning_ = false;
        inner_->stop();
        if (run != getRunId()) return false;
        // A round that took no time would spin for ever within this tick; the next one waits.
        if (before - dt < kActionTimeEpsilon || leftTheScene(target_)) {
            dt = 0;
            return false;
        }
    }
}

Action* RepeatForever::getSteppingLeaf() {
    return innerRunning_ ? inner_->getSteppingLeaf() : nullptr;
}

void RepeatForever::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    Action::stop();
}

// --- EndlessSequence ------------------------------------------------------------------------

EndlessSequence* EndlessSequence::create(std::initializer_list<FiniteTimeAction*> leadIn,
                                         Action* last) {
    return createObject<EndlessSequence>(std::vector<FiniteTimeAction*>(leadIn), last);
}

EndlessSequence* EndlessSequence::create(const std::vector<FiniteTimeAction*>& leadIn,
                                         Action* last) {
    return createObject<EndlessSequence>(leadIn, last);
}

// Wrapping the lead-in in a Sequence brings its null filtering and time passing along; an empty
// lead-in finishes in the first step.
bool EndlessSequence::init(const std::vector<FiniteTimeAction*>& leadIn, Action* last) {
    if (!last) return false;
    leadIn_ = Sequence::create(leadIn);
    last_ = last;
    return true;
}

// The copied lead-in goes in as a single member, so a copy holds a sequence inside a sequence with
// the same timing.
EndlessSequence* EndlessSequence::clone() const {
    return create(std::vector<FiniteTimeAction*>{leadIn_->clone()}, last_->clone());
}

double EndlessSequence::getDuration() const {
    return leadIn_->getDuration() + last_->getDuration();
}

void EndlessSequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Until last_ starts again, isDone() must not ask it, as it could still answer for an earlier
    // run.
    lastRunning_ = false;
    lastStarted_ = false;
    leadIn_->startWithTarget(target);
    leadInRunning_ = true;
}

bool EndlessSequence::step(double& dt) {
    const unsigned run = getRunId();
    if (leadInRunning_) {
        const bool finished = leadIn_->step(dt);
        if (run != getRunId() || !finished) return false;
        leadInRunning_ = false;
        leadIn_->stop();
        if (run != getRunId()) return false;
        if (leftTheScene(target_)) {
            dt = 0;
            return false;
        }
        // Started only now, so that it reads its starting state after the lead-in, then stepped
        // below with the time the lead-in left in dt.
        last_->startWithTarget(target_);
        lastRunning_ = true;
        lastStarted_ = true;
    }
    if (!lastRunning_) return false;
    const bool finished = last_->step(dt);
    if (run != getRunId()) return isDone();
    return finished;
}

Action* EndlessSequence::getSteppingLeaf() {
    if (leadInRunning_) return leadIn_->getSteppingLeaf();
    return lastRunning_ ? last_->getSteppingLeaf() : nullptr;
}

// At most one of the two parts is running. lastRunning_ stays set when last_ finishes, so this is
// also where a finished last_ gets its stop.
void EndlessSequence::stop() {
    if (leadInRunning_) {
        leadInRunning_ = false;
        leadIn_->stop();
    }
    if (lastRunning_) {
        lastRunning_ = false;
        last_->stop();
    }
    Action::stop();
}

// --- Speed ----------------------------------------------------------------------------------

Speed* Speed::create(Action* action, float speed) {
    return createObject<Speed>(action, speed);
}

bool Speed::init(Action* action, float speed) {
    if (!action) return false;
    inner_ = action;
    speed_ = speed;
    return true;
}

Speed* Speed::clone() const {
    return create(inner_->clone(), speed_);
}

// A frozen action never ends by itself, hence infinity. Otherwise 3 s at speed 2 take 1.5 s.
double Speed::getDuration() const {
    if (speed_ <= 0) return std::numeric_limits<double>::infinity();
    return inner_->getDuration() / speed_;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

bool Speed::step(double& dt) {
    if (speed_ <= 0) {
        // A frozen action still uses up the tick, so nothing is left for whatever follows it.
        dt = 0;
        return false;
    }
    // The inner action counts in its own time, and what it leaves is converted back: 0.1 s at
    // speed 2 becomes 0.2 s, and if 0.05 s of that remains, 0.025 s is passed on.
    double scaled = dt * speed_;
    const unsigned run = getRunId();
    const bool finished = inner_->step(scaled);
    if (run != getRunId()) return isDone();
    dt = scaled / speed_;
    return finished;
}

// step() leaves innerRunning_ set when the inner action finishes, so its stop comes from here, and
// a second call does not repeat it.
void Speed::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    Action::stop();
}

}  // namespace engine
