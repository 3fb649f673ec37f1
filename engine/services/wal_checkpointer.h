#pragma once
// Folds a WAL database's journal back into the database on a thread of its own.
//
// SQLite folds the journal (a checkpoint, with a sync of the journal and of the database) inside
// the commit that crosses its size limit: a stall of several milliseconds on whichever thread
// wrote, every thousand pages or so. The key-value store writes on the main thread, once a
// frame at times, so it hands that work to this helper instead: its commits only ask for a
// checkpoint, and a worker with its own connection runs a passive one, which never blocks the
// writer. Durability is that of the commits themselves: the checkpoint only moves pages that
// are already safe in the journal.
//
// The journal starts over from its beginning only at a write that finds all of it folded in.
// Writes a frame apart leave the worker that moment; writes with no pause between them never
// do, so past a hard limit the committing writer folds the journal itself, as SQLite would.
//
//     WalCheckpointer checkpointer("/data/store.sqlite");
//     sqlite3_wal_hook(db, &WalCheckpointer::onCommit, &checkpointer);

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

class WalCheckpointer {
public:
    // Journal pages after which a commit asks for a checkpoint (SQLite's own default).
    static constexpr int kPagesBeforeCheckpoint = 1000;
    // Journal pages after which the committing connection folds it itself.
    static constexpr int kPagesBeforeWriterFolds = 4000;

    explicit WalCheckpointer(std::string path);
    // Waits for a running checkpoint, then stops the worker.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for a checkpoint soon; returns at once. Called by the writer's thread only (the one
    // that made and destroys this).
    void request();
    // A WAL hook for sqlite3_wal_hook with this object as its argument: it takes the place of
    // SQLite's own automatic checkpoint on that connection.
    static int onCommit(void* checkpointer, sqlite3* db, const char* name, int pages);

    // Checkpoints run so far (for tests).
    int checkpointsRun() const;

private:
    void run();

    std::string path_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stopping_ = false;
    int runs_ = 0;
    std::thread worker_;  // from the first request on
};

}  // namespace engine
