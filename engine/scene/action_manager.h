#pragma once
// Runs the timed actions of every node, once a frame.
//
// A node with running actions is retained by the runner until its last action ends. Actions added
// while the runner steps get their first tick in the next frame's step; actions stopped while it
// steps (also the one stepping, and also by removing their node) are dropped at once and their
// memory released after the step, so call-backs may remove anything, themselves included.
//
// Stopping an action during the step only empties its slot; the lists are compacted once, at
// the end of the step. Outside the step only the node's own list is compacted at once. Either way
// stopping costs O(actions of that node), and a frame in steady state allocates nothing.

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

private:
    struct Entry {
        Node* target = nullptr;        // retained; nullptr once the entry has no actions left
        std::vector<Action*> actions;  // retained; nullptr for stopped slots
        std::vector<Action*> added;    // retained; started during a step
        bool paused = false;
    };

    Entry* find(const Node* target) const;
    // Inlined by force: called, a function that only prefetches has no effect the compiler
    // keeps, and the call is dropped.
    [[gnu::always_inline]] inline void prefetchAhead(std::size_t index) const;
    void detach(std::vector<Action*>& list, std::size_t index);
    // Outside a step: drops the entry's empty slots and, when nothing is left, the entry.
    void settle(Entry& entry);
    // Lets go of the node of an entry without actions; the entry itself goes in compactAll.
    void retire(Entry& entry);
    // After a step: merges the actions added during it and drops empty slots and entries.
    void compactAll();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, Entry*> byTarget_;
    bool updating_ = false;
    bool dirty_ = false;
};

}  // namespace engine
