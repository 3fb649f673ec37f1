#include "engine/scene/action_manager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/action.h"
#include "engine/scene/node.h"

namespace engine {

ActionManager& ActionManager::instance() {
    // Never destroyed: nodes that outlive static destruction still stop their actions here.
    static ActionManager* manager = new ActionManager;
    return *manager;
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto found = byTarget_.find(target);
    return found == byTarget_.end() ? nullptr : found->second;
}

ActionManager::Slot* ActionManager::laidOut(const Entry& entry, const Action* action) {
    for (std::size_t k = entry.first; k < entry.first + entry.count; ++k) {
        if (running_[k].action == action) return &running_[k];
    }
    return nullptr;
}

bool ActionManager::listed(const Entry& entry, const Action* action) {
    return laidOut(entry, action) ||
           std::find(entry.added.begin(), entry.added.end(), action) != entry.added.end();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = find(target);
    // An action runs once at a time: running it again while it runs starts it afresh in its
    // place, so that it is neither counted nor stepped twice (also when it runs itself again
    // from its own last call-back). During a step it waits for the next one, as new actions do.
    if (entry && listed(*entry, action)) {
        action->stop();
        action->startWithTarget(target);
        if (!updating_) return;
        if (Slot* slot = laidOut(*entry, action)) {
            slot->action = nullptr;
            entry->added.push_back(action);
            dirty_ = true;
        }
        return;
    }
    // Still running on another node: it leaves that node first.
    RefPtr<Action> moving;
    if (Node* previous = action->getOriginalTarget(); previous && previous != target) {
        if (Entry* other = find(previous); other && listed(*other, action)) {
            moving = action;
            removeAction(action);
            entry = find(target);
        }
    }
    if (!entry) {
        auto created = std::make_unique<Entry>();
        created->target = target;
        created->paused = paused;
        target->retain();
        entry = created.get();
        byTarget_[target] = entry;
        entries_.push_back(std::move(created));
    }
    action->retain();
    // Listed with its node; the next step lays it out in its place before stepping.
    entry->added.push_back(action);
    dirty_ = true;
    action->startWithTarget(target);
}

void ActionManager::detach(Action*& place) {
    Action* action = place;
    place = nullptr;
    dirty_ = true;
    action->stop();
    letGo(action);
}

void ActionManager::retire(Entry& entry) {
    Node* target = entry.target;
    byTarget_.erase(target);
    entry.target = nullptr;
    dirty_ = true;
    // Last: this may destroy the node, whose destructor may come back here.
    target->release();
}

void ActionManager::settle(Entry& entry) {
    if (updating_ || !entry.target) return;
    auto& added = entry.added;
    added.erase(std::remove(added.begin(), added.end(), nullptr), added.end());
    if (!added.empty()) return;
    for (std::size_t k = entry.first; k < entry.first + entry.count; ++k) {
        if (running_[k].action) return;
    }
    retire(entry);
}

template <class Self, class Visit>
bool ActionManager::forEachPlace(Self& self, Entry& entry, Visit visit) {
    // Indexes, re-read each time: letting go of an action may run destructors that start or stop
    // actions, of this node too.
    for (std::size_t k = entry.first; k < entry.first + entry.count; ++k) {
        if (self.running_[k].action && visit(self.running_[k].action)) return true;
    }
    for (std::size_t k = 0; k < entry.added.size(); ++k) {
        if (entry.added[k] && visit(entry.added[k])) return true;
    }
    return false;
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = find(action->getOriginalTarget());
    if (!entry) return;
    if (forEachPlace(*this, *entry, [&](Action*& place) {
            if (place != action) return false;
            detach(place);
            return true;
        })) {
        settle(*entry);
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    forEachPlace(*this, *entry, [&](Action*& place) {
        detach(place);
        return false;
    });
    settle(*entry);
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    Entry* entry = find(target);
    if (!entry || tag == Action::kInvalidTag) return;
    if (forEachPlace(*this, *entry, [&](Action*& place) {
            if (place->getTag() != tag) return false;
            detach(place);
            return true;
        })) {
        settle(*entry);
    }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    Entry* entry = find(target);
    if (!entry || tag == Action::kInvalidTag) return;
    forEachPlace(*this, *entry, [&](Action*& place) {
        if (place->getTag() == tag) detach(place);
        return false;
    });
    settle(*entry);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* entry = find(target);
    if (!entry || tag == Action::kInvalidTag) return nullptr;
    Action* found = nullptr;
    forEachPlace(*this, *entry, [&](auto& place) {
        if (place->getTag() == tag) found = place;
        return found != nullptr;
    });
    return found;
}

int ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = find(target);
    if (!entry) return 0;
    int n = 0;
    forEachPlace(*this, *entry, [&](auto&) {
        ++n;
        return false;
    });
    return n;
}

void ActionManager::setPaused(const Node* target, bool paused) {
    Entry* entry = find(target);
    if (!entry) return;
    entry->paused = paused;
    for (std::size_t k = entry->first; k < entry->first + entry->count; ++k) {
        running_[k].paused = paused;
    }
}

void ActionManager::pauseTarget(const Node* target) {
    setPaused(target, true);
}

void ActionManager::resumeTarget(const Node* target) {
    setPaused(target, false);
}

namespace {

// The lines of the first 128 bytes of an object: actions and nodes are larger than one line, and
// an object seldom starts on a line's edge, so the fields a step reads or writes may lie on any of
// three.
[[gnu::always_inline]] inline void prefetchObject(const void* object) {
    const auto* bytes = static_cast<const char*>(object);
    __builtin_prefetch(bytes);
    __builtin_prefetch(bytes + 64);
    __builtin_prefetch(bytes + 127);
}

}  // namespace

inline void ActionManager::prefetchAhead(std::size_t i) const {
    // With many running actions the leaf and the node of each miss the caches; asking for them
    // well ahead overlaps the misses of many actions instead of waiting for each in turn. A slot
    // without a leaf steps in full, from its action down.
    constexpr std::size_t kAhead = 32;
    if (i + kAhead >= running_.size()) return;
    const Slot& slot = running_[i + kAhead];
    prefetchObject(slot.leaf ? slot.leaf : slot.action);
    prefetchObject(slot.target);
}

void ActionManager::aim(Slot& slot) const {
    slot.leaf = slot.action->getSteppingLeaf();
    slot.leafRun = slot.leaf ? slot.leaf->getRunId() : 0;
}

void ActionManager::letGo(Action* action) {
    if (action == shortStepped_ && !releaseOwed_) {
        releaseOwed_ = true;
        return;
    }
    action->release();
}

void ActionManager::update(float dt) {
    // What started or stopped since the last step takes its place first.
    if (dirty_) compactAll();
    updating_ = true;
    // Indexes, re-read each time: call-backs may stop anything (emptying slots) and start
    // actions (listed with their nodes for the next step), but the array keeps its size.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        prefetchAhead(i);
        const Slot& slot = running_[i];
        Action* action = slot.action;
        // A call-back may pause or stop the node part way through its actions.
        if (!action || slot.paused) continue;
        if (Action* leaf = slot.leaf; leaf && shortSteps_ && leaf->getRunId() == slot.leafRun) {
            // Not retained, which would touch one more line of memory: letGo holds back the
            // release of this action instead, so that it lives as long as in a step in full.
            shortStepped_ = action;
            const bool advanced = leaf->advanceUnfinished(dt);
            shortStepped_ = nullptr;
            if (std::exchange(releaseOwed_, false)) action->release();
            if (advanced) continue;
        }
        // The step may stop the action (or everything); keep it alive until it returns.
        action->retain();
        double remaining = dt;
        bool finished = action->step(remaining);
        if (i < running_.size() && running_[i].action == action) {
            if (finished) {
                detach(running_[i].action);
            } else {
                aim(running_[i]);
            }
        }
        action->release();
    }
    updating_ = false;
    if (dirty_) compactAll();
}

