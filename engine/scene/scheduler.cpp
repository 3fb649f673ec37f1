/*
 * Steps per-frame updates and keyed timers so that their callbacks may add or remove entries,
 * their own included. Each entry has one owning pointer and raw pointers elsewhere: the maps
 * answer lookups by target or owner, while the flat lists fix the order in which update() walks
 * them. Removal flags an entry and takes it out of its map at once, and additions wait in pending
 * lists while running_ is set. compact() then merges the pending entries and frees the flagged
 * ones, so it must not run during the walk.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {

Scheduler& Scheduler::instance() {
    // Never destroyed: nodes that outlive static destruction still unschedule themselves here.
    static Scheduler* scheduler = new Scheduler();
    return *scheduler;
}

// A new entry lands behind those of equal priority because its sequence is higher. Pending entries
// keep the sequence they got in scheduleUpdate(), so merging them later does not change their
// order.
void Scheduler::insertUpdate(UpdateEntry* entry) {
    auto before = [](const UpdateEntry* a, const UpdateEntry* b) {
        return a->priority != b->priority ? a->priority < b->priority : a->sequence < b->sequence;
    };
    updates_.insert(std::upper_bound(updates_.begin(), updates_.end(), entry, before), entry);
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    auto found = updateByTarget_.find(target);
    if (found != updateByTarget_.end()) {
        UpdateEntry* entry = found->second.get();
        // With the same priority the entry keeps its place and only takes the new paused flag.
        // Another priority needs a new entry, whose new sequence puts it behind the others of that
        // priority.
        if (entry->priority == priority) {
            entry->paused = paused;
            return;
        }
        unscheduleUpdate(target);
    }
    auto entry =
        std::make_unique<UpdateEntry>(UpdateEntry{target, priority, nextSequence_++, paused});
    UpdateEntry* raw = entry.get();
    updateByTarget_[target] = std::move(entry);
    // Inserting into the sorted list during a frame would shift entries under the index in
    // update(), and one could run twice.
    if (running_) {
        pendingUpdates_.push_back(raw);
    } else {
        insertUpdate(raw);
    }
}

void Scheduler::unscheduleUpdate(Node* target) {
    auto found = updateByTarget_.find(target);
    if (found == updateByTarget_.end()) return;
    // The entry stays in the list, flagged, until the next compaction: the running loop may still
    // hold it, and erasing it at once would make removing many nodes quadratic.
    found->second->dead = true;
    // Ownership moves here before the map slot is erased, since updates_ or pendingUpdates_ still
    // holds the raw pointer.
    retiredUpdates_.push_back(std::move(found->second));
    updateByTarget_.erase(found);
    compactIfSparse();
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    return updateByTarget_.count(target) != 0;
}

Scheduler::Timer* Scheduler::findTimer(const void* owner, const std::string& key) const {
    auto found = timersByOwner_.find(owner);
    if (found == timersByOwner_.end()) return nullptr;
    for (Timer* timer : found->second) {
        if (timer->key == key) return timer;
    }
    return nullptr;
}

// Call this once per live timer: deadTimers_ must equal the number of flagged timers, as
// compaction is decided by it.
void Scheduler::retire(Timer* timer) {
    timer->dead = true;
    ++deadTimers_;
    auto found = timersByOwner_.find(timer->owner);
    if (found == timersByOwner_.end()) return;
    auto& owned = found->second;
    if (auto slot = std::find(owned.begin(), owned.end(), timer); slot != owned.end()) {
        owned.erase(slot);
    }
    if (owned.empty()) timersByOwner_.erase(found);
}

// Reusing a key retires the old timer, so elapsed time and run count start from 0 and the timer
// moves to the end of the firing order. Negative intervals and delays count as 0.
void Scheduler::schedule(const void* owner, const std::string& key,
                         std::function<void(float)> callback, float interval, unsigned repeat,
                         float delay, bool paused) {
    if (Timer* existing = findTimer(owner, key)) retire(existing);
    auto timer =
        std::make_unique<Timer>(Timer{owner, key, std::move(callback), std::max(0.0f, interval),
                                      std::max(0.0f, delay), 0, repeat, 0, delay > 0, paused});
    timersByOwner_[owner].push_back(timer.get());
    (running_ ? pendingTimers_ : timers_).push_back(std::move(timer));
    compactIfSparse();
}

void Scheduler::unschedule(const void* owner, const std::string& key) {
    if (Timer* timer = findTimer(owner, key)) {
        retire(timer);
        compactIfSparse();
    }
}

void Scheduler::unscheduleAll(const void* owner) {
    if (auto found = timersByOwner_.find(owner); found != timersByOwner_.end()) {
        // The timers are flagged directly because retire() would erase from the list being walked
        // here.
        for (Timer* timer : found->second) timer->dead = true;
        deadTimers_ += found->second.size();
        timersByOwner_.erase(found);
    }
    if (auto found = updateByTarget_.find(owner); found != updateByTarget_.end()) {
        unscheduleUpdate(found->second->target);
    }
    compactIfSparse();
}

bool Scheduler::isScheduled(const void* owner, const std::string& key) const {
    return findTimer(owner, key) != nullptr;
}

// Only entries that exist now are flagged, pending ones included. A paused timer keeps its elapsed
// time, so resumeTarget() lets it continue from where it stopped.
void Scheduler::pauseTarget(const void* owner) {
    if (auto found = timersByOwner_.find(owner); found != timersByOwner_.end()) {
        for (Timer* timer : found->second) timer->paused = true;
    }
    if (auto found = updateByTarget_.find(owner); found != updateByTarget_.end()) {
        found->second->paused = true;
    }
}

void Scheduler::resumeTarget(const void* owner) {
    if (auto found = timersByOwner_.find(owner); found != timersByOwner_.end()) {
        for (Timer* timer : found->second) timer->paused = false;
    }
    if (auto found = updateByTarget_.find(owner); found != updateByTarget_.end()) {
        found->second->paused = false;
    }
}

void Scheduler::update(float dt) {
    running_ = true;
    // Updates. A target is kept alive while its own update runs, so that it may remove itself.
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        UpdateEntry* entry = updates_[i];
        if (entry->dead || entry->paused) continue;
        // The entry does not own its target, so a node must be unscheduled before it is destroyed.
        Node* target = entry->target;
        target->retain();
        target->update(dt);
        target->release();
    }
    // Timers, in order of scheduling; each fires at most once a frame.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer* timer = timers_[i].get();
        if (timer->dead || timer->paused) continue;
        timer->elapsed += dt;
        double due = timer->useDelay ? timer->delay : timer->interval;
        // The tolerance lets a sum of steps that rounding left a hair under the due time fire now
        // instead of a frame late.
        if (timer->elapsed + 1e-9 < due) continue;
        double fired = timer->elapsed;
        timer->elapsed = due > 0 ? timer->elapsed - due : 0;
        // Periods missed in a long frame are dropped, but the phase is kept. With an interval of
        // 0.1 and 0.35 elapsed, the callback runs once with 0.35, and 0.25 left over is reduced to
        // 0.05.
        if (timer->interval > 0 && timer->elapsed >= timer->interval) {
            timer->elapsed = std::fmod(timer->elapsed, timer->interval);
        }
        timer->useDelay = false;
        ++timer->timesRun;
        // The first firing is not counted as a repeat: with repeat 2, timesRun reaches 3 before
        // the timer ends. It is retired before its callback, which can therefore schedule the same
        // key afresh.
        bool last = timer->repeat != kRepeatForever && timer->timesRun > timer->repeat;
        if (last) retire(timer);
        // While the scheduler runs, timers are only flagged, never freed or moved, so the
        // callback stays valid even when it reschedules or unschedules its own key.
        if (timer->callback) timer->callback(static_cast<float>(fired));
    }
    running_ = false;
    compact();
}

void Scheduler::compactIfSparse() {
    if (running_) return;
    // With 5 timers, 2 flagged ones stay (4 > 5 fails) and a third triggers compaction (6 > 5).
    if (2 * deadTimers_ > timers_.size() || 2 * retiredUpdates_.size() > updates_.size()) compact();
}

void Scheduler::compact() {
    // Pending entries come first: some may be flagged, and clearing retiredUpdates_ frees them, so
    // no list may still point to them by then.
    for (UpdateEntry* entry : pendingUpdates_) {
        if (!entry->dead) insertUpdate(entry);
    }
    pendingUpdates_.clear();
    if (!retiredUpdates_.empty()) {
        std::erase_if(updates_, [](const UpdateEntry* e) { return e->dead; });
        retiredUpdates_.clear();
    }
    for (auto& timer : pendingTimers_) timers_.push_back(std::move(timer));
    pendingTimers_.clear();
    if (deadTimers_ > 0) {
        std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->dead; });
        deadTimers_ = 0;
    }
}

std::size_t Scheduler::timerCount() const {
    std::size_t n = 0;
    for (const auto* list : {&timers_, &pendingTimers_}) {
        for (const auto& timer : *list) n += timer->dead ? 0 : 1;
    }
    return n;
}

// Frees every entry at once, so it must not be called from an update or a timer callback, where
// update() still uses them.
void Scheduler::reset() {
    updates_.clear();
    pendingUpdates_.clear();
    updateByTarget_.clear();
    retiredUpdates_.clear();
    timers_.clear();
    pendingTimers_.clear();
    timersByOwner_.clear();
    deadTimers_ = 0;
    running_ = false;
}

}  // namespace engine
