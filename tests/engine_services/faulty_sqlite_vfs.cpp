/*
 * Puts a second file layer over SQLite's default one, passing operations through and refusing
 * chosen ones with SQLite's own error codes. The constructor copies the system layer's record,
 * swaps in its own open and delete, and registers the copy as default; each open then gives the
 * file a table of forwarding functions. All of them depend on the one global record, active, so
 * databases opened through the layer must be closed before the object is destroyed. The destructor
 * makes the system layer the default again.
 */
#include "faulty_sqlite_vfs.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

namespace engine::testing {
namespace {

// One layer at a time: the tests run one after another in a process.
struct Active {
    FaultySqliteVfs::Fault fault;
    sqlite3_vfs* system;
    // A copy of the system record, so entries that are not replaced still point at the system's
    // functions. SQLite keeps a pointer to it while it is registered.
    sqlite3_vfs layer;
    int refusals = 0;
};
Active* active = nullptr;

// Our file record, followed in memory by the system layer's own record for the same file. Each
// file has its own table of operations: the system layer gives its files different ones (only
// the database file has shared-memory operations).
struct FaultyFile {
    // Must stay the first member: SQLite passes sqlite3_file pointers around, and the casts to
    // FaultyFile rely on both having the same address.
    sqlite3_file base;
    sqlite3_file* real;
    sqlite3_io_methods methods;
};

sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<FaultyFile*>(file)->real;
}

// Counts the refusal and hands the code back, so a caller can refuse in a single return.
int refuse(int code) {
    ++active->refusals;
    return code;
}

int fileClose(sqlite3_file* file) {
    return real(file)->pMethods->xClose(real(file));
}
int fileRead(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
    return real(file)->pMethods->xRead(real(file), out, amount, offset);
}
// Refuses before the system layer is called, so no part of the data reaches the file.
int fileWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (active->fault == FaultySqliteVfs::Fault::fullDisk) return refuse(SQLITE_FULL);
    return real(file)->pMethods->xWrite(real(file), data, amount, offset);
}
int fileTruncate(sqlite3_file* file, sqlite3_int64 size) {
    return real(file)->pMethods->xTruncate(real(file), size);
}
int fileSync(sqlite3_file* file, int flags) {
    return real(file)->pMethods->xSync(real(file), flags);
}
int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return real(file)->pMethods->xFileSize(real(file), size);
}
int fileLock(sqlite3_file* file, int level) {
    return real(file)->pMethods->xLock(real(file), level);
}
int fileUnlock(sqlite3_file* file, int level) {
    return real(file)->pMethods->xUnlock(real(file), level);
}
int fileCheckReservedLock(sqlite3_file* file, int* out) {
    return real(file)->pMethods->xCheckReservedLock(real(file), out);
}
int fileControl(sqlite3_file* file, int op, void* arg) {
    return real(file)->pMethods->xFileControl(real(file), op, arg);
}
int fileSectorSize(sqlite3_file* file) {
    return real(file)->pMethods->xSectorSize(real(file));
}
int fileDeviceCharacteristics(sqlite3_file* file) {
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}
int fileShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    // Growing the shared-memory file takes disk blocks, as a write does.
    if (extend && active->fault == FaultySqliteVfs::Fault::fullDisk) {
        return refuse(SQLITE_IOERR_SHMSIZE);
    }
    // With extend at zero the caller only asks for a region that is already there, so this passes
    // even on a full disk.
    return real(file)->pMethods->xShmMap(real(file), region, size, extend, out);
}
int fileShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return real(file)->pMethods->xShmLock(real(file), offset, n, flags);
}
void fileShmBarrier(sqlite3_file* file) {
    real(file)->pMethods->xShmBarrier(real(file));
}
int fileShmUnmap(sqlite3_file* file, int deleteFlag) {
    return real(file)->pMethods->xShmUnmap(real(file), deleteFlag);
}
int fileFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return real(file)->pMethods->xFetch(real(file), offset, amount, out);
}
int fileUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return real(file)->pMethods->xUnfetch(real(file), offset, page);
}

// A null name or a failed query counts as not there.
bool exists(const char* name) {
    int found = 0;
    return name &&
           active->system->xAccess(active->system, name, SQLITE_ACCESS_EXISTS, &found) ==
               SQLITE_OK &&
           found;
}

int layerOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* faulty = reinterpret_cast<FaultyFile*>(file);
    // SQLite calls xClose after a failed open only if this pointer is set, so it stays null until
    // the open has succeeded.
    faulty->base.pMethods = nullptr;
    // The system's record starts right behind ours; szOsFile, set in the constructor, reserves the
    // room.
    faulty->real = reinterpret_cast<sqlite3_file*>(faulty + 1);
    // Temporary files without a name live in the system's temporary folder, not the save's.
    if (active->fault == FaultySqliteVfs::Fault::readOnlyFolder && name && !exists(name)) {
        return refuse(SQLITE_CANTOPEN);
    }
    // The system layer gets its own record, not ours, because its functions expect their own data
    // in it.
    int opened = active->system->xOpen(active->system, name, faulty->real, flags, outFlags);
    if (opened != SQLITE_OK) return opened;
    const sqlite3_io_methods& system = *faulty->real->pMethods;
    sqlite3_io_methods& methods = faulty->methods;
    // Starts from a copy so that the version number matches the system's table; SQLite uses it to
    // tell which entries exist.
    methods = system;
    methods.xClose = fileClose;
    methods.xRead = fileRead;
    methods.xWrite = fileWrite;
    methods.xTruncate = fileTruncate;
    methods.xSync = fileSync;
    methods.xFileSize = fileSize;
    methods.xLock = fileLock;
    methods.xUnlock = fileUnlock;
    methods.xCheckReservedLock = fileCheckReservedLock;
    methods.xFileControl = fileControl;
    methods.xSectorSize = fileSectorSize;
    methods.xDeviceCharacteristics = fileDeviceCharacteristics;
    // Shared-memory entries exist from version 2 and the fetch pair from version 3. An entry that
    // is null in the system's table stays null, since a forwarder in its place would call through
    // a null pointer.
    if (system.iVersion >= 2) {
        methods.xShmMap = system.xShmMap ? fileShmMap : nullptr;
        methods.xShmLock = system.xShmLock ? fileShmLock : nullptr;
        methods.xShmBarrier = system.xShmBarrier ? fileShmBarrier : nullptr;
        methods.xShmUnmap = system.xShmUnmap ? fileShmUnmap : nullptr;
    }
    if (system.iVersion >= 3) {
        methods.xFetch = system.xFetch ? fileFetch : nullptr;
        methods.xUnfetch = system.xUnfetch ? fileUnfetch : nullptr;
    }
    faulty->base.pMethods = &methods;
    return opened;
}

int layerDelete(sqlite3_vfs*, const char* name, int syncDirectory) {
    if (active->fault == FaultySqliteVfs::Fault::readOnlyFolder) {
        return refuse(SQLITE_IOERR_DELETE);
    }
    return active->system->xDelete(active->system, name, syncDirectory);
}

}  // namespace

FaultySqliteVfs::FaultySqliteVfs(Fault fault) {
    if (active) throw std::logic_error("one faulty SQLite layer at a time");
    // Makes sure the built-in layers are registered before the default one is looked up.
    sqlite3_initialize();
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    active = new Active{fault, system, *system};
    // Everything but opening and deleting goes straight to the system layer, which looks at
    // nothing of the layer record but its path length.
    active->layer.zName = "faulty";
    // The copied link belongs to SQLite's list of layers; registering sets a new one.
    active->layer.pNext = nullptr;
    // SQLite allocates this many bytes for each open file, so it must cover both records.
    active->layer.szOsFile = static_cast<int>(sizeof(FaultyFile)) + system->szOsFile;
    active->layer.xOpen = layerOpen;
    active->layer.xDelete = layerDelete;
    sqlite3_vfs_register(&active->layer, 1);
}

FaultySqliteVfs::~FaultySqliteVfs() {
    // Taken off SQLite's list before the record is deleted, or the list would point at freed
    // memory.
    sqlite3_vfs_unregister(&active->layer);
    sqlite3_vfs_register(active->system, 1);
    delete active;
    active = nullptr;
}

int FaultySqliteVfs::refusals() const {
    return active->refusals;
}

}  // namespace engine::testing
