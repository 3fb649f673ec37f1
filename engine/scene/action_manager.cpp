#include "engine/scene/action_manager.h"

#include <algorithm>

#include "engine/scene/action.h"
#include "engine/scene/node.h"

namespace engine {

ActionManager& ActionManager::instance() {
    static ActionManager manager;
    return manager;
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto found = byTarget_.find(target);
    return found == byTarget_.end() ? nullptr : found->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = find(target);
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
    (updating_ ? entry->added : entry->actions).push_back(action);
    action->startWithTarget(target);
}

void ActionManager::detach(Entry& /*entry*/, std::vector<Action*>& list, std::size_t index) {
    Action* action = list[index];
    list[index] = nullptr;
    action->stop();
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Node* target = action->getOriginalTarget();
    Entry* entry = find(target);
    if (!entry) return;
    for (auto* list : {&entry->actions, &entry->added}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i] == action) {
                detach(*entry, *list, i);
                if (!updating_) compact();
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
            if ((*list)[i]) detach(*entry, *list, i);
        }
    }
    if (!updating_) compact();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    Entry* entry = find(target);
    if (!entry || tag == Action::kInvalidTag) return;
    for (auto* list : {&entry->actions, &entry->added}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i] && (*list)[i]->getTag() == tag) {
                detach(*entry, *list, i);
                if (!updating_) compact();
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
            if ((*list)[i] && (*list)[i]->getTag() == tag) detach(*entry, *list, i);
        }
    }
    if (!updating_) compact();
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

void ActionManager::update(float dt) {
    updating_ = true;
    // Entries created during the step are appended; their actions wait in `added` anyway.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry* entry = entries_[i].get();
        for (std::size_t j = 0; j < entry->actions.size(); ++j) {
            if (entry->paused) break;
            Action* action = entry->actions[j];
            if (!action) continue;
            // The step may stop the action (or everything); keep it alive until it returns.
            action->retain();
            double remaining = dt;
            bool finished = action->step(remaining);
            if (finished && entry->actions[j] == action) detach(*entry, entry->actions, j);
            action->release();
        }
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    // Merging and erasing may release the last reference to a target, whose destructor may in
    // turn stop actions; collect first, release afterwards.
    std::vector<Node*> releasedTargets;
    for (auto& entry : entries_) {
        auto& actions = entry->actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        for (Action* action : entry->added) {
            if (action) actions.push_back(action);
        }
        entry->added.clear();
    }
    auto empty = [](const std::unique_ptr<Entry>& e) { return e->actions.empty(); };
    for (auto& entry : entries_) {
        if (empty(entry)) {
            byTarget_.erase(entry->target);
            releasedTargets.push_back(entry->target);
        }
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), empty), entries_.end());
    for (Node* target : releasedTargets) target->release();
}

void ActionManager::reset() {
    std::vector<std::unique_ptr<Entry>> old;
    old.swap(entries_);
    byTarget_.clear();
    for (auto& entry : old) {
        for (auto* list : {&entry->actions, &entry->added}) {
            for (Action* action : *list) {
                if (action) action->release();
            }
        }
        entry->target->release();
    }
}

}  // namespace engine
