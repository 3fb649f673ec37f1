/*
 * Keeps keyed values in memory and passes changes on to an SQLite table. Opening loads the whole
 * table into values_, so reads do not touch the file; write() and remove() update both sides and
 * carry on in memory when the file cannot take a change. open() first tries the file for writing;
 * a damaged file is moved aside for a fresh one, a file that cannot be written is only read, and
 * the last resort is an in-memory database. After each failed attempt closeDatabase() must run
 * before the next one, because connect() overwrites the handle.
 */
#include "engine/services/key_value_store.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "engine/base/log.h"
#include "engine/services/wal_checkpointer.h"
#include "engine/services/wall_clock.h"

namespace engine {
namespace {

// Not owned. The store's destructor clears it, so current() does not return a destroyed store.
KeyValueStore* currentStore = nullptr;

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The error of the statement that just failed on db.
int lastError(sqlite3* db) {
    int code = sqlite3_errcode(db);
    // Callers come here after a failure, so an OK code must not be passed on as success.
    return code == SQLITE_OK ? SQLITE_ERROR : code;
}

// Runs one of SQLite's check pragmas: SQLITE_OK when its single answer is "ok", SQLITE_CORRUPT
// when it answers anything else, or the error that stopped it from running.
int runCheck(sqlite3* db, const char* pragma) {
    sqlite3_stmt* check = nullptr;
    int status = sqlite3_prepare_v2(db, pragma, -1, &check, nullptr);
    if (status == SQLITE_OK) {
        int step = sqlite3_step(check);
        if (step == SQLITE_ROW) {
            const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            // A damaged database answers with descriptions of its problems, so the first row
            // settles the matter.
            status = answer && std::string_view(answer) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
        } else {
            status = lastError(db);
        }
    }
    // Also reached after a failed prepare, when check is null and this does nothing.
    sqlite3_finalize(check);
    return status;
}

// Only these say that the file itself is damaged; anything else (a full disk, a read-only folder,
// a lock, no memory) leaves a file that may be perfectly good.
bool isDamaged(int status) {
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and
    // 267 & 0xFF is 11, SQLITE_CORRUPT.
    int primary = status & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A file: URI for SQLite, with the characters that would end or escape the path percent-encoded.
std::string immutableUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    // With immutable=1 SQLite takes the file as unchanging: it uses no locks and no journal files,
    // so changes still in a journal are not seen. "a#b.db" becomes "file:a%23b.db?immutable=1".
    return uri + "?immutable=1";
}

// The value column is declared without a type, so a value comes back with the type it was bound
// with. A bool was bound as an integer and returns as one.
Variant columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return Variant(static_cast<long long>(sqlite3_column_int64(statement, column)));
        case SQLITE_FLOAT:
            return Variant(sqlite3_column_double(statement, column));
        case SQLITE_NULL:
            return Variant();
        default: {
            const auto* text =
                reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // Asked for after sqlite3_column_text, which may convert the value and so change its
            // length. Using the length also keeps NUL bytes inside the text.
            int bytes = sqlite3_column_bytes(statement, column);
            return Variant(std::string(text ? text : "", static_cast<std::size_t>(bytes)));
        }
    }
}

int bindValue(sqlite3_stmt* statement, int index, const Variant& value) {
    switch (value.type()) {
        case Variant::Type::Null:
            return sqlite3_bind_null(statement, index);
        case Variant::Type::Bool:
        case Variant::Type::Int:
            return sqlite3_bind_int64(statement, index, value.asInt64());
        case Variant::Type::Double:
            return sqlite3_bind_double(statement, index, value.asDouble());
        case Variant::Type::String: {
            std::string text = value.asString();
            // SQLITE_TRANSIENT makes SQLite take its own copy, as text is gone before the
            // statement is stepped.
            return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                                     SQLITE_TRANSIENT);
        }
    }
    return SQLITE_MISUSE;
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::open(const std::string& directory,
                                                   const std::string& fileName) {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    std::string path = directory;
    if (!path.empty() && path.back() != '/') path += '/';
    path += fileName;
    std::error_code error;
    // A failure is not handled here: opening the file then fails as well, and the fallbacks below
    // take over.
    if (!directory.empty()) std::filesystem::create_directories(directory, error);

    int status = store->openDatabase(path, Access::readWrite);
    if (status == SQLITE_OK) return store;
    // SQLite can leave a handle behind even when opening fails, so it has to be closed before db_
    // is used again.
    store->closeDatabase();
    const bool exists = std::filesystem::exists(path, error);
    if (exists && isDamaged(status)) {
        // If the move fails, the damaged file is still in place, the second attempt fails on it,
        // and the code goes on to the in-memory store.
        store->moveAside(path);
        status = store->openDatabase(path, Access::readWrite);
        if (status == SQLITE_OK) return store;
        store->closeDatabase();
    } else if (exists) {
        // The file may well be sound: read it, and keep this run's changes in memory. Reading a
        // WAL database needs its shared-memory file; where that cannot be made (a read-only
        // folder) the file is read as it stands, which after a clean close is all of it.
        int readStatus = store->openDatabase(path, Access::readOnly);
        if (readStatus != SQLITE_OK && !isDamaged(readStatus)) {
            store->closeDatabase();
            readStatus = store->openDatabase(path, Access::asItStands);
        }
        if (readStatus == SQLITE_OK) {
            log("key-value store: cannot open %s for writing (%s); its values are read, changes "
                "are kept in memory only",
                path.c_str(), sqlite3_errstr(status));
            return store;
        }
        store->closeDatabase();
    }
    log("key-value store: cannot open %s (%s); values are kept in memory only", path.c_str(),
        sqlite3_errstr(status));
    store->openDatabase(":memory:", Access::readWrite);
    // openDatabase() has just set this to ":memory:"; it is left empty because no file stands
    // behind the store.
    store->path_.clear();
    return store;
}

