#pragma once
// A SQLite file layer over the system's own that fails the operations a full disk or a read-only
// folder would fail. While an object lives it is the default layer of every database opened, so
// a test reaches the exact conditions of a failing disk without needing one (and without
// depending on file permissions, which do not stop the root user).

struct sqlite3_vfs;

namespace engine::testing {

class FaultySqliteVfs {
public:
    enum class Fault {
        // Files open and read, but no byte can be written to any file and no file can grow.
        fullDisk,
        // Existing files open, read and write; no file can be created or deleted.
        readOnlyFolder,
    };

    explicit FaultySqliteVfs(Fault fault);
    ~FaultySqliteVfs();
    FaultySqliteVfs(const FaultySqliteVfs&) = delete;
    FaultySqliteVfs& operator=(const FaultySqliteVfs&) = delete;

    // Writes, creations and deletions refused so far.
    int refusals() const;
};

}  // namespace engine::testing