void ActionManager::compactAll() {
    dirty_ = false;
    layout_.clear();
    for (auto& owned : entries_) {
        Entry& entry = *owned;
        if (!entry.target) continue;
        const std::size_t first = layout_.size();
        for (std::size_t k = entry.first; k < entry.first + entry.count; ++k) {
            if (running_[k].action) layout_.push_back(running_[k]);
        }
        for (Action* action : entry.added) {
            if (!action) continue;
            Slot& slot = layout_.emplace_back();
            slot.action = action;
            slot.target = entry.target;
            slot.paused = entry.paused;
            aim(slot);
        }
        entry.added.clear();
        entry.first = first;
        entry.count = layout_.size() - first;
        if (entry.count == 0) {
            byTarget_.erase(entry.target);
            leaving_.push_back(entry.target);
            entry.target = nullptr;
        }
    }
    running_.swap(layout_);
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) { return !entry->target; });
    // Last, with the layout in place: releasing a node may run its destructor, which may stop or
    // start actions of other nodes (leaving the layout for the next step to redo).
    for (std::size_t k = 0; k < leaving_.size(); ++k) leaving_[k]->release();
    leaving_.clear();
}

void ActionManager::reset() {
    std::vector<Slot> running;
    running.swap(running_);
    std::vector<std::unique_ptr<Entry>> old;
    old.swap(entries_);
    byTarget_.clear();
    dirty_ = false;
    for (const Slot& slot : running) {
        if (slot.action) letGo(slot.action);
    }
    for (auto& entry : old) {
        for (Action* action : entry->added) {
            if (action) letGo(action);
        }
        if (entry->target) entry->target->release();
    }
}

}  // namespace engine
