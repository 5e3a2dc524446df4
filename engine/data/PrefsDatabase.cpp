/*
 * Stores preferences in an SQLite table of key and value, with the file locked to one connection.
 * Open tries the file, moves a damaged one aside and tries once more; TryOpen sets up locking,
 * journal and table, checks the file and prepares the statements that later writes reuse. Writes
 * and deletes bind their values and go through Run, which executes the statement and readies it
 * for the next use. ReadAll recovers each value's type from how SQLite stored it.
 */
#include "engine/data/PrefsDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// How long a write waits for a store held by another connection before it fails.
constexpr int kBusyTimeoutMs = 1000;

bool IsDamage(int code) {
    // Extended result codes keep the primary code in the low byte, so the mask also catches the
    // finer variants of corruption.
    code &= 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    // The stamp has no colons or blanks and so suits a file name; its 16 characters fit the
    // buffer.
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Keeps the damaged file (and its journal, which must not be replayed into a fresh store)
// under a new name beside it.
bool SetAside(const std::filesystem::path& file, std::filesystem::path& movedTo) {
    std::string base = file.string() + ".damaged-" + UtcStamp();
    movedTo = base;
    // The stamp counts whole seconds, so a second damaged file within the same second gets "-2",
    // the next "-3".
    for (int n = 2; std::filesystem::exists(movedTo); ++n)
        movedTo = base + "-" + std::to_string(n);
    std::error_code error;
    std::filesystem::rename(file, movedTo, error);
    if (error) return false;
    // The companions take the new name plus their own suffix, which is where SQLite looks for them
    // if the kept file is opened later.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path companion = file.string() + suffix;
        if (std::filesystem::exists(companion, error))
            std::filesystem::rename(companion, movedTo.string() + suffix, error);
    }
    return true;
}

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::filesystem::path& file) {
    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase());
    database->name_ = file.string();
    std::error_code error;
    // A failure here is not examined: opening the file then fails and reports it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    OpenResult result = database->TryOpen(file);
    if (result == OpenResult::Damaged) {
        // Releases the file before it is renamed; an open connection would go on using the moved
        // file.
        database->Close();
        std::filesystem::path movedTo;
        if (!SetAside(file, movedTo)) {
            Log::Error(Format("Prefs: the store {0} is damaged and could not be moved aside", file.string()));
            return nullptr;
        }
        Log::Error(Format("Prefs: the store {0} is damaged; kept as {1}, starting a fresh store",
                          file.string(), movedTo.string()));
        // One retry only. If the fresh file does not open either, Open returns null and the caller
        // has no database.
        result = database->TryOpen(file);
    }
    if (result != OpenResult::Ok) return nullptr;
    return database;
}

// On Failed the error is logged and the connection closed. On Damaged both are left to the caller,
// which still needs to move the file.
PrefsDatabase::OpenResult PrefsDatabase::TryOpen(const std::filesystem::path& file) {
    int code = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](std::string_view what) {
        // The code is read before Close, which ends the connection that holds it. Busy is told
        // apart because it means another connection has the lock, not that the file is bad.
        code = sqlite3_extended_errcode(db_);
        if (IsDamage(code)) return OpenResult::Damaged;
        if ((code & 0xff) == SQLITE_BUSY)
            Log::Error(Format(
                "Prefs: the store {0} is in use by another process of the game; it is not shared", name_));
        else
            Log::Error(Format("Prefs: cannot open the store {0} ({1}: {2})", name_, what,
                              db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code)));
        Close();
        return OpenResult::Failed;
    };
    if (code != SQLITE_OK) return fail("open");
    // Set before the setup statements, since they are the first to need the lock and may have to
    // wait for it.
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // One process at a time: the exclusive lock is taken here and held until Close, so a
    // second game on the same data folder is refused instead of overwriting this one's keys.
    // WAL with NORMAL sync: a commit survives the process being killed at any point.
    const char* setup =
        "PRAGMA locking_mode=EXCLUSIVE;"
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
    // The value column has no declared type, so SQLite keeps each value as it was bound: 5 stays
    // an integer and 5.0f a real. ReadAll depends on this to restore the type.
    if (sqlite3_exec(db_, setup, nullptr, nullptr, nullptr) != SQLITE_OK) return fail("setup");

    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return fail("check");
    // A sound file gives a single row "ok"; otherwise the rows describe problems, so the first row
    // decides. The text belongs to the statement and must be compared before finalize.
    bool healthy = sqlite3_step(check) == SQLITE_ROW &&
                   std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!healthy) return OpenResult::Damaged;

    // Prepared after the setup because the table has to exist. The upsert inserts a new key or
    // replaces the value of an existing one in a single statement. If a later prepare fails, Close
    // finalizes the earlier ones.
    if (sqlite3_prepare_v3(db_,
                           "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &delete_,
                           nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db_, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &deleteAll_, nullptr) !=
            SQLITE_OK)
        return fail("prepare");
    return OpenResult::Ok;
}

