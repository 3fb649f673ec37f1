#pragma once
// Runs the timed actions of every node, once a frame.
//
// A node with running actions is retained by the runner until its last action ends. Actions added
// while the runner steps get their first tick in the next frame's step; actions stopped while it
// steps (also the one stepping, and also by removing their node) are dropped at once and their
// memory released after the step, so call-backs may remove anything, themselves included.
//
// The running actions lie in one array in stepping order, with each one's node beside it, so the
// step walks memory in order. Where an action's step would only pass the time on to one interval
// action inside it (a repeated sequence's current tween), the slot names that one and the step
// advances it straight, without the composites around it, until it would finish; that step then
// runs in full. Stopping an action only empties its slot and starting one lists it with its node;
// the array is laid out afresh before and after a step that follows such a change. Either costs
// O(actions of that node) at once, and a frame in steady state allocates nothing.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    static ActionManager& instance();

    // Starts the action on the target (startWithTarget runs now; the first tick in the next step).
    // An action that runs already starts afresh, once, on this target.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    int getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);

    // Drops every action without stopping it (used when an engine is torn down between tests).
    void reset();
    // Nodes with at least one running action.
    std::size_t targetCount() const { return byTarget_.size(); }
    // Off: every step runs in full, from the action down. Tests compare the short way with it.
    void setShortSteps(bool enabled) { shortSteps_ = enabled; }

private:
    // One running action, where the step finds it. A node's actions lie side by side, the nodes
    // in the order they got their first action, so the step walks this array in order and reads
    // nothing else before it calls the action.
    struct Slot {
        Action* action = nullptr;  // retained; nullptr once stopped
        Node* target = nullptr;    // the node the step writes, asked for ahead of the step
        // What the action's step passes the time on to while that does not finish (see
        // Action::getSteppingLeaf), and that one's run when it was named; owned by the action.
        Action* leaf = nullptr;
        unsigned leafRun = 0;
        bool paused = false;  // the node's flag, copied to each of its slots
    };
    struct Entry {
        Node* target = nullptr;  // retained; nullptr once the entry has no actions left
        // The entry's slots in running_ as they were laid out last.
        std::size_t first = 0;
        std::size_t count = 0;
        std::vector<Action*> added;  // retained; started since the slots were laid out
        bool paused = false;
    };

    Entry* find(const Node* target) const;
    // The entry's laid-out slot of `action`, or nullptr.
    Slot* laidOut(const Entry& entry, const Action* action);
    // Whether `action` is among the entry's, laid out or added.
    bool listed(const Entry& entry, const Action* action);
    // Calls visit(place) for each of the entry's actions, laid out or added, until it returns
    // true; whether it did.
    template <class Self, class Visit>
    static bool forEachPlace(Self& self, Entry& entry, Visit visit);
    void setPaused(const Node* target, bool paused);
    // Names the slot's leaf afresh, after a step in full or when the action is laid out.
    void aim(Slot& slot) const;
    // Releases a listed action, except the first time for the one stepped the short way, whose
    // release waits for the end of its step.
    void letGo(Action* action);
    // Inlined by force: called, a function that only prefetches has no effect the compiler
    // keeps, and the call is dropped.
    [[gnu::always_inline]] inline void prefetchAhead(std::size_t index) const;
    // Stops and lets go of a listed action, leaving an empty place.
    void detach(Action*& place);
    // Outside a step: drops the entry's empty places among the added and, when nothing is left,
    // the entry.
    void settle(Entry& entry);
    // Lets go of the node of an entry without actions; the entry itself goes in compactAll.
    void retire(Entry& entry);
    // Lays the slots out afresh: the added actions in their places, without the stopped ones and
    // the entries left without actions, whose nodes it lets go of last.
    void compactAll();

    std::vector<Slot> running_;
    std::vector<Slot> layout_;    // the next layout, kept for its memory
    std::vector<Node*> leaving_;  // nodes compactAll lets go of, kept for its memory
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, Entry*> byTarget_;
    Action* shortStepped_ = nullptr;  // stepped the short way now, not retained for it
    bool releaseOwed_ = false;        // letGo held back a release of shortStepped_
    bool updating_ = false;
    bool dirty_ = false;  // running_ is not laid out as the entries are
    bool shortSteps_ = true;
};

}  // namespace engine
