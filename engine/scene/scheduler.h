#pragma once
// Per-frame updates and keyed timers.
//
// Updates run by priority (lower first), then in the order they were scheduled. Keyed timers
// belong to an owner, which is any object (a node or not) identified by its address; scheduling
// a key again on the same owner restarts it, unscheduling an unknown key is a no-op. An owner can
// be paused; a node's updates and timers pause while the node is not running.
//
// Entries added while the scheduler runs start with the next frame; entries removed while it
// runs are skipped at once.
//
// Every operation on one owner costs O(that owner's timers): the timers are also listed by owner,
// and removed entries are only flagged, the lists being compacted after a frame or once the
// flagged entries outnumber the live ones, so removing every node of a large layer stays linear.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    static Scheduler& instance();

    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Node* target);
    bool isUpdateScheduled(const Node* target) const;

    // Calls `callback(elapsed)` every `interval` seconds (0: every frame), the first time after
    // `delay` when it is positive, else after `interval`; `repeat` more times after the first.
    void schedule(const void* owner, const std::string& key, std::function<void(float)> callback,
                  float interval, unsigned repeat, float delay, bool paused);
    void scheduleOnce(const void* owner, const std::string& key,
                      std::function<void(float)> callback, float delay, bool paused) {
        schedule(owner, key, std::move(callback), 0, 0, delay, paused);
    }
    void unschedule(const void* owner, const std::string& key);
    // Drops the owner's timers and update.
    void unscheduleAll(const void* owner);
    bool isScheduled(const void* owner, const std::string& key) const;

    void pauseTarget(const void* owner);
    void resumeTarget(const void* owner);

    // Runs the updates, then the timers.
    void update(float dt);

    // Drops everything (used when an engine is torn down between tests).
    void reset();
    std::size_t updateCount() const { return updates_.size() + pendingUpdates_.size(); }
    std::size_t timerCount() const;

private:
    struct UpdateEntry {
        Node* target;
        int priority;
        std::uint64_t sequence;
        bool paused;
        bool dead = false;
    };
    struct Timer {
        const void* owner;
        std::string key;
        std::function<void(float)> callback;
        double interval;
        double delay;
        double elapsed = 0;
        unsigned repeat;
        unsigned timesRun = 0;
        bool useDelay;
        bool paused;
        bool dead = false;
    };

    void insertUpdate(UpdateEntry* entry);
    Timer* findTimer(const void* owner, const std::string& key) const;
    // Flags the timer dead and takes it off its owner's list; the slot goes at the next compaction.
    void retire(Timer* timer);
    // Outside a frame: compacts once the flagged entries outnumber the live ones.
    void compactIfSparse();
    void compact();

    std::vector<UpdateEntry*> updates_;         // sorted by (priority, sequence)
    std::vector<UpdateEntry*> pendingUpdates_;  // added while running
    std::unordered_map<const void*, std::unique_ptr<UpdateEntry>> updateByTarget_;
    // Flagged, still in updates_ or pendingUpdates_; freed at the next compaction.
    std::vector<std::unique_ptr<UpdateEntry>> retiredUpdates_;
    std::vector<std::unique_ptr<Timer>> timers_;  // in order of scheduling
    std::vector<std::unique_ptr<Timer>> pendingTimers_;
    std::unordered_map<const void*, std::vector<Timer*>> timersByOwner_;  // live timers only
    std::size_t deadTimers_ = 0;  // flagged, still in timers_ or pendingTimers_
    std::uint64_t nextSequence_ = 0;
    bool running_ = false;
};

}  // namespace engine