KeyValueStore::~KeyValueStore() {
    if (currentStore == this) currentStore = nullptr;
    closeDatabase();
}

KeyValueStore& KeyValueStore::current() {
    if (currentStore) return *currentStore;
    // Made on first use and shared by all calls made while no store is set, so values written here
    // can be read back until the process ends.
    static std::unique_ptr<KeyValueStore> memoryOnly = [] {
        std::unique_ptr<KeyValueStore> store(new KeyValueStore());
        store->openDatabase(":memory:", Access::readWrite);
        store->path_.clear();
        return store;
    }();
    return *memoryOnly;
}

void KeyValueStore::setCurrent(KeyValueStore* store) {
    currentStore = store;
}

int KeyValueStore::connect(const std::string& path, Access access) {
    // The read-only modes skip the journal setting, the table creation and the checkpointer, which
    // all need to write. A file without the kv table fails later, in openDatabase().
    if (access != Access::readWrite) {
        const std::string name = access == Access::asItStands ? immutableUri(path) : path;
        int opened =
            sqlite3_open_v2(name.c_str(), &db_,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        return opened == SQLITE_OK ? runCheck(db_, "PRAGMA quick_check") : opened;
    }
    int opened =
        sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened != SQLITE_OK) return opened;
    // Waits up to 2 seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(db_, 2000);
    // Opening alone does not read the file, so one that is not a database shows itself at these
    // first statements. With WAL and NORMAL a power cut may lose the latest commits but does not
    // corrupt the database.
    if (!exec(db_, "PRAGMA journal_mode=WAL") || !exec(db_, "PRAGMA synchronous=NORMAL") ||
        !exec(
            db_,
            "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")) {
        return lastError(db_);
    }
    // quick_check reads every page, so a damaged file is found now rather than at a later write.
    int checked = runCheck(db_, "PRAGMA quick_check");
    if (checked == SQLITE_OK && path != ":memory:") {
        // In place of SQLite's own checkpoint inside the commit that fills the journal.
        checkpointer_ = std::make_unique<WalCheckpointer>(path);
        // The hook gets a raw pointer to the checkpointer, so closeDatabase() must clear the hook
        // before it destroys the object.
        sqlite3_wal_hook(db_, &WalCheckpointer::onCommit, checkpointer_.get());
    }
    return checked;
}

// Connects, loads the table and prepares the two write statements, returning an SQLite code. On
// failure, whatever was opened so far is left for closeDatabase().
int KeyValueStore::openDatabase(const std::string& path, Access access) {
    path_ = path;
    values_.clear();
    auto failure = [this] { return lastError(db_); };
    int connected = connect(path, access);
    if (connected != SQLITE_OK) return connected;

    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &all, nullptr) != SQLITE_OK) {
        return failure();
    }
    int step;
    while ((step = sqlite3_step(all)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
        int bytes = sqlite3_column_bytes(all, 0);
        values_.emplace(std::string(key ? key : "", static_cast<std::size_t>(bytes)),
                        columnValue(all, 1));
    }
    sqlite3_finalize(all);
    // Any other result means that the load stopped midway; returning the error keeps a partly read
    // table from passing as the whole one.
    if (step != SQLITE_DONE) return failure();

    // These can be prepared on a read-only connection too. There the step fails instead, and
    // write() then keeps the value in memory.
    bool prepared =
        sqlite3_prepare_v3(db_,
                           "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v3(db_, "DELETE FROM kv WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                           &delete_, nullptr) == SQLITE_OK;
    return prepared ? SQLITE_OK : failure();
}

