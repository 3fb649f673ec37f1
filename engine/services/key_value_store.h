#pragma once
// A persistent key-value store: bool, int, 64-bit int, double and string values under string
// keys, kept in one SQLite database in a directory the caller names (the writable directory).
//
// Every set is written at once, as its own transaction, in WAL mode; a set that does not change
// the stored value is skipped. The journal is folded back into the file on a thread of its own
// (engine/services/wal_checkpointer.h), so that no write stalls for it. A process that is killed
// loses no write that returned before it died (synchronous=NORMAL: a power cut may drop the last
// few writes, never corrupt the file). Reads come from a copy kept in memory, loaded when the store
// opens.
//
// A database that SQLite finds damaged when it opens (not a database, corrupt, or a failed
// quick_check) is moved aside (renamed to "<file>.corrupt-<milliseconds>", never deleted), the
// move is logged, and a fresh store starts. Any other failure (a full disk, a read-only folder,
// a lock) leaves the file untouched: it is opened read-only where that works, so its values are
// read while changes are kept in memory for the run, and the log says why. When no file can be
// opened at all the store keeps its values in memory only and logs why.
//
// A value read as another type converts like engine::Variant (a stored string "12" reads as
// int 12). Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/variant.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class WalCheckpointer;

class KeyValueStore {
public:
    static constexpr const char* kDefaultFileName = "store.sqlite";

    // Opens (or creates) directory/fileName. Never fails: see the header comment.
    static std::unique_ptr<KeyValueStore> open(const std::string& directory,
                                               const std::string& fileName = kDefaultFileName);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The store the game uses, set by whoever starts the engine (not owned). Until then, and
    // after setCurrent(nullptr), a store in memory only, so that reads give their defaults.
    static KeyValueStore& current();
    static void setCurrent(KeyValueStore* store);

    bool getBool(std::string_view key, bool defaultValue = false) const;
    int getInt(std::string_view key, int defaultValue = 0) const;
    std::int64_t getInt64(std::string_view key, std::int64_t defaultValue = 0) const;
    double getDouble(std::string_view key, double defaultValue = 0.0) const;
    std::string getString(std::string_view key, const std::string& defaultValue = "") const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setInt64(std::string_view key, std::int64_t value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string value);

    bool contains(std::string_view key) const;
    void remove(std::string_view key);

    // The database file ("" for a store in memory only).
    const std::string& path() const { return path_; }
    // Runs SQLite's full integrity check on the file; true when it reports "ok".
    bool checkIntegrity() const;

private:
    KeyValueStore() = default;
    enum class Access {
        readWrite,   // creates the file when missing
        readOnly,    // reads the file and its journal
        asItStands,  // reads the file alone, taking no locks and making no journal files
    };
    // Opens the connection and checks the file: SQLITE_OK, or the error that stopped it.
    int connect(const std::string& path, Access access);
    // Connects and reads every value: SQLITE_OK, or the error that stopped the database opening.
    int openDatabase(const std::string& path, Access access);
    void closeDatabase();
    void moveAside(const std::string& path);
    const Variant* find(std::string_view key) const;
    void write(std::string_view key, Variant value);

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>()(key);
        }
    };
    std::unordered_map<std::string, Variant, KeyHash, std::equal_to<>> values_;
    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    std::unique_ptr<WalCheckpointer> checkpointer_;  // for a file open for writing
    bool writeFailureLogged_ = false;
};

}  // namespace engine
