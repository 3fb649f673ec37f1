#pragma once
// The base of every timed action.
//
// One rule drives all timing: step(dt) advances the action by at most `dt` seconds, returns
// whether the action has finished, and leaves in `dt` the time it did not use. A sequence hands
// that leftover to its next step within the same frame, a repeat to its next round; an instant
// action uses none of it. The action kinds live in engine/actions.

#include <string>

#include "engine/base/object.h"

namespace engine {

class Node;

class Action : public Object {
public:
    static constexpr int kInvalidTag = -1;

    // A fresh copy that has not started; autoreleased.
    virtual Action* clone() const = 0;

    // Binds the action to its target and takes the start values it needs. Runs nothing yet.
    virtual void startWithTarget(Node* target);
    // Advances by up to `dt` seconds; true when finished, with the unused time left in `dt`.
    virtual bool step(double& dt) = 0;
    // Called when the action finishes or is stopped; unbinds the target.
    virtual void stop();
    virtual bool isDone() const = 0;
    // Seconds from start to finish; 0 for instant actions, infinite for endless ones.
    virtual double getDuration() const { return 0; }

    Node* getTarget() const { return target_; }
    // The node the action was started on (kept after stop for actions that re-target).
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // The runner's short way. While the action named here is in the run it was named in and a
    // step does not finish it, a step of this action does nothing but step it: an interval action
    // names itself, a composite that adds nothing to such a step names its running member's.
    // Whatever changes what a composite steps next (moving on, a restart, a stop) first stops the
    // member it names, which ends that run. nullptr: every step runs in full.
    virtual Action* getSteppingLeaf() { return nullptr; }
    // For the action named so: when a step by `dt` does not finish it, takes that step and
    // returns true; otherwise returns false and changes nothing.
    virtual bool advanceUnfinished(double /*dt*/) { return false; }

    // Changes whenever the action starts or stops. A composite compares it around a member's
    // tick: when it changed, a call-back stopped (or restarted) the composite, which must then
    // leave its state alone. The runner compares it to know that the action it named is still
    // in the run it named it in.
    unsigned getRunId() const { return runId_; }

protected:
    Node* target_ = nullptr;  // not retained: the action runner retains running targets
    Node* originalTarget_ = nullptr;

private:
    int tag_ = kInvalidTag;
    unsigned runId_ = 0;
};

}  // namespace engine