// Also works on a store that was only partly opened, since the SQLite calls for finalizing accept
// null statements.
void KeyValueStore::closeDatabase() {
    // The worker's connection goes first, so that closing the last one folds the journal in.
    if (db_) sqlite3_wal_hook(db_, nullptr, nullptr);
    checkpointer_.reset();
    // Finalized before the close, because sqlite3_close_v2 would otherwise keep the connection
    // open until its statements are gone.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    upsert_ = delete_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void KeyValueStore::moveAside(const std::string& path) {
    // The time in the name keeps copies from different times apart: at 1000 ms "kv.db" would
    // become "kv.db.corrupt-1000".
    std::string aside = path + ".corrupt-" + std::to_string(WallClock::nowMilliseconds());
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        log("key-value store: cannot move unreadable %s aside: %s", path.c_str(),
            error.message().c_str());
        // Leaves the journal files where they are, next to the database they belong to.
        return;
    }
    // The journal files belong to the damaged database; they go with it.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        // Left in place, an old journal could be taken for that of the fresh database made under
        // the same path.
        if (std::filesystem::exists(path + suffix, ignored)) {
            std::filesystem::rename(path + suffix, aside + suffix, ignored);
        }
    }
    log("key-value store: %s could not be read; moved aside to %s, starting a fresh store",
        path.c_str(), aside.c_str());
}

// Null means that the key is absent. A stored null value is still found, so the getters convert it
// and do not return their default.
const Variant* KeyValueStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool KeyValueStore::getBool(std::string_view key, bool defaultValue) const {
    const Variant* value = find(key);
    return value ? value->asBool() : defaultValue;
}

int KeyValueStore::getInt(std::string_view key, int defaultValue) const {
    const Variant* value = find(key);
    return value ? value->asInt() : defaultValue;
}

std::int64_t KeyValueStore::getInt64(std::string_view key, std::int64_t defaultValue) const {
    const Variant* value = find(key);
    return value ? value->asInt64() : defaultValue;
}

double KeyValueStore::getDouble(std::string_view key, double defaultValue) const {
    const Variant* value = find(key);
    return value ? value->asDouble() : defaultValue;
}

std::string KeyValueStore::getString(std::string_view key, const std::string& defaultValue) const {
    const Variant* value = find(key);
    return value ? value->asString() : defaultValue;
}

void KeyValueStore::setBool(std::string_view key, bool value) {
    // Held as the integer 0 or 1, the same form that columnValue() gives after a reload.
    write(key, Variant(static_cast<long long>(value ? 1 : 0)));
}
void KeyValueStore::setInt(std::string_view key, int value) {
    write(key, Variant(value));
}
void KeyValueStore::setInt64(std::string_view key, std::int64_t value) {
    write(key, Variant(static_cast<long long>(value)));
}
void KeyValueStore::setDouble(std::string_view key, double value) {
    write(key, Variant(value));
}
void KeyValueStore::setString(std::string_view key, std::string value) {
    write(key, Variant(std::move(value)));
}

bool KeyValueStore::contains(std::string_view key) const {
    return find(key) != nullptr;
}

// The setters all come through here. The file is tried first and memory is updated in either case.
void KeyValueStore::write(std::string_view key, Variant value) {
    auto it = values_.find(key);
    // Setting an equal value touches neither the file nor memory, even when the earlier write
    // failed and the value is in memory only.
    if (it != values_.end() && it->second == value) return;

    // The chain stops at the first step that fails. SQLITE_STATIC is enough for the key, since the
    // binding is cleared before this call returns.
    bool written = upsert_ &&
                   sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()),
                                     SQLITE_STATIC) == SQLITE_OK &&
                   bindValue(upsert_, 2, value) == SQLITE_OK &&
                   sqlite3_step(upsert_) == SQLITE_DONE;
    if (upsert_) {
        // Needed after success and failure alike: a stepped statement must be reset before it can
        // be bound again, and clearing drops the pointer into key.
        sqlite3_reset(upsert_);
        sqlite3_clear_bindings(upsert_);
    }
    // One flag serves write() and remove(), so a store logs only its first failure and not one for
    // each change.
    if (!written && !writeFailureLogged_) {
        writeFailureLogged_ = true;
        log("key-value store: write to %s failed: %s", path_.c_str(),
            db_ ? sqlite3_errmsg(db_) : "not open");
    }
    // The value stays readable for this run even when it could not be written.
    if (it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

void KeyValueStore::remove(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    // Memory goes first, so the key is gone for this run even when the delete below fails.
    values_.erase(it);
    if (!delete_) return;
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sqlite3_step(delete_) != SQLITE_DONE && !writeFailureLogged_) {
        writeFailureLogged_ = true;
        log("key-value store: delete in %s failed: %s", path_.c_str(), sqlite3_errmsg(db_));
    }
    sqlite3_reset(delete_);
    sqlite3_clear_bindings(delete_);
}

bool KeyValueStore::checkIntegrity() const {
    // integrity_check also compares indexes with their tables, which quick_check leaves out. It
    // examines the database and not values_, and without a connection the answer is false.
    return db_ && runCheck(db_, "PRAGMA integrity_check") == SQLITE_OK;
}

}  // namespace engine