PrefsDatabase::~PrefsDatabase() {
    Close();
}

void PrefsDatabase::Close() {
    // Statements go first: sqlite3_close refuses to close a connection that still has some.
    // Finalizing or closing null does nothing, and the pointers are reset, so Close may run again,
    // as it does when the destructor follows a failed TryOpen.
    for (sqlite3_stmt** statement : {&upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

void PrefsDatabase::ReadAll(const std::function<void(std::string, PrefValue)>& visit) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) return;
    int code;
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        // The length comes from SQLite and not from a terminator, so a key containing a zero byte
        // is read whole.
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                        sqlite3_column_bytes(select, 0));
        switch (sqlite3_column_type(select, 1)) {
            case SQLITE_INTEGER:
                // Write binds integers from an int, so the values it stored fit the narrower type.
                visit(std::move(key), static_cast<int>(sqlite3_column_int64(select, 1)));
                break;
            case SQLITE_FLOAT:
                // Every float is exact as a double, so a value stored by Write comes back
                // unchanged.
                visit(std::move(key), static_cast<float>(sqlite3_column_double(select, 1)));
                break;
            case SQLITE_TEXT:
                visit(std::move(key),
                      std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                                  sqlite3_column_bytes(select, 1)));
                break;
            case SQLITE_NULL:
                // SQLite keeps a NaN float as NULL, and only floats are ever written so.
                visit(std::move(key), std::numeric_limits<float>::quiet_NaN());
                break;
            default:
                break;  // not written by us; ignore rather than guess a type
        }
    }
    // Rows visited before a failure have already been handed over and stay with the caller. The
    // message is fetched before finalize, which could change it.
    if (code != SQLITE_DONE)
        Log::Error(Format("Prefs: reading the store {0} failed ({1})", name_, sqlite3_errmsg(db_)));
    sqlite3_finalize(select);
}

bool PrefsDatabase::Run(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    int code = sqlite3_step(statement);
    // Done on success and failure alike, so the statement can be used again. The bindings may
    // point into the caller's key and text, which need not live past this call; clearing them
    // leaves no stale pointer behind.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code == SQLITE_DONE) return true;
    Log::Error(Format("Prefs: {0} \"{1}\" failed in {2} ({3}); it is not saved", what, key, name_,
                      sqlite3_errstr(code)));
    return false;
}

bool PrefsDatabase::Write(std::string_view key, const PrefValue& value) {
    // SQLITE_STATIC means SQLite does not copy the bytes. That holds because Run steps the
    // statement and clears the bindings before Write returns, while key and value are still alive.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* number = std::get_if<int>(&value))
        sqlite3_bind_int(upsert_, 2, *number);
    else if (const float* real = std::get_if<float>(&value))
        sqlite3_bind_double(upsert_, 2, *real);
    else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return Run(upsert_, "writing", key);
}

bool PrefsDatabase::Delete(std::string_view key) {
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // A key without a row also ends in SQLITE_DONE, so deleting it succeeds.
    return Run(delete_, "deleting", key);
}

bool PrefsDatabase::DeleteAll() {
    // The statement has no parameters; "all keys" only fills the key's place in the error message.
    return Run(deleteAll_, "deleting", "all keys");
}

void PrefsDatabase::Checkpoint() {
    // Passive mode copies what it can from the journal without waiting for other connections. The
    // result can be ignored, since commits not yet copied remain in the journal.
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace engine
