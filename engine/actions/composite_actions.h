#pragma once
// Actions made of actions: in order (Sequence, and EndlessSequence for one whose last member
// never ends), together (Spawn), again (Repeat, RepeatForever) and faster or slower (Speed).
//
// Time a member does not use passes on within the same frame: to the next member of a sequence,
// to the next round of a repeat. A member starts when its turn comes (so "to" members read their
// start then) and the first member starts with the composite. When a member's tick stops the
// composite (a call-back that removes the node, say), nothing after it runs.
//
// Sequence, Repeat, RepeatForever and EndlessSequence name their running member's leaf to the
// runner (see Action::getSteppingLeaf), so their steps are final: a kind built on one of them
// cannot add to a step that the runner takes the short way.

#include <initializer_list>
#include <vector>

#include "engine/actions/finite_action.h"

namespace engine {

class Sequence : public FiniteTimeAction {
public:
    // Null members (a failed create) are left out.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    Sequence* clone() const override;

    void startWithTarget(Node* target) override;
    bool step(double& dt) final;
    void stop() override;
    bool isDone() const override { return current_ >= actions_.size(); }
    Action* getSteppingLeaf() override;

private:
    FiniteTimeAction* memberAt(std::size_t index) const {
        return index < actions_.size() ? actions_[index].get() : nullptr;
    }

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::size_t current_ = 0;
    // actions_[current_], kept beside the index so that a step reads it without the list.
    FiniteTimeAction* currentMember_ = nullptr;
    bool currentStarted_ = false;
};

// Runs its members together; it lasts as long as its longest member.
class Spawn : public FiniteTimeAction {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    Spawn* clone() const override;

    void startWithTarget(Node* target) override;
    bool step(double& dt) override;
    void stop() override;
    bool isDone() const override { return running_ == 0; }

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<bool> finished_;
    std::size_t running_ = 0;
};

// Runs the action `times` times in a row. Rounds that take no time all run in one tick.
class Repeat : public FiniteTimeAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    Repeat* clone() const override;

    void startWithTarget(Node* target) override;
    bool step(double& dt) final;
    void stop() override;
    bool isDone() const override { return done_ == times_; }
    Action* getSteppingLeaf() override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned done_ = 0;
    bool innerRunning_ = false;
};

// Runs the action again and again until stopped. A round that takes no time runs once a tick.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    bool init(FiniteTimeAction* action);
    RepeatForever* clone() const override;

    void startWithTarget(Node* target) override;
    bool step(double& dt) final;
    void stop() override;
    bool isDone() const override { return false; }
    double getDuration() const override;
    Action* getSteppingLeaf() override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<FiniteTimeAction> inner_;
    bool innerRunning_ = false;
};

// Runs finite actions in order, then an action that need not end (a RepeatForever, say): an
// entrance followed by an idle loop as one action, which one stop ends whichever part runs.
//
//     hand->runAction(EndlessSequence::create({Delay::create(1)}, RepeatForever::create(tap)));
//
// The time the lead-in leaves over in its last frame goes to the last member. It lasts as long as
// its members together: for ever when the last never ends.
class EndlessSequence : public Action {
public:
    // Null lead-in members are left out; a null last member fails.
    static EndlessSequence* create(std::initializer_list<FiniteTimeAction*> leadIn, Action* last);
    static EndlessSequence* create(const std::vector<FiniteTimeAction*>& leadIn, Action* last);
    bool init(const std::vector<FiniteTimeAction*>& leadIn, Action* last);
    EndlessSequence* clone() const override;

    void startWithTarget(Node* target) override;
    bool step(double& dt) final;
    void stop() override;
    bool isDone() const override { return lastStarted_ && last_->isDone(); }
    double getDuration() const override;
    Action* getSteppingLeaf() override;
    Action* getLastAction() const { return last_.get(); }

private:
    RefPtr<Sequence> leadIn_;
    RefPtr<Action> last_;
    bool leadInRunning_ = false;
    bool lastRunning_ = false;
    bool lastStarted_ = false;  // since the last start
};

// Runs an action `speed` times as fast (0.5: half as fast; 0 or less: frozen).
class Speed : public Action {
public:
    static Speed* create(Action* action, float speed);
    bool init(Action* action, float speed);
    Speed* clone() const override;

    void startWithTarget(Node* target) override;
    bool step(double& dt) override;
    void stop() override;
    bool isDone() const override { return inner_->isDone(); }
    double getDuration() const override;

    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    Action* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<Action> inner_;
    float speed_ = 1;
    bool innerRunning_ = false;
};

}  // namespace engine
