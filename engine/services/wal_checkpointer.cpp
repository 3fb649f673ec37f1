#include "engine/services/wal_checkpointer.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

WalCheckpointer::WalCheckpointer(std::string path) : path_(std::move(path)) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) worker_.join();
}

void WalCheckpointer::request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
        // Started on the first request, so that a store that never fills its journal (most runs)
        // costs no thread at start-up.
        if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

int WalCheckpointer::onCommit(void* checkpointer, sqlite3* db, const char* /*name*/, int pages) {
    if (pages >= kPagesBeforeWriterFolds) {
        // The worker could not catch up (writes with no pause between them): fold here, as
        // SQLite itself would, rather than let the journal grow without end.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (pages >= kPagesBeforeCheckpoint) {
        static_cast<WalCheckpointer*>(checkpointer)->request();
    }
    return SQLITE_OK;
}

int WalCheckpointer::checkpointsRun() const {
    std::lock_guard lock(mutex_);
    return runs_;
}

void WalCheckpointer::run() {
    sqlite3* db = nullptr;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return requested_ || stopping_; });
            if (stopping_) break;
            requested_ = false;
        }
        // Opened on first use, like the worker.
        if (!db && sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                   nullptr) != SQLITE_OK) {
            sqlite3_close_v2(db);
            db = nullptr;
            continue;  // the writer's next request tries again
        }
        // Passive: moves what it can without waiting for the writer; what a busy moment leaves
        // goes with the next request.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        std::lock_guard lock(mutex_);
        ++runs_;
    }
    if (db) sqlite3_close_v2(db);
}

}  // namespace engine
