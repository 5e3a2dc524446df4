#pragma once
// The SQLite file behind Prefs: one row per key, each write its own transaction. One
// connection holds the file at a time.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

class PrefsDatabase {
public:
    // Opens or creates the file. A damaged file is renamed aside and a fresh one
    // created. Returns null, with an error logged, when no database can be opened, or when
    // another connection (another process of the game) holds it.
    static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& file);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    void ReadAll(const std::function<void(std::string, PrefValue)>& visit);
    // False, with an error naming the key logged, when the file was not changed (a full disk,
    // a store busy for longer than a second).
    bool Write(std::string_view key, const PrefValue& value);
    bool Delete(std::string_view key);
    bool DeleteAll();
    void Checkpoint();

private:
    enum class OpenResult { Ok, Damaged, Failed };
    PrefsDatabase() = default;
    OpenResult TryOpen(const std::filesystem::path& file);
    void Close();
    bool Run(sqlite3_stmt* statement, std::string_view what, std::string_view key);

    std::string name_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
