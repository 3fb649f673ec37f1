#include "engine/scene/action_manager.h"

#include <algorithm>

#include "engine/scene/action.h"
#include "engine/scene/node.h"

namespace engine {

ActionManager& ActionManager::instance() {
    // Never destroyed: nodes that outlive static destruction still stop their actions here.
    static ActionManager* manager = new ActionManager;
    return *manager;
}

namespace {

bool listed(const std::vector<Action*>& actions, const std::vector<Action*>& added,
            const Action* action) {
    return std::find(actions.begin(), actions.end(), action) != actions.end() ||
           std::find(added.begin(), added.end(), action) != added.end();
}

}  // namespace

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto found = byTarget_.find(target);
    return found == byTarget_.end() ? nullptr : found->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = find(target);
    // An action runs once at a time: running it again while it runs starts it afresh in its
    // place, so that it is neither counted nor stepped twice (also when it runs itself again
    // from its own last call-back). During a step it waits for the next one, as new actions do.
    if (entry && listed(entry->actions, entry->added, action)) {
        action->stop();
        action->startWithTarget(target);
        auto slot = std::find(entry->actions.begin(), entry->actions.end(), action);
        if (updating_ && slot != entry->actions.end()) {
            *slot = nullptr;
            entry->added.push_back(action);
            dirty_ = true;
        }
        return;
    }
    // Still running on another node: it leaves that node first.
    RefPtr<Action> moving;
    if (Node* previous = action->getOriginalTarget(); previous && previous != target) {
        if (Entry* other = find(previous); other && listed(other->actions, other->added, action)) {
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
    if (updating_) {
        entry->added.push_back(action);
        dirty_ = true;
    } else {
        entry->actions.push_back(action);
    }
    action->startWithTarget(target);
}

void ActionManager::detach(std::vector<Action*>& list, std::size_t index) {
    Action* action = list[index];
    list[index] = nullptr;
    dirty_ = true;
    action->stop();
    action->release();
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
    auto& actions = entry.actions;
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    if (actions.empty() && entry.added.empty()) retire(entry);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = find(action->getOriginalTarget());
    if (!entry) return;
    for (auto* list : {&entry->actions, &entry->added}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i] == action) {
                detach(*list, i);
                settle(*entry);
                return;
            }
        }
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (auto* list : {&entry->actions, &entry->added}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i]) detach(*list, i);
        }
    }
    settle(*entry);
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    Entry* entry = find(target);
    if (!entry || tag == Action::kInvalidTag) return;
    for (auto* list : {&entry->actions, &entry->added}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i] && (*list)[i]->getTag() == tag) {
                detach(*list, i);
                settle(*entry);
                return;
            }
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    Entry* entry = find(target);
    if (!entry || tag == Action::kInvalidTag) return;
    for (auto* list : {&entry->actions, &entry->added}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i] && (*list)[i]->getTag() == tag) detach(*list, i);
        }
    }
    settle(*entry);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* entry = find(target);
    if (!entry || tag == Action::kInvalidTag) return nullptr;
    for (const auto* list : {&entry->actions, &entry->added}) {
        for (Action* action : *list) {
            if (action && action->getTag() == tag) return action;
        }
    }
    return nullptr;
}

int ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = find(target);
    if (!entry) return 0;
    int n = 0;
    for (const auto* list : {&entry->actions, &entry->added}) {
        for (const Action* action : *list) n += action ? 1 : 0;
    }
    return n;
}

void ActionManager::pauseTarget(const Node* target) {
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

namespace {

// The first two cache lines of an object: actions and nodes are larger than one, and an object
// seldom starts on a line's edge.
[[gnu::always_inline]] inline void prefetchObject(const void* object) {
    __builtin_prefetch(object);
    __builtin_prefetch(static_cast<const char*>(object) + 64);
}

}  // namespace

inline void ActionManager::prefetchAhead(std::size_t i) const {
    // A step chases pointers from the entry to its list, its action, the action's members and
    // its node; with many running actions each of them misses the caches. Asking for each level
    // a few entries ahead, once the level above it has arrived, overlaps the misses of several
    // entries instead of waiting for each in turn.
    constexpr std::size_t kEntry = 24, kList = 20, kAction = 16, kMember = 12, kMemberOfMember = 8;
    const std::size_t n = entries_.size();
    if (i + kEntry < n) prefetchObject(entries_[i + kEntry].get());
    if (i + kList < n) __builtin_prefetch(entries_[i + kList]->actions.data());
    auto first = [&](std::size_t ahead) -> const Action* {
        const Entry& entry = *entries_[i + ahead];
        return entry.actions.empty() ? nullptr : entry.actions[0];
    };
    if (i + kAction < n) {
        if (const Action* action = first(kAction)) prefetchObject(action);
        prefetchObject(entries_[i + kAction]->target);
    }
    if (i + kMember < n) {
        const Action* action = first(kMember);
        if (const Action* member = action ? action->getSteppingMember() : nullptr) {
            prefetchObject(member);
        }
    }
    if (i + kMemberOfMember < n) {
        const Action* action = first(kMemberOfMember);
        const Action* member = action ? action->getSteppingMember() : nullptr;
        if (const Action* inner = member ? member->getSteppingMember() : nullptr) {
            prefetchObject(inner);
        }
    }
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Entries created during the step are appended; their actions wait in `added` anyway.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        prefetchAhead(i);
        Entry* entry = entries_[i].get();
        for (std::size_t j = 0; j < entry->actions.size(); ++j) {
            // A call-back may pause or stop the node part way through its list.
            if (entry->paused || !entry->target) break;
            Action* action = entry->actions[j];
            if (!action) continue;
            // The step may stop the action (or everything); keep it alive until it returns.
            action->retain();
            double remaining = dt;
            bool finished = action->step(remaining);
            if (finished && entry->actions[j] == action) detach(entry->actions, j);
            action->release();
        }
    }
    updating_ = false;
    if (dirty_) compactAll();
}

void ActionManager::compactAll() {
    dirty_ = false;
    // Indexes, not iterators: releasing a node may run its destructor, which may stop or start
    // actions of other nodes (appending entries) while this loop runs.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry* entry = entries_[i].get();
        if (!entry->target) continue;
        auto& actions = entry->actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        for (Action* action : entry->added) {
            if (action) actions.push_back(action);
        }
        entry->added.clear();
        if (actions.empty()) retire(*entry);
    }
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) { return !entry->target; });
}

void ActionManager::reset() {
    std::vector<std::unique_ptr<Entry>> old;
    old.swap(entries_);
    byTarget_.clear();
    dirty_ = false;
    for (auto& entry : old) {
        for (auto* list : {&entry->actions, &entry->added}) {
            for (Action* action : *list) {
                if (action) action->release();
            }
        }
        if (entry->target) entry->target->release();
    }
}

}  // namespace engine
